// The static evaluation, inline so that the capture search, which asks it at every node, pays no call
// for it: the piece-square term that the board keeps up to date, and the material-balance and
// development term.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/game.h"

namespace nardu_evaluation_detail {

// The material term of one colour: its pieces times their weights. The weights start at pawn -2,
// advisor -3, elephant -3, knight -4, cannon -4, rook -5 and rise when the other colour lacks defenders:
// fewer than two advisors add 4 to the rook, 2 to the knight and 1 to the pawn weight; fewer than two
// elephants add 2 to the rook, 2 to the cannon and 1 to the pawn weight. The start values are negative:
// what a piece is worth comes from the piece-square tables.
inline int MaterialOf(const int8_t (&own)[7], bool otherAdvisorsShort, bool otherElephantsShort) {
  const int pawns = own[PAWN];
  const int knights = own[KNIGHT];
  const int cannons = own[CANNON];
  const int rooks = own[ROOK];
  const int start = -2 * pawns - 3 * (own[ADVISOR] + own[ELEPHANT]) - 4 * (knights + cannons) - 5 * rooks;
  // Multiplied by the conditions rather than chosen by them: the shortages come and go from one capture
  // to the next, and a choice compiles to a jump.
  const int advisorsRaise = (pawns + 2 * knights + 4 * rooks) * otherAdvisorsShort;
  const int elephantsRaise = (pawns + 2 * cannons + 2 * rooks) * otherElephantsShort;
  return start + advisorsRaise + elephantsRaise;
}

// BLACK's material term minus RED's.
inline int MaterialBalance(const int8_t (&counts)[2][7]) {
  const int8_t(&black)[7] = counts[BLACK];
  const int8_t(&red)[7] = counts[RED];
  return MaterialOf(black, red[ADVISOR] < 2, red[ELEPHANT] < 2) -
         MaterialOf(red, black[ADVISOR] < 2, black[ELEPHANT] < 2);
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

// The material-balance and development term, BLACK's minus RED's.
inline int MaterialAndDevelopment(const CGame& game) {
  return MaterialBalance(game.m_pieceCount) + DevelopmentBalance(game.m_searchPiece, game.m_searchColor);
}

}  // namespace nardu_evaluation_detail

// The static score of the search board for its side to move. Every term is summed as BLACK's minus
// RED's and the sum turned for RED: the same as each term turned for the side to move.
inline int16_t StaticEvaluation(const CGame& game) {
  const int balance = game.m_pieceSquareBalance + nardu_evaluation_detail::MaterialAndDevelopment(game);
  const int sign = 1 - 2 * (game.m_searchSide == RED);  // the side changes at every ply: no jump on it
  return static_cast<int16_t>(sign * balance);
}
