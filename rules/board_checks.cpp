#include "rules/board_checks.h"

#include <array>

#include "rules/game.h"
#include "rules/tables.h"

namespace {

// Per kind and colour, the points its pieces can reach from their starting points, stepping by the
// kind's offsets onto the points of its mask (a RED pawn steps the other way and RED reads the mask
// turned through half a turn). Blocking points are left out: some position leaves them empty.
using Reachable = std::array<std::array<std::array<bool, kSquareCount>, 2>, 7>;
constexpr Reachable MakeReachable() {
  Reachable reach{};
  for (int kind = PAWN; kind <= KING; ++kind) {
    for (int color = BLACK; color <= RED; ++color) {
      auto& points = reach[kind][color];
      for (int s = 0; s < kSquareCount; ++s) {
        points[s] = kInitialPiece[s] == kind && kInitialColor[s] == color;
      }
      for (bool grew = true; grew;) {
        grew = false;
        for (int s = 0; s < kSquareCount; ++s) {
          if (!points[s]) continue;
          for (int d = 0; d < 8 && kMoveOffsets[kind][d] != 0; ++d) {
            const int offset = kind == PAWN && color == RED ? -kMoveOffsets[kind][d] : kMoveOffsets[kind][d];
            const int t = kMailbox[kMailboxIndex[s] + offset];
            if (t == -1 || points[t]) continue;
            const int mask = color == BLACK ? kLegalMask[t] : kLegalMask[89 - t];
            if (mask & kPieceMask[kind]) points[t] = grew = true;
          }
        }
      }
    }
  }
  return reach;
}
constexpr Reachable kReachable = MakeReachable();

constexpr std::array<int, 7> MakeStartCounts() {
  std::array<int, 7> counts{};
  for (int s = 0; s < kSquareCount; ++s) {
    if (kInitialColor[s] == RED) ++counts[kInitialPiece[s]];
  }
  return counts;
}
constexpr std::array<int, 7> kStartCounts = MakeStartCounts();

static_assert(kStartCounts[PAWN] == 5 && kStartCounts[ROOK] == 2 && kStartCounts[KING] == 1);

}  // namespace

const char* ColorName(int color) {
  return color == RED ? "RED" : "BLACK";
}

bool IsInPalace(int square, int color) {
  if (color != BLACK && color != RED) return false;
  for (const int16_t palaceSquare : kPalace[color]) {
    if (palaceSquare == square) return true;
  }
  return false;
}

bool BothKingsStand(const uint8_t* piece, const uint8_t* color) {
  for (int c = BLACK; c <= RED; ++c) {
    bool found = false;
    for (const int16_t square : kPalace[c]) found = found || (piece[square] == KING && color[square] == c);
    if (!found) return false;
  }
  return true;
}

bool CanEverStandOn(int kind, int color, int square) {
  if (kind < PAWN || kind > KING || (color != BLACK && color != RED) || square < 0 ||
      square >= kSquareCount) {
    return false;
  }
  return kReachable[kind][color][square];
}

int StartCount(int kind) {
  return kind >= PAWN && kind <= KING ? kStartCounts[kind] : 0;
}
