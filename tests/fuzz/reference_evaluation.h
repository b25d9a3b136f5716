// The static evaluation computed the plain way, square by square and weight by weight, for the fuzz
// targets to compare with the program's.
#pragma once

#include <cstdint>

#include "rules/game.h"

// The score for the side to move: the piece-square totals, then the material weights that the other
// side's missing advisors and elephants raise, and 10 off for every corner whose rook and knight are home.
inline int ReferenceEvaluate(const uint8_t* piece, const uint8_t* color, int side) {
  int count[2][7] = {};
  int total = 0;
  for (int s = 0; s < kSquareCount; ++s) {
    if (color[s] == EMPTY) continue;
    ++count[color[s]][piece[s]];
    const int value = kPieceSquare[piece[s]][color[s]][s];
    total += color[s] == BLACK ? value : -value;
  }
  if (side == RED) total = -total;

  int weight[2][6];
  int bonus[2] = {0, 0};
  static constexpr int kStartWeight[6] = {-2, -3, -3, -4, -4, -5};
  for (int c = 0; c < 2; ++c) {
    for (int k = 0; k < 6; ++k) weight[c][k] = kStartWeight[k];
  }
  for (int c = 0; c < 2; ++c) {
    const int o = 1 - c;
    if (count[c][ADVISOR] < 2) {
      weight[o][ROOK] += 4;
      weight[o][KNIGHT] += 2;
      weight[o][PAWN] += 1;
    }
    if (count[c][ELEPHANT] < 2) {
      weight[o][ROOK] += 2;
      weight[o][CANNON] += 2;
      weight[o][PAWN] += 1;
    }
  }
  struct Corner {
    int owner, rook, knight;
  };
  static constexpr Corner kCorners[4] = {{BLACK, 0, 1}, {BLACK, 8, 7}, {RED, 81, 82}, {RED, 89, 88}};
  for (const Corner& corner : kCorners) {
    if (color[corner.rook] == corner.owner && color[corner.knight] == corner.owner &&
        piece[corner.rook] == ROOK && piece[corner.knight] == KNIGHT) {
      bonus[corner.owner] -= 10;
    }
  }
  const int xside = 1 - side;
  int material = bonus[side] - bonus[xside];
  for (int k = 0; k < 6; ++k)
    material += count[side][k] * weight[side][k] - count[xside][k] * weight[xside][k];
  return total + material;
}
