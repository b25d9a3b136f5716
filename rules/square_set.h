// A set of board points, a bit per square, and the sets of own, enemy and occupied points that the
// search board keeps. The move generator uses them to find captures along rays without
// walking the empty points.
#pragma once

#include <bit>
#include <cstdint>

#include "rules/game.h"

// Part of the move generator (rules/movegen.cpp), inline in a namespace of its own.
namespace nardu_movegen_detail {

// A set of squares, a bit per square: squares 0-63 in the low word, 64-89 in the high word.
struct SquareBits {
  uint64_t low = 0;
  uint64_t high = 0;

  constexpr SquareBits& operator|=(SquareBits other) {
    low |= other.low;
    high |= other.high;
    return *this;
  }
  constexpr SquareBits& operator&=(SquareBits other) {
    low &= other.low;
    high &= other.high;
    return *this;
  }
  friend constexpr SquareBits operator&(SquareBits a, SquareBits b) { return a &= b; }
  friend constexpr SquareBits operator|(SquareBits a, SquareBits b) { return a |= b; }
  friend constexpr SquareBits operator~(SquareBits set) { return SquareBits{~set.low, ~set.high}; }
  constexpr bool IsEmpty() const { return (low | high) == 0; }
};

constexpr SquareBits Bit(int square) {
  return square < 64 ? SquareBits{uint64_t{1} << square, 0} : SquareBits{0, uint64_t{1} << (square - 64)};
}
constexpr bool Has(SquareBits set, int square) {
  return (((square < 64 ? set.low : set.high) >> (square & 63)) & 1) != 0;
}

// Whether a non-empty set holds exactly one point.
constexpr bool IsSinglePoint(SquareBits set) {
  return ((set.low & (set.low - 1)) | (set.high & (set.high - 1))) == 0 && (set.low == 0 || set.high == 0);
}

inline int LowestSquare(SquareBits set) {
  return set.low != 0 ? std::countr_zero(set.low) : 64 + std::countr_zero(set.high);
}
inline int HighestSquare(SquareBits set) {
  return set.high != 0 ? 127 - std::countl_zero(set.high) : 63 - std::countl_zero(set.low);
}
// The square of a non-empty set nearest to a piece whose ray in direction d (left, right, up, down) it
// is: left and up count down the square numbers, right and down up.
inline int NearestSquare(SquareBits set, int direction) {
  return (direction & 1) ? LowestSquare(set) : HighestSquare(set);
}

// The points of the side to move, of the enemy, and all occupied points.
struct BoardSets {
  SquareBits own;
  SquareBits enemy;
  SquareBits occupied;
};

// The sets of a side to move, from the colour sets the search board keeps.
inline BoardSets BoardSetsOf(const CGame& game, int side) {
  const uint64_t(&own)[2] = game.m_colorBits[side];
  const uint64_t(&enemy)[2] = game.m_colorBits[1 - side];
  return BoardSets{SquareBits{own[0], own[1]}, SquareBits{enemy[0], enemy[1]},
                   SquareBits{own[0] | enemy[0], own[1] | enemy[1]}};
}

}  // namespace nardu_movegen_detail
