// The static evaluation, inline so that the search, which asks it at every capture-search node, pays no
// call for it: the piece-square term and the material-balance and development term, both of which the
// board keeps up to date as moves are made and taken back; their plain computation and their change by a
// move, for the board to keep them with; and the score after a move, found before the move is made.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/game.h"
#include "search/evaluation_terms.h"

namespace nardu_evaluation_detail {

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

}  // namespace nardu_evaluation_detail

// The static score of the search board for its side to move, from the two terms that the board keeps.
// Every term is summed as BLACK's minus RED's and the sum turned for RED: the same as each term turned for
// the side to move.
inline int16_t StaticEvaluation(const CGame& game) {
  const int balance = game.m_pieceSquareBalance + game.m_materialBalance;
  const int sign = 1 - 2 * (game.m_searchSide == RED);  // the side changes at every ply: no jump on it
  return static_cast<int16_t>(sign * balance);
}

// Whether the move from-to touches a corner point that the development term reads.
inline bool TouchesDevelopmentPoint(int from, int to) {
  return nardu_evaluation_detail::kDevelopmentPoint[from] || nardu_evaluation_detail::kDevelopmentPoint[to];
}

// The kept terms after the move from-to of the side to move, as MakeMove will set them (PieceSquareChange
// and MaterialLossChange), found without making the move. The move takes no king and touches no
// development point (whose term needs the board after it).
inline KeptTerms TermsAfter(const CGame& game, int from, int to) {
  using namespace nardu_evaluation_detail;
  const int side = game.m_searchSide;
  const int taken = game.m_searchPiece[to];
  const auto pieceSquare = static_cast<int16_t>(
      game.m_pieceSquareBalance + PieceSquareChange(side, game.m_searchPiece[from], taken, from, to));
  const int materialChange = taken == EMPTY ? 0 : MaterialLossChange(game.m_pieceCount, 1 - side, taken);
  return KeptTerms{pieceSquare, static_cast<int16_t>(game.m_materialBalance + materialChange)};
}

// What StaticEvaluation will give the other side after a move of the side to move that leaves the kept
// terms as after.
inline int16_t StaticEvaluationAfter(const CGame& game, KeptTerms after) {
  const int sign = 1 - 2 * (game.m_searchSide == BLACK);  // the side to move then is the other one
  return static_cast<int16_t>(sign * (after.pieceSquare + after.material));
}

// The same for the move from-to, under the conditions of TermsAfter.
inline int16_t StaticEvaluationAfter(const CGame& game, int from, int to) {
  return StaticEvaluationAfter(game, TermsAfter(game, from, to));
}
