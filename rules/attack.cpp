// Attack detection on the search board and the legality test of a generated move.
#include "rules/game.h"
#include "rules/tables.h"

// True when a piece of colour 1 - color attacks the point square. Pawns and a king beside the point
// count as attackers from every side but the one behind them; kings on one open line attack each other.
bool CGame::IsAttacked(int16_t square, int16_t color) {
  const int enemy = 1 - color;
  const int origin = kMailboxIndex[square];
  // The direction a pawn of the enemy would have to come from behind: up for a RED attacker (it faces
  // up, so a pawn above the point looks away from it), down for a BLACK one.
  const int behind = color == BLACK ? 2 : 3;
  // Rays: no ray of the board is longer than nine steps, so every walk ends at the border.
  for (int direction = 0; direction < 4; ++direction) {
    const int offset = kMoveOffsets[ROOK][direction];
    // The first piece on the ray: a rook, a facing king, or a pawn or king next to the point.
    int m = origin + offset;
    int t = kMailbox[m];
    while (t != -1 && m_searchColor[t] == EMPTY) t = kMailbox[m += offset];
    if (t == -1) continue;
    if (m_searchColor[t] == enemy) {
      const int piece = m_searchPiece[t];
      if (piece == ROOK) return true;
      if (piece == KING && m_searchPiece[square] == KING) return true;
      if ((piece == PAWN || piece == KING) && m == origin + offset && direction != behind) return true;
    }
    // The first piece behind that screen: a cannon.
    t = kMailbox[m += offset];
    while (t != -1 && m_searchColor[t] == EMPTY) t = kMailbox[m += offset];
    if (t != -1 && m_searchColor[t] == enemy && m_searchPiece[t] == CANNON) return true;
  }
  for (int d = 0; d < 8; ++d) {
    const int t = kMailbox[origin + kMoveOffsets[KNIGHT][d]];
    if (t != -1 && m_searchColor[t] == enemy && m_searchPiece[t] == KNIGHT &&
        m_searchColor[square + kKnightCheckLeg[d]] == EMPTY) {
      return true;
    }
  }
  return false;
}

// True when the king of color is attacked. A colour without a king on its palace points (a board that
// play never reaches) counts as attacked, so that it has no legal move and nothing is played from it.
bool CGame::IsKingAttacked(int16_t color) {
  for (const int16_t square : kPalace[color]) {
    if (m_searchPiece[square] == KING) return IsAttacked(square, color);
  }
  return true;
}

// Tests whether a generated move of the side to move is legal: it takes the enemy king, or it leaves the
// mover's own king safe and does not break the repetition rule. No move is legal once the history or the
// ply bounds are full, so that no line can ever write past them.
bool CGame::IsLegalMove(int16_t from, int16_t to) {
  if (!HasRoomForAMove()) return false;
  if (m_searchPiece[to] == KING) return true;
  MakeMove(Move{from, to});
  bool bad = IsKingAttacked(m_searchXside);
  if (!bad) bad = BreaksRepetitionRule(m_searchXside);
  UnmakeMove();
  return !bad;
}
