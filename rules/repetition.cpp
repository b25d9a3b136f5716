// The repetition rule: a side may not close cycles of moves unless its move is an attacked piece's
// flight to safety. The move generator asks it only of the moves that rules/repetition_prefilter.h finds
// it could bar.
#include <algorithm>

#include "rules/game.h"
#include "rules/tables.h"

// True when the newest move, made by color, closes cycles of moves within the window without a capture
// and is not the flight of a piece that stood attacked to a point where it is safe.
bool CGame::BreaksRepetitionRule(int16_t color) {
  const int recordCount = m_historyDepth;
  if (recordCount < 4) return false;
  const int8_t* counts = m_pieceCount[color];
  if (counts[ROOK] + counts[CANNON] + counts[KNIGHT] + counts[PAWN] == 0) return false;

  // newest[-k] is the k-th newest record.
  const HistoryRecord* newest = &m_moveHistory[recordCount - 1];
  const int window = std::min(recordCount, kRepetitionWindow);
  bool marked[kRepetitionWindow] = {};
  int farthest = 0;
  int i = 0;
  for (;;) {
    if (newest[-i].captured != EMPTY) return false;
    if (!marked[i]) {
      // Follow the piece that moved in record i back until it returns to where it now stands.
      marked[i] = true;
      const int start = newest[-i].to;
      int current = newest[-i].from;
      int j = i + 1;
      for (;; ++j) {
        if (j >= window) return false;
        if (newest[-j].to == current) {
          current = newest[-j].from;
          marked[j] = true;
          if (current == start) break;
        }
      }
      farthest = std::max(farthest, j);
    }
    ++i;
    if (i > 2 && i == farthest) break;
    if (i >= window) return false;
  }

  // The newest moves close cycles: the move is allowed only as a flight from attack to safety. Whether the
  // piece stood attacked is asked with it put back on its from-point on the board arrays, which is all the
  // attack test reads (the newest move took nothing).
  const int from = newest[0].from;
  const int to = newest[0].to;
  if (IsAttacked(static_cast<int16_t>(to), color)) return true;
  const bool wasAttacked =
      AskWithPieceMoved(to, from, [&] { return IsAttacked(static_cast<int16_t>(from), color); });
  return !wasAttacked;
}
