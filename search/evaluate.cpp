// The static evaluation: the piece-square term and the material-balance and development term, both kept
// up to date by the board; the plain sum of the piece-square tables; the material term alone.
#include <cstdint>

#include "rules/game.h"
#include "search/evaluation_terms.h"
#include "search/static_evaluation.h"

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
  return StaticEvaluation(*this);
}

int16_t CGame::EvaluateMaterial() {
  const int term = nardu_evaluation_detail::MaterialAndDevelopment(*this);
  return static_cast<int16_t>(m_searchSide == RED ? -term : term);
}
