// Move generation: every legal move, or every legal capture, of the side to move on the search board,
// appended with its ordering score to the current ply's list.
#include "rules/game.h"
#include "rules/tables.h"

namespace {

// Walks every piece of the side to move in list order; with capturesOnly, only captures are offered.
template <bool capturesOnly>
bool Generate(CGame& game) {
  const int ply = game.m_ply;
  // The bounds of the next ply are written below; a ply at the end of the bounds gets no list.
  if (ply >= kMaxPly - 1) return false;
  game.m_genEnd[ply] = game.m_genBegin[ply];
  const int side = game.m_searchSide;
  const int xside = game.m_searchXside;
  const uint8_t* color = game.m_searchColor;
  const uint8_t* piece = game.m_searchPiece;
  for (int s = 0; s < kSquareCount; ++s) {
    if (color[s] != side) continue;
    const int kind = piece[s];
    const int stepLimit = (kind == ROOK || kind == CANNON) ? 9 : 1;
    const int sign = (kind == PAWN && side == RED) ? -1 : 1;
    for (int d = 0; d < 8; ++d) {
      const int offset = kMoveOffsets[kind][d] * sign;
      if (offset == 0) break;
      int m = kMailboxIndex[s];
      bool screen = false;
      for (int step = 0; step < stepLimit; ++step) {
        m += offset;
        const int t = kMailbox[m];
        if (t == -1) break;
        const int mask = side == BLACK ? kLegalMask[t] : kLegalMask[89 - t];
        if ((mask & kPieceMask[kind]) == 0) break;
        if (!screen) {
          if (color[t] != side) {
            bool offer = true;
            if (kind == ELEPHANT) {
              offer = color[s + kElephantEye[d]] == EMPTY;
            } else if (kind == KNIGHT) {
              offer = color[s + kKnightLeg[d]] == EMPTY;
            } else if (kind == CANNON) {
              offer = color[t] == EMPTY;
            }
            if (capturesOnly && color[t] != xside) offer = false;
            if (offer) game.AddMove(static_cast<int16_t>(s), static_cast<int16_t>(t));
          }
          if (color[t] == EMPTY) continue;
          if (kind == CANNON) {
            screen = true;
            continue;
          }
          break;
        }
        if (color[t] == EMPTY) continue;
        if (color[t] == xside) game.AddMove(static_cast<int16_t>(s), static_cast<int16_t>(t));
        break;
      }
    }
  }
  game.m_genEnd[ply + 1] = game.m_genEnd[ply];
  game.m_genBegin[ply + 1] = game.m_genEnd[ply];
  return game.m_genEnd[ply] > game.m_genBegin[ply];
}

uint64_t PerftFrom(CGame& game, int depth) {
  if (depth <= 0) return 1;
  game.GenerateMoves();
  const int ply = game.m_ply;
  const int begin = game.m_genBegin[ply];
  const int end = game.m_genEnd[ply];
  if (depth == 1) return static_cast<uint64_t>(end - begin);
  uint64_t leaves = 0;
  for (int e = begin; e < end; ++e) {
    game.MakeMove(Move{game.m_moveList[e].from, game.m_moveList[e].to});
    leaves += PerftFrom(game, depth - 1);
    game.UnmakeMove();
  }
  return leaves;
}

}  // namespace

// Appends a legal move with its ordering score to the current ply's list; an illegal move, or any move
// once the list is full, is dropped.
void CGame::AddMove(int16_t from, int16_t to) {
  const int entry = m_genEnd[m_ply];
  if (entry >= kMoveListSize) return;
  if (!IsLegalMove(from, to)) return;
  const int victim = m_searchPiece[to];
  const int16_t score = victim == EMPTY ? 0 : static_cast<int16_t>((victim + 1) * 100 - m_searchPiece[from]);
  m_moveList[entry] = MoveEntry{from, to, score};
  ++m_genEnd[m_ply];
}

bool CGame::GenerateMoves() {
  return Generate<false>(*this);
}

bool CGame::GenerateCaptures() {
  return Generate<true>(*this);
}

uint64_t CGame::Perft(int depth) {
  if (m_ply == 0) m_genBegin[0] = 0;
  return PerftFrom(*this, depth);
}
