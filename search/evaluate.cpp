// The static evaluation: the piece-square tables, and the material-balance and development term.
#include <array>
#include <cstdint>

#include "rules/game.h"

namespace {

// BLACK's half of the piece-square tables, rows 0 to 9 from BLACK's back rank, columns from the left.
constexpr int8_t kBlackPieceSquare[7][kSquareCount] = {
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

constexpr PieceSquareTables kTables = MakePieceSquare();

// The signed contribution of each (colour, piece) a point can hold, laid out per square so that one
// pass over the board reads 16 neighbouring bytes per point. Index 8 x (colour & 1) + piece: BLACK
// pieces add, RED pieces subtract; an empty point (piece EMPTY, colour EMPTY) lands on a zero entry.
constexpr std::array<std::array<int8_t, 16>, kSquareCount> MakeSignedPieceSquare() {
  std::array<std::array<int8_t, 16>, kSquareCount> table{};
  for (int s = 0; s < kSquareCount; ++s) {
    for (int kind = 0; kind < 7; ++kind) {
      table[s][kind] = kTables.value[kind][BLACK][s];
      table[s][8 + kind] = static_cast<int8_t>(-kTables.value[kind][RED][s]);
    }
  }
  return table;
}

constexpr auto kSignedPieceSquare = MakeSignedPieceSquare();

constexpr int16_t kStartWeight[6] = {-2, -3, -3, -4, -4, -5};

// One corner whose rook and knight have not moved yet.
struct Corner {
  int owner;
  int rookSquare;
  int knightSquare;
};
constexpr Corner kCorners[4] = {{BLACK, 0, 1}, {BLACK, 8, 7}, {RED, 81, 82}, {RED, 89, 88}};

}  // namespace

const int8_t (&kPieceSquare)[7][2][kSquareCount] = kTables.value;

int16_t CGame::Evaluate() {
  int sum = 0;
  for (int s = 0; s < kSquareCount; ++s) {
    sum += kSignedPieceSquare[s][((m_searchColor[s] & 1) << 3) | (m_searchPiece[s] & 7)];
  }
  if (m_searchSide == RED) sum = -sum;
  return static_cast<int16_t>(sum + EvaluateMaterial());
}

int16_t CGame::EvaluateMaterial() {
  int16_t weight[2][6];
  int16_t bonus[2] = {0, 0};
  for (int c = 0; c < 2; ++c) {
    for (int kind = PAWN; kind <= ROOK; ++kind) weight[c][kind] = kStartWeight[kind];
  }

  // A colour's missing defenders make the other colour's attackers weigh more.
  for (int c = BLACK; c <= RED; ++c) {
    const int o = 1 - c;
    if (m_pieceCount[c][ADVISOR] < 2) {
      weight[o][ROOK] += 4;
      weight[o][KNIGHT] += 2;
      weight[o][PAWN] += 1;
    }
    if (m_pieceCount[c][ELEPHANT] < 2) {
      weight[o][ROOK] += 2;
      weight[o][CANNON] += 2;
      weight[o][PAWN] += 1;
    }
  }

  // Any rook and knight of the owner count, not only the ones that started there.
  for (const Corner& corner : kCorners) {
    if (m_searchColor[corner.rookSquare] == corner.owner &&
        m_searchColor[corner.knightSquare] == corner.owner && m_searchPiece[corner.rookSquare] == ROOK &&
        m_searchPiece[corner.knightSquare] == KNIGHT) {
      bonus[corner.owner] -= 10;
    }
  }

  const int side = m_searchSide;
  const int xside = m_searchXside;
  int term = bonus[side] - bonus[xside];
  for (int kind = PAWN; kind <= ROOK; ++kind) {
    term += m_pieceCount[side][kind] * weight[side][kind] - m_pieceCount[xside][kind] * weight[xside][kind];
  }
  return static_cast<int16_t>(term);
}
