// Making and taking back a move on the search board: inline here for the search's loops, which make a
// move at every node; CGame::MakeMove and CGame::UnmakeMove are the same for every other caller.
#pragma once

#include <array>
#include <cstdint>
#include <utility>

#include "rules/game.h"
#include "rules/kept_terms.h"

namespace nardu_board_detail {

// The bit of each point in a colour's set, as the two words of the set.
struct PointBit {
  uint64_t word[2];
};
constexpr std::array<PointBit, kSquareCount> MakePointBits() {
  std::array<PointBit, kSquareCount> bits{};
  for (int s = 0; s < kSquareCount; ++s) bits[s].word[s / 64] = uint64_t{1} << (s % 64);
  return bits;
}
inline constexpr std::array<PointBit, kSquareCount> kPointBits = MakePointBits();

// Moves a piece of a colour in that colour's set, or (with from and to the same) puts a point into or
// takes it out of the set.
inline void TogglePoints(uint64_t (&bits)[2], int from, int to) {
  bits[0] ^= kPointBits[from].word[0] ^ kPointBits[to].word[0];
  bits[1] ^= kPointBits[from].word[1] ^ kPointBits[to].word[1];
}
inline void TogglePoint(uint64_t (&bits)[2], int square) {
  bits[0] ^= kPointBits[square].word[0];
  bits[1] ^= kPointBits[square].word[1];
}

// Everything of a move on the search board but the kept terms, which the caller sets: the history record,
// the counts, the colour sets, the board, the kings, the ply and the side to move.
[[gnu::always_inline]] inline bool MoveOnBoard(CGame& g, Move move, int mover, int taken) {
  const int from = move.from;
  const int to = move.to;
  g.m_moveHistory[g.m_historyDepth] = HistoryRecord{move.from, move.to, taken};
  // The sets follow the colour array point for point: the mover is of the side to move, a taken piece of
  // the other side.
  if (taken != EMPTY) {
    --g.m_pieceCount[g.m_searchXside][taken];
    TogglePoint(g.m_colorBits[g.m_searchXside], to);
  }
  TogglePoints(g.m_colorBits[g.m_searchSide], from, to);
  g.m_searchPiece[to] = g.m_searchPiece[from];
  g.m_searchPiece[from] = EMPTY;
  g.m_searchColor[to] = g.m_searchColor[from];
  g.m_searchColor[from] = EMPTY;
  if (mover == KING || taken == KING) g.FindKings();
  ++g.m_historyDepth;
  ++g.m_ply;
  std::swap(g.m_searchSide, g.m_searchXside);
  return taken == KING;
}

// CGame::MakeMove. Forced inline: the compiler would call it from the search's loops, and the call costs
// about a tenth of the function (registers saved and restored).
[[gnu::always_inline]] inline bool MakeMove(CGame& g, Move move) {
  const int from = move.from;
  const int to = move.to;
  const int mover = g.m_searchPiece[from];
  const int taken = g.m_searchPiece[to];
  g.m_termsBefore[g.m_historyDepth] = KeptTerms{g.m_pieceSquareBalance, g.m_materialBalance};
  if (taken != EMPTY) {
    g.m_materialBalance =
        static_cast<int16_t>(g.m_materialBalance + nardu_terms_detail::MaterialLossChange(
                                                       g.m_pieceCount, g.m_searchXside, taken));
  }
  const bool touchesCorner = TouchesDevelopmentPoint(from, to);
  if (touchesCorner) {
    g.m_materialBalance = static_cast<int16_t>(
        g.m_materialBalance - nardu_terms_detail::DevelopmentBalance(g.m_searchPiece, g.m_searchColor));
  }
  g.m_pieceSquareBalance =
      static_cast<int16_t>(g.m_pieceSquareBalance + nardu_terms_detail::PieceSquareChange(
                                                        g.m_searchSide, mover, taken, from, to));
  const bool takesKing = MoveOnBoard(g, move, mover, taken);
  if (touchesCorner) {
    g.m_materialBalance = static_cast<int16_t>(
        g.m_materialBalance + nardu_terms_detail::DevelopmentBalance(g.m_searchPiece, g.m_searchColor));
  }
  return takesKing;
}

// MakeMove for a move that takes no king and touches no development point, with the kept terms after it
// already found (TermsAfter).
[[gnu::always_inline]] inline void MakeMoveWithTerms(CGame& g, Move move, KeptTerms after) {
  const int mover = g.m_searchPiece[move.from];
  const int taken = g.m_searchPiece[move.to];
  g.m_termsBefore[g.m_historyDepth] = KeptTerms{g.m_pieceSquareBalance, g.m_materialBalance};
  g.m_pieceSquareBalance = after.pieceSquare;
  g.m_materialBalance = after.material;
  MoveOnBoard(g, move, mover, taken);
}

// CGame::UnmakeMove.
inline void UnmakeMove(CGame& g) {
  --g.m_historyDepth;
  --g.m_ply;
  std::swap(g.m_searchSide, g.m_searchXside);
  const HistoryRecord& record = g.m_moveHistory[g.m_historyDepth];
  g.m_pieceSquareBalance = g.m_termsBefore[g.m_historyDepth].pieceSquare;
  g.m_materialBalance = g.m_termsBefore[g.m_historyDepth].material;
  g.m_searchPiece[record.from] = g.m_searchPiece[record.to];
  g.m_searchPiece[record.to] = static_cast<uint8_t>(record.captured);
  TogglePoints(g.m_colorBits[g.m_searchSide], record.from, record.to);
  g.m_searchColor[record.from] = g.m_searchColor[record.to];
  g.m_searchColor[record.to] = EMPTY;
  if (record.captured != EMPTY) {
    g.m_searchColor[record.to] = static_cast<uint8_t>(g.m_searchXside);
    TogglePoint(g.m_colorBits[g.m_searchXside], record.to);
    ++g.m_pieceCount[g.m_searchXside][record.captured];
  }
  if (g.m_searchPiece[record.from] == KING || record.captured == KING) g.FindKings();
}

}  // namespace nardu_board_detail
