// A set of board points, a bit per square, and the reader that turns the colour array into the sets of
// own, enemy and occupied points. The move generator uses them to find captures along rays without
// walking the empty points.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/game.h"

// Part of the move generator, included by rules/movegen.cpp only: local to that translation unit, so that
// the compiler inlines it into the generator's loops.
namespace {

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
  friend constexpr SquareBits operator~(SquareBits set) { return SquareBits{~set.low, ~set.high}; }
  constexpr bool IsEmpty() const { return (low | high) == 0; }
};

constexpr SquareBits Bit(int square) {
  return square < 64 ? SquareBits{uint64_t{1} << square, 0} : SquareBits{0, uint64_t{1} << (square - 64)};
}
constexpr bool Has(SquareBits set, int square) {
  return (((square < 64 ? set.low : set.high) >> (square & 63)) & 1) != 0;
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

// Eight points of the board as one word, point i in byte i.
inline uint64_t EightPoints(const uint8_t* points) {
  uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, points, sizeof word);
  } else {
    for (int i = 0; i < 8; ++i) word |= static_cast<uint64_t>(points[i]) << (8 * i);
  }
  return word;
}

// The lowest bits of the eight bytes of a word gathered into bits 0-7: the multiplication moves the bit
// of byte i to bit 56 + i, and no two partial products meet.
constexpr uint64_t kByteOnes = 0x0101010101010101;
inline uint64_t GatherLowBits(uint64_t word) {
  return ((word & kByteOnes) * 0x0102040810204080) >> 56;
}

// The points of the side to move, of the enemy, and all occupied points.
struct BoardSets {
  SquareBits own;
  SquareBits enemy;
  SquareBits occupied;
};

// Reads the sets from a colour array, eight points at a time. A colour code's lowest bit is set for RED
// and for an empty point, its second bit only for an empty point.
static_assert(BLACK == 0 && RED == 1 && EMPTY == 7);
inline BoardSets ReadBoardSets(const uint8_t* color, int side) {
  uint64_t black[2] = {0, 0};
  uint64_t red[2] = {0, 0};
  auto read = [&](int first, int word, int shift) {
    const uint64_t points = EightPoints(color + first);
    const uint64_t empty = points >> 1;
    black[word] |= GatherLowBits(~points) << shift;
    red[word] |= GatherLowBits(points & ~empty) << shift;
  };
  for (int first = 0; first < 64; first += 8) read(first, 0, first);
  for (int first = 64; first < 88; first += 8) read(first, 1, first - 64);
  // Points 88 and 89, read with the six before them, which are read again unchanged.
  read(kSquareCount - 8, 1, kSquareCount - 8 - 64);
  const uint64_t* own = side == BLACK ? black : red;
  const uint64_t* enemy = side == BLACK ? red : black;
  return BoardSets{SquareBits{own[0], own[1]}, SquareBits{enemy[0], enemy[1]},
                   SquareBits{own[0] | enemy[0], own[1] | enemy[1]}};
}

}  // namespace
