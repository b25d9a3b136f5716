// The move generator's compile-time tables, built from the rule tables: each kind's one-step moves from
// each square with the point that can block them, the rays of every square as sets, and the points each
// kind could take on from each square.
#pragma once

#include <array>
#include <cstdint>

#include "rules/game.h"
#include "rules/square_set.h"
#include "rules/tables.h"

// Part of the move generator (rules/movegen.cpp), inline in a namespace of its own.
namespace nardu_movegen_detail {

// The one-step moves of a kind from each square, in the order of its directions: the destinations that
// are on the board and on the kind's points, each with the point that must be empty for it (the
// elephant's eye, the knight's leg) or kNoBlock.
inline constexpr uint8_t kNoBlock = 0xff;
struct StepList {
  uint8_t count = 0;
  uint8_t to[8] = {};
  uint8_t block[8] = {};
};
using StepTable = std::array<StepList, kSquareCount>;

constexpr StepTable MakeSteps(int kind, int side) {
  StepTable table{};
  for (int s = 0; s < kSquareCount; ++s) {
    StepList& list = table[s];
    for (int d = 0; d < 8 && kMoveOffsets[kind][d] != 0; ++d) {
      const int offset = (kind == PAWN && side == RED) ? -kMoveOffsets[PAWN][d] : kMoveOffsets[kind][d];
      const int t = kMailbox[kMailboxIndex[s] + offset];
      if (t == -1) continue;
      const int mask = side == BLACK ? kLegalMask[t] : kLegalMask[89 - t];
      if (!(mask & kPieceMask[kind])) continue;
      list.to[list.count] = static_cast<uint8_t>(t);
      list.block[list.count] = kind == ELEPHANT ? static_cast<uint8_t>(s + kElephantEye[d])
                               : kind == KNIGHT ? static_cast<uint8_t>(s + kKnightLeg[d])
                                                : kNoBlock;
      ++list.count;
    }
  }
  return table;
}

// Indexed by side, then kind (PAWN, ADVISOR, ELEPHANT, KNIGHT, -, -, KING).
inline constexpr StepTable kSteps[2][7] = {
    {MakeSteps(PAWN, BLACK), MakeSteps(ADVISOR, BLACK), MakeSteps(ELEPHANT, BLACK), MakeSteps(KNIGHT, BLACK),
     StepTable{}, StepTable{}, MakeSteps(KING, BLACK)},
    {MakeSteps(PAWN, RED), MakeSteps(ADVISOR, RED), MakeSteps(ELEPHANT, RED), MakeSteps(KNIGHT, RED),
     StepTable{}, StepTable{}, MakeSteps(KING, RED)},
};

// For the kinds whose step can be blocked (the elephant's eye, the knight's leg), per step in squares
// (+ 20): the blocking point's offset from the piece. The same for a step from every square.
using BlockOffsets = std::array<std::array<int8_t, 41>, 7>;
constexpr BlockOffsets MakeBlockOffsets() {
  BlockOffsets offsets{};
  for (const int kind : {ELEPHANT, KNIGHT}) {
    for (int s = 0; s < kSquareCount; ++s) {
      const StepList& steps = kSteps[BLACK][kind][s];
      for (int k = 0; k < steps.count; ++k) {
        int8_t& entry = offsets[kind][steps.to[k] - s + 20];
        if (entry != 0 && entry != steps.block[k] - s) throw "a step blocked at two different offsets";
        entry = static_cast<int8_t>(steps.block[k] - s);
      }
    }
  }
  return offsets;
}
inline constexpr BlockOffsets kBlockOffset = MakeBlockOffsets();

// The points of each ray from each square, the square itself not included.
using RayTable = std::array<std::array<SquareBits, 4>, kSquareCount>;
constexpr RayTable MakeRays() {
  RayTable rays{};
  for (int s = 0; s < kSquareCount; ++s) {
    for (int d = 0; d < 4; ++d) {
      for (int m = kMailboxIndex[s] + kMoveOffsets[ROOK][d]; kMailbox[m] != -1; m += kMoveOffsets[ROOK][d]) {
        rays[s][d] |= Bit(kMailbox[m]);
      }
    }
  }
  return rays;
}
inline constexpr RayTable kRays = MakeRays();

// The points a piece of each kind could take on from each square, as sets: a step piece's destinations,
// and a rook's or cannon's lines.
using TargetTable = std::array<SquareBits, kSquareCount>;
constexpr TargetTable MakeTargets(const StepTable& steps) {
  TargetTable targets{};
  for (int s = 0; s < kSquareCount; ++s) {
    for (int k = 0; k < steps[s].count; ++k) targets[s] |= Bit(steps[s].to[k]);
  }
  return targets;
}
constexpr TargetTable MakeLines() {
  TargetTable lines{};
  for (int s = 0; s < kSquareCount; ++s) {
    for (int d = 0; d < 4; ++d) lines[s] |= kRays[s][d];
  }
  return lines;
}
inline constexpr TargetTable kReach[2][7] = {
    {MakeTargets(kSteps[BLACK][PAWN]), MakeTargets(kSteps[BLACK][ADVISOR]),
     MakeTargets(kSteps[BLACK][ELEPHANT]), MakeTargets(kSteps[BLACK][KNIGHT]), MakeLines(), MakeLines(),
     MakeTargets(kSteps[BLACK][KING])},
    {MakeTargets(kSteps[RED][PAWN]), MakeTargets(kSteps[RED][ADVISOR]), MakeTargets(kSteps[RED][ELEPHANT]),
     MakeTargets(kSteps[RED][KNIGHT]), MakeLines(), MakeLines(), MakeTargets(kSteps[RED][KING])},
};

}  // namespace nardu_movegen_detail
