// The repetition rule's prefilter for the move generator: which quiet moves of a piece the rule
// (CGame::BreaksRepetitionRule, rules/repetition.cpp) could bar at all, found from the history before
// the move, so that only those are made and tested for it.
//
// After the move the history holds depth + 1 records; the rule needs 4, attacking material of the mover,
// and no capture among H(1) and H(2). A capture at H(k) further back ends every way back at k. Within
// that window a quiet move closes a cycle only by going to a point its piece came from.
#pragma once

#include <algorithm>

#include "rules/game.h"
#include "rules/square_set.h"
#include "rules/tables.h"

// Part of the move generator (rules/movegen.cpp), inline in a namespace of its own.
namespace nardu_movegen_detail {

class CRepetitionPrefilter {
 public:
  // Finds the history records the rule can look at for the next move of side; until then it bars
  // nothing.
  void Prepare(const CGame& game, int side);
  // Follows the piece on from back through the history: the points it came from, in the window.
  void StartPiece(int from);
  // After StartPiece: whether the rule can bar a quiet move of the piece.
  bool HasWayBack() const { return !m_chain.IsEmpty(); }
  // After StartPiece: whether the rule can bar the piece's move onto to, where taken stands.
  bool MayBar(int to, int taken) const { return m_possible && taken == EMPTY && Has(m_chain, to); }

 private:
  // Whether the rule can bar a quiet move at this node, the newest records to walk, the points those
  // records reached, and the points the current piece's way back passes.
  bool m_possible = false;
  int m_chainLength = 0;                      // records H(1) .. H(m_chainLength) of the move to come
  const HistoryRecord* m_previous = nullptr;  // H(1), the newest record before the move
  SquareBits m_arrived;
  SquareBits m_chain;
};

inline void CRepetitionPrefilter::Prepare(const CGame& game, int side) {
  const int depth = game.m_historyDepth;
  const int8_t* counts = game.m_pieceCount[side];
  if (depth + 1 < 4 || counts[ROOK] + counts[CANNON] + counts[KNIGHT] + counts[PAWN] == 0) return;
  m_previous = &game.m_moveHistory[depth - 1];
  m_chainLength = std::min(depth + 1, kRepetitionWindow) - 1;
  m_possible = true;
  for (int j = 1; j <= m_chainLength; ++j) {
    const HistoryRecord& record = m_previous[1 - j];
    if (record.to >= 0 && record.to < kSquareCount) m_arrived |= Bit(record.to);
    if (record.captured != EMPTY) {
      m_possible = j > 2;
      m_chainLength = j;
      break;
    }
  }
}

inline void CRepetitionPrefilter::StartPiece(int from) {
  m_chain = SquareBits{};
  if (!m_possible || !Has(m_arrived, from)) return;
  int current = from;
  for (int j = 1; j <= m_chainLength; ++j) {
    const HistoryRecord& record = m_previous[1 - j];
    if (record.to == current) {
      current = record.from;
      if (current >= 0 && current < kSquareCount) m_chain |= Bit(current);
    }
  }
}

}  // namespace nardu_movegen_detail
