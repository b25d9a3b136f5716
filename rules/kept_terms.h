// The evaluation terms that the search board keeps up to date as moves are made and taken back: the
// piece-square tables and their signed form, in which a move's change of the term is read; the
// material-balance and development term; the change of each by a move, for MakeMove to keep them with;
// and both terms after a move, found before the move is made. The evaluation reads them (search/).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/game.h"

namespace nardu_terms_detail {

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

}  // namespace nardu_terms_detail

inline constexpr nardu_terms_detail::PieceSquareTables kPieceSquareTables =
    nardu_terms_detail::MakePieceSquare();

inline constexpr nardu_terms_detail::SignedPieceSquareTables kSignedPieceSquare =
    nardu_terms_detail::MakeSignedPieceSquare(kPieceSquareTables);

namespace nardu_terms_detail {

// The material term's weights per kind (PAWN to KING): a piece's start weight, and what it adds to its
// colour's raises when the other colour lacks defenders. The weights start at pawn -2, advisor -3,
// elephant -3, knight -4, cannon -4, rook -5 and rise when the other colour lacks defenders: fewer than
// two advisors add 4 to the rook, 2 to the knight and 1 to the pawn weight; fewer than two elephants add
// 2 to the rook, 2 to the cannon and 1 to the pawn weight. The start values are negative: what a piece
// is worth comes from the piece-square tables.
inline constexpr int kStartWeight[7] = {-2, -3, -3, -4, -4, -5, 0};
inline constexpr int kAdvisorsRaise[7] = {1, 0, 0, 2, 0, 4, 0};
inline constexpr int kElephantsRaise[7] = {1, 0, 0, 0, 2, 2, 0};

// A colour's pieces, kind by kind, times a weight per kind.
inline int Weighted(const int8_t (&own)[7], const int (&weight)[7]) {
  int sum = 0;
  for (int kind = PAWN; kind <= KING; ++kind) sum += weight[kind] * own[kind];
  return sum;
}

// The material term of one colour: its pieces times their weights.
inline int MaterialOf(const int8_t (&own)[7], bool otherAdvisorsShort, bool otherElephantsShort) {
  // Multiplied by the conditions rather than chosen by them: the shortages come and go from one capture
  // to the next, and a choice compiles to a jump.
  return Weighted(own, kStartWeight) + Weighted(own, kAdvisorsRaise) * otherAdvisorsShort +
         Weighted(own, kElephantsRaise) * otherElephantsShort;
}

// BLACK's material term minus RED's.
inline int MaterialBalance(const int8_t (&counts)[2][7]) {
  const int8_t(&black)[7] = counts[BLACK];
  const int8_t(&red)[7] = counts[RED];
  return MaterialOf(black, red[ADVISOR] < 2, red[ELEPHANT] < 2) -
         MaterialOf(red, black[ADVISOR] < 2, black[ELEPHANT] < 2);
}

// How a move of side changes the piece-square balance: the mover's value on its new point instead of its
// old one, and the taken piece's value gone (the EMPTY row holds 0).
inline int PieceSquareChange(int side, int mover, int taken, int from, int to) {
  const auto& value = kSignedPieceSquare.value;
  return value[mover][side][to] - value[mover][side][from] - value[taken][1 - side][to];
}

// How MaterialBalance changes when colour loses a piece of kind (counts as they stand before the loss):
// the piece leaves its colour's term at its weight with the raises that the other colour's shortages
// give it, and the loss of the second advisor or elephant raises the other colour's weights.
inline int MaterialLossChange(const int8_t (&counts)[2][7], int color, int kind) {
  const int8_t(&own)[7] = counts[color];
  const int8_t(&other)[7] = counts[1 - color];
  const int ownChange = -kStartWeight[kind] - kAdvisorsRaise[kind] * (other[ADVISOR] < 2) -
                        kElephantsRaise[kind] * (other[ELEPHANT] < 2);
  int otherChange = 0;
  if (kind == ADVISOR && own[ADVISOR] == 2) {
    otherChange = Weighted(other, kAdvisorsRaise);
  } else if (kind == ELEPHANT && own[ELEPHANT] == 2) {
    otherChange = Weighted(other, kElephantsRaise);
  }
  const int change = ownChange - otherChange;  // as colour's term minus the other's
  return color == BLACK ? change : -change;
}

// Two neighbouring points of the board as one 16-bit value, and the value of two given bytes.
inline uint16_t PairAt(const uint8_t* bytes, int square) {
  uint16_t pair;
  std::memcpy(&pair, bytes + square, sizeof pair);
  return pair;
}

constexpr uint16_t Pair(int first, int second) {
  return std::endian::native == std::endian::little ? static_cast<uint16_t>(first | second << 8)
                                                    : static_cast<uint16_t>(first << 8 | second);
}

// A corner is undeveloped when its rook point holds a rook and its knight point a knight, both of the
// corner's owner (any rook and knight, not only the ones that started there). Each costs its owner 10.
// The result is BLACK's bonus minus RED's.
inline int DevelopmentBalance(const uint8_t* piece, const uint8_t* color) {
  constexpr uint16_t kRookKnight = Pair(ROOK, KNIGHT);
  constexpr uint16_t kKnightRook = Pair(KNIGHT, ROOK);
  constexpr uint16_t kBlackPair = Pair(BLACK, BLACK);
  constexpr uint16_t kRedPair = Pair(RED, RED);
  const int black = (PairAt(piece, 0) == kRookKnight && PairAt(color, 0) == kBlackPair) +
                    (PairAt(piece, 7) == kKnightRook && PairAt(color, 7) == kBlackPair);
  const int red = (PairAt(piece, 81) == kRookKnight && PairAt(color, 81) == kRedPair) +
                  (PairAt(piece, 88) == kKnightRook && PairAt(color, 88) == kRedPair);
  return -10 * (black - red);
}

// The corner points that the development term reads: a move that touches none of them leaves the term
// as it was.
constexpr std::array<bool, kSquareCount> MakeDevelopmentPoints() {
  std::array<bool, kSquareCount> points{};
  for (const int square : {0, 1, 7, 8, 81, 82, 88, 89}) points[square] = true;
  return points;
}
inline constexpr std::array<bool, kSquareCount> kDevelopmentPoint = MakeDevelopmentPoints();

// The material-balance and development term, BLACK's minus RED's.
inline int MaterialAndDevelopment(const CGame& game) {
  return MaterialBalance(game.m_pieceCount) + DevelopmentBalance(game.m_searchPiece, game.m_searchColor);
}

}  // namespace nardu_terms_detail

// Whether the move from-to touches a corner point that the development term reads.
inline bool TouchesDevelopmentPoint(int from, int to) {
  return nardu_terms_detail::kDevelopmentPoint[from] || nardu_terms_detail::kDevelopmentPoint[to];
}

// The kept terms after the move from-to of the side to move, as MakeMove will set them (PieceSquareChange
// and MaterialLossChange), found without making the move. The move takes no king and touches no
// development point (whose term needs the board after it).
inline KeptTerms TermsAfter(const CGame& game, int from, int to) {
  using namespace nardu_terms_detail;
  const int side = game.m_searchSide;
  const int taken = game.m_searchPiece[to];
  const auto pieceSquare = static_cast<int16_t>(
      game.m_pieceSquareBalance + PieceSquareChange(side, game.m_searchPiece[from], taken, from, to));
  const int materialChange = taken == EMPTY ? 0 : MaterialLossChange(game.m_pieceCount, 1 - side, taken);
  return KeptTerms{pieceSquare, static_cast<int16_t>(game.m_materialBalance + materialChange)};
}
