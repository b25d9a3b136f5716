// The terms of the evaluation that the board's make and take back keep up to date: the piece-square
// tables, and their signed form in which a move's change of the term is read.
#pragma once

#include <cstdint>

#include "rules/game.h"

namespace nardu_evaluation_detail {

// BLACK's half of the piece-square tables, rows 0 to 9 from BLACK's back rank, columns from the left.
inline constexpr int8_t kBlackPieceSquare[7][kSquareCount] = {
    // PAWN
    {
        0,  0,  0,  0,  0,  0,  0,  0,  0,   //
        0,  0,  0,  0,  0,  0,  0,  0,  0,   //
        0,  0,  0,  0,  0,  0,  0,  0,  0,   //
        10, 0,  12, 0,  15, 0,  12, 0,  10,  //
        10, 0,  13, 0,  10, 0,  13, 0,  10,  //
        20, 20, 20, 20, 20, 20, 20, 20, 20,  //
        20, 21, 21, 22, 22, 22, 21, 21, 20,  //
        20, 21, 21, 23, 23, 23, 21, 21, 20,  //
        20, 21, 21, 23, 22, 23, 21, 21, 20,  //
        11, 12, 13, 14, 14, 14, 13, 12, 11,  //
    },
    // ADVISOR
    {
        0, 0, 0, 20, 0,  20, 0, 0, 0,  //
        0, 0, 0, 0,  22, 0,  0, 0, 0,  //
        0, 0, 0, 19, 0,  19, 0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
    },
    // ELEPHANT
    {
        0,  0, 25, 0, 0,  0, 25, 0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        23, 0, 0,  0, 28, 0, 0,  0, 23,  //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 22, 0, 0,  0, 22, 0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
    },
    // KNIGHT
    {
        40, 35, 40, 40, 40, 40, 40, 35, 40,  //
        40, 41, 42, 40, 20, 40, 42, 41, 40,  //
        40, 42, 43, 40, 40, 40, 43, 42, 40,  //
        40, 42, 43, 43, 43, 43, 43, 42, 40,  //
        40, 43, 44, 44, 44, 44, 44, 43, 40,  //
        40, 43, 44, 44, 44, 44, 44, 43, 40,  //
        40, 43, 44, 44, 44, 44, 44, 43, 40,  //
        40, 43, 44, 44, 44, 44, 44, 43, 40,  //
        40, 41, 42, 42, 42, 42, 42, 41, 40,  //
        40, 40, 40, 40, 40, 40, 40, 40, 40,  //
    },
    // CANNON
    {
        50, 50, 50, 50, 50, 50, 50, 50, 50,  //
        50, 50, 50, 50, 50, 50, 50, 50, 50,  //
        50, 51, 53, 53, 55, 53, 53, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 51, 51, 51, 51, 51, 51, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 50, 50, 50, 50, 50, 50, 50, 50,  //
    },
    // ROOK
    {
        89, 92, 90, 90, 90, 90, 90, 92, 89,  //
        91, 92, 90, 93, 90, 93, 90, 92, 91,  //
        90, 92, 90, 91, 90, 91, 90, 92, 90,  //
        90, 91, 90, 91, 90, 91, 90, 91, 90,  //
        90, 94, 90, 94, 90, 94, 90, 94, 90,  //
        90, 93, 90, 91, 90, 91, 90, 93, 90,  //
        90, 91, 90, 91, 90, 91, 90, 91, 90,  //
        90, 91, 90, 90, 90, 90, 90, 91, 90,  //
        90, 92, 91, 91, 90, 91, 91, 92, 90,  //
        90, 90, 90, 90, 90, 90, 90, 90, 90,  //
    },
    // KING
    {
        0, 0, 0, 30, 35, 30, 0, 0, 0,  //
        0, 0, 0, 15, 15, 15, 0, 0, 0,  //
        0, 0, 0, 1,  1,  1,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
    },
};

struct PieceSquareTables {
  int8_t value[7][2][kSquareCount];
};

// RED's table of a kind is BLACK's turned upside down: row r of RED is row 9 - r of BLACK.
constexpr PieceSquareTables MakePieceSquare() {
  PieceSquareTables tables{};
  for (int kind = 0; kind < 7; ++kind) {
    for (int s = 0; s < kSquareCount; ++s) {
      const int row = s / 9;
      const int column = s % 9;
      tables.value[kind][BLACK][s] = kBlackPieceSquare[kind][s];
      tables.value[kind][RED][s] = kBlackPieceSquare[kind][9 * (9 - row) + column];
    }
  }
  return tables;
}

// Per kind (and EMPTY), colour and square: the piece-square value with the sign it has in the balance of
// BLACK's total minus RED's. The EMPTY row is all 0, so that a move onto an empty point needs no test.
struct SignedPieceSquareTables {
  int8_t value[EMPTY + 1][2][kSquareCount];
};

constexpr SignedPieceSquareTables MakeSignedPieceSquare(const PieceSquareTables& tables) {
  SignedPieceSquareTables signedTables{};
  for (int kind = 0; kind < 7; ++kind) {
    for (int s = 0; s < kSquareCount; ++s) {
      signedTables.value[kind][BLACK][s] = tables.value[kind][BLACK][s];
      signedTables.value[kind][RED][s] = static_cast<int8_t>(-tables.value[kind][RED][s]);
    }
  }
  return signedTables;
}

}  // namespace nardu_evaluation_detail

inline constexpr nardu_evaluation_detail::PieceSquareTables kPieceSquareTables =
    nardu_evaluation_detail::MakePieceSquare();

inline constexpr nardu_evaluation_detail::SignedPieceSquareTables kSignedPieceSquare =
    nardu_evaluation_detail::MakeSignedPieceSquare(kPieceSquareTables);
