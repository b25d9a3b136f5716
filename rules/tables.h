// The constant rule tables: the padded board, the move offsets, the masks of the points each kind may
// stand on, the blocking points of knights and elephants, the palaces and the starting position.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game.h"

namespace nardu_tables_detail {

// Builds the padded 14 x 13 board: the 10 x 9 board with a border two points wide holding -1.
constexpr std::array<int16_t, 182> MakeMailbox() {
  std::array<int16_t, 182> box{};
  for (auto& entry : box) entry = -1;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 9; ++column) {
      box[13 * (row + 2) + (column + 2)] = static_cast<int16_t>(9 * row + column);
    }
  }
  return box;
}

constexpr std::array<int16_t, kSquareCount> MakeMailboxIndex() {
  std::array<int16_t, kSquareCount> index{};
  for (int s = 0; s < kSquareCount; ++s) index[s] = static_cast<int16_t>(13 * (s / 9 + 2) + (s % 9 + 2));
  return index;
}

}  // namespace nardu_tables_detail

// The padded board: entry 13 x (row + 2) + (column + 2) holds the square, every border entry -1.
inline constexpr std::array<int16_t, 182> kMailbox = nardu_tables_detail::MakeMailbox();

// The index in kMailbox of each square.
inline constexpr std::array<int16_t, kSquareCount> kMailboxIndex = nardu_tables_detail::MakeMailboxIndex();

// Steps per kind in kMailbox units; a list ends at its first 0. A RED pawn subtracts the PAWN row.
inline constexpr int16_t kMoveOffsets[7][8] = {
    {-1, 1, 13, 0, 0, 0, 0, 0},            // PAWN (as BLACK moves)
    {-12, -14, 12, 14, 0, 0, 0, 0},        // ADVISOR
    {-28, -24, 24, 28, 0, 0, 0, 0},        // ELEPHANT
    {-11, -15, -25, -27, 11, 15, 25, 27},  // KNIGHT
    {-1, 1, -13, 13, 0, 0, 0, 0},          // CANNON
    {-1, 1, -13, 13, 0, 0, 0, 0},          // ROOK
    {-1, 1, -13, 13, 0, 0, 0, 0},          // KING
};

// The points each kind may stand on, seen from BLACK's side: 1 anywhere, 2 the palace, 4 the elephant
// points of the own half, 8 the pawn points. RED reads entry 89 - s.
inline constexpr uint8_t kLegalMask[kSquareCount] = {
    1, 1, 5,  3, 3, 3, 5,  1, 1,  //
    1, 1, 1,  3, 3, 3, 1,  1, 1,  //
    5, 1, 1,  3, 7, 3, 1,  1, 5,  //
    1, 1, 1,  1, 1, 1, 1,  1, 1,  //
    9, 1, 13, 1, 9, 1, 13, 1, 9,  //
    9, 9, 9,  9, 9, 9, 9,  9, 9,  //
    9, 9, 9,  9, 9, 9, 9,  9, 9,  //
    9, 9, 9,  9, 9, 9, 9,  9, 9,  //
    9, 9, 9,  9, 9, 9, 9,  9, 9,  //
    9, 9, 9,  9, 9, 9, 9,  9, 9,  //
};

// The bit of kLegalMask that each kind needs on its destination.
inline constexpr uint8_t kPieceMask[7] = {8, 2, 4, 1, 1, 1, 2};

// Per KNIGHT offset: the square offset of the leg point next to the knight that must be empty.
inline constexpr int16_t kKnightLeg[8] = {1, -1, -9, -9, -1, 1, 9, 9};

// Per ELEPHANT offset: the square offset of the eye point between start and destination.
inline constexpr int16_t kElephantEye[4] = {-10, -8, 8, 10};

// The palace points of each colour, in the order in which the king is looked for.
inline constexpr int16_t kPalace[2][9] = {
    {3, 4, 5, 12, 13, 14, 21, 22, 23},
    {66, 67, 68, 75, 76, 77, 84, 85, 86},
};

// Per KNIGHT offset: for an enemy knight at (attacked point + that offset), the square offset from the
// attacked point of the diagonal neighbour that must be empty for the knight to reach it.
inline constexpr int16_t kKnightCheckLeg[8] = {-8, -10, -8, -10, 8, 10, 8, 10};

// The repetition rule looks at this many of the newest history records; the generator's shortcut for
// the rule walks the same window.
inline constexpr int kRepetitionWindow = 30;

// The starting position: piece codes and colour codes per square.
inline constexpr uint8_t kInitialPiece[kSquareCount] = {
    5, 3, 2, 1, 6, 1, 2, 3, 5,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    7, 4, 7, 7, 7, 7, 7, 4, 7,  //
    0, 7, 0, 7, 0, 7, 0, 7, 0,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    0, 7, 0, 7, 0, 7, 0, 7, 0,  //
    7, 4, 7, 7, 7, 7, 7, 4, 7,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    5, 3, 2, 1, 6, 1, 2, 3, 5,  //
};

inline constexpr uint8_t kInitialColor[kSquareCount] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    7, 0, 7, 7, 7, 7, 7, 0, 7,  //
    0, 7, 0, 7, 0, 7, 0, 7, 0,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    1, 7, 1, 7, 1, 7, 1, 7, 1,  //
    7, 1, 7, 7, 7, 7, 7, 1, 7,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    1, 1, 1, 1, 1, 1, 1, 1, 1,  //
};

static_assert(kMailbox[28] == 0 && kMailbox[153] == 89 && kMailbox[27] == -1);
static_assert(kMailboxIndex[0] == 28 && kMailboxIndex[89] == 153);
static_assert(kInitialPiece[4] == KING && kInitialPiece[85] == KING && kInitialColor[85] == RED);
