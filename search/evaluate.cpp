// The static evaluation: the piece-square term that the board keeps up to date, and the material-balance
// and development term.
#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/game.h"
#include "search/evaluation_terms.h"

namespace {

// The material term of one colour: its pieces times their weights. The weights are set up afresh from
// the start values at every call (pawn -2, advisor -3, elephant -3, knight -4, cannon -4, rook -5) and
// rise when the other colour lacks defenders: fewer than two advisors add 4 to the rook, 2 to the knight
// and 1 to the pawn weight; fewer than two elephants add 2 to the rook, 2 to the cannon and 1 to the pawn
// weight. The start values are negative: what a piece is worth comes from the piece-square tables.
inline int MaterialOf(const int8_t (&own)[7], const int8_t (&other)[7]) {
  const int advisorsShort = other[ADVISOR] < 2;
  const int elephantsShort = other[ELEPHANT] < 2;
  const int pawnWeight = -2 + advisorsShort + elephantsShort;
  const int knightWeight = -4 + 2 * advisorsShort;
  const int cannonWeight = -4 + 2 * elephantsShort;
  const int rookWeight = -5 + 4 * advisorsShort + 2 * elephantsShort;
  return own[PAWN] * pawnWeight - 3 * (own[ADVISOR] + own[ELEPHANT]) + own[KNIGHT] * knightWeight +
         own[CANNON] * cannonWeight + own[ROOK] * rookWeight;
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

}  // namespace

const int8_t (&kPieceSquare)[7][2][kSquareCount] = kPieceSquareTables.value;

int PieceSquareBalance(const uint8_t* piece, const uint8_t* color) {
  int balance = 0;
  for (int s = 0; s < kSquareCount; ++s) {
    // A point whose piece or colour is no code of a piece counts nothing.
    if (piece[s] < EMPTY && color[s] <= RED) balance += kSignedPieceSquare.value[piece[s]][color[s]][s];
  }
  return balance;
}

int16_t CGame::Evaluate() {
  int sum = m_pieceSquareBalance;
  if (m_searchSide == RED) sum = -sum;
  return static_cast<int16_t>(sum + EvaluateMaterial());
}

int16_t CGame::EvaluateMaterial() {
  const int side = m_searchSide;
  const int xside = m_searchXside;
  const int development = DevelopmentBalance(m_searchPiece, m_searchColor);
  const int term = (side == BLACK ? development : -development) +
                   MaterialOf(m_pieceCount[side], m_pieceCount[xside]) -
                   MaterialOf(m_pieceCount[xside], m_pieceCount[side]);
  return static_cast<int16_t>(term);
}
