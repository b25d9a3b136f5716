// The legality of the candidates of a capture generation: the answer of IsLegalMove for each capture,
// found from the position before it.
//
// A capture leaves every point occupied as it was but its from-point. So with the own king not attacked
// before it, a capture by a piece other than the king can attack the king only along the king's ray
// through the from-point, or by a knight whose leg point the from-point is; a capture by a piece off
// every ray and leg point of the king is legal at once. With the king attacked, or missing, or moving
// itself, the king's point is tested on the board's sets as they will be after the capture.
//
// Whether the king is attacked now is asked once per generation: of the whole board, or, when the caller
// vouches that the king was not attacked before the newest move of the history, of what that move
// changed. The move filled its to-point, with the piece that moved, and cleared its from-point; every
// other ray of the king is as it was, and so is every knight whose leg point is neither of them.
#pragma once

#include <cstdint>

#include "rules/game.h"
#include "rules/legality.h"
#include "rules/square_set.h"
#include "rules/step_tables.h"
#include "rules/tables.h"

// Part of the move generator (rules/movegen.cpp), inline in a namespace of its own.
namespace nardu_movegen_detail {

class CCaptureLegality {
 public:
  // With kingSafeBeforeLastMove, the king of the side to move was not attacked before the newest move of
  // the history.
  CCaptureLegality(const CGame& game, bool kingSafeBeforeLastMove)
      : m_game(game),
        m_piece(game.m_searchPiece),
        m_color(game.m_searchColor),
        m_side(game.m_searchSide),
        m_xside(game.m_searchXside),
        m_kingSafeBeforeLastMove(kingSafeBeforeLastMove && game.m_historyDepth > 0) {}

  // Looks at the own king on a board with these sets of the enemy's and of all pieces, before the first
  // capture is judged.
  void Prepare(SquareBits enemy, SquareBits occupied);
  // After Prepare: the answer of IsLegalMove(from, to) for the capture by the piece of this kind on from.
  bool IsLegal(int from, int to, int kind) const {
    if (m_piece[to] == KING) return true;
    if (m_fullTest || kind == KING) {
      return KingSafeAfterMove(m_piece, m_side, m_king, from, to, m_occupied, m_enemy);
    }
    const unsigned relation = m_relation[from];
    return relation == 0 || !ExposesKing(from, to, relation);
  }

 private:
  // Inline, although rarely needed: a call would take the address of the legality and keep the whole
  // generation's state in memory instead of registers.
  bool ExposesKing(int from, int to, unsigned relation) const;
  bool LastMoveAttacksKing() const;
  bool IsEnemyKnight(int square) const { return m_color[square] == m_xside && m_piece[square] == KNIGHT; }

  const CGame& m_game;
  const uint8_t* m_piece;
  const uint8_t* m_color;
  const int m_side;
  const int m_xside;
  const bool m_kingSafeBeforeLastMove;

  bool m_fullTest = true;  // the king attacked now, or missing
  int m_king = -1;
  int m_slot = 0;                        // the king's point numbered as in kKingRelation
  int m_kingIndex = 0;                   // the king's index in kMailbox
  const uint16_t* m_relation = nullptr;  // the king's row of kKingRelation
  SquareBits m_occupied;
  SquareBits m_enemy;
};

inline void CCaptureLegality::Prepare(SquareBits enemy, SquareBits occupied) {
  const CGame& g = m_game;
  m_enemy = enemy;
  m_occupied = occupied;
  m_king = g.m_kingSquare[m_side];
  if (m_king < 0) return;
  m_kingIndex = kMailboxIndex[m_king];
  m_slot = 9 * m_side + kPalaceSlot[m_king];
  m_relation = kKingRelation[m_slot].data();
  m_fullTest = m_kingSafeBeforeLastMove ? LastMoveAttacksKing()
                                        : KingAttackedOn(m_piece, m_side, m_king, m_occupied, m_enemy);
}

// Whether the newest move of the history attacks the king, which it did not attack before: along the
// king's rays through its two points, or with a knight that moved, or one whose leg point it cleared.
inline bool CCaptureLegality::LastMoveAttacksKing() const {
  const HistoryRecord& last = m_game.m_moveHistory[m_game.m_historyDepth - 1];
  const unsigned fromRelation = m_relation[last.from];
  const unsigned toRelation = m_relation[last.to];
  const int fromRay = static_cast<int>(fromRelation & 7) - 1;
  const int toRay = static_cast<int>(toRelation & 7) - 1;
  if (toRay >= 0 && RayAttacks(m_piece, m_side, m_king, toRay, m_occupied, m_enemy)) return true;
  if (fromRay >= 0 && fromRay != toRay && RayAttacks(m_piece, m_side, m_king, fromRay, m_occupied, m_enemy)) {
    return true;
  }
  const KingKnights& knights = kKingKnights[m_slot];
  if (IsEnemyKnight(last.to) && Has(knights.reach, last.to)) {
    for (const KnightCheck& check : knights.check) {
      if (check.knight == last.to && m_color[check.leg] == EMPTY) return true;
    }
  }
  return KnightThroughLeg(m_piece, m_color, m_xside, m_kingIndex, fromRelation, -1);
}

// Whether the capture from-to by a piece other than the king, on a ray or a leg point of the king not
// attacked now, attacks the king: along that ray, with from empty and to the mover's, or with a knight
// (not the one taken) whose leg point from is.
inline bool CCaptureLegality::ExposesKing(int from, int to, unsigned relation) const {
  const int ray = static_cast<int>(relation & 7) - 1;
  if (ray >= 0 && RayAttacks(m_piece, m_side, m_king, ray, OccupiedAfterMove(m_occupied, from, to),
                             EnemyAfterMove(m_enemy, to))) {
    return true;
  }
  return KnightThroughLeg(m_piece, m_color, m_xside, m_kingIndex, relation, to);
}

}  // namespace nardu_movegen_detail
