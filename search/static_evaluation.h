// The static evaluation, inline so that the search, which asks it at every capture-search node, pays no
// call for it: the sum of the two terms that the board keeps (rules/kept_terms.h), for the side to move,
// and the same score after a move, found before the move is made.
#pragma once

#include <cstdint>

#include "rules/game.h"
#include "rules/kept_terms.h"
// The static score of the search board for its side to move, from the two terms that the board keeps.
// Every term is summed as BLACK's minus RED's and the sum turned for RED: the same as each term turned for
// the side to move.
inline int16_t StaticEvaluation(const CGame& game) {
  const int balance = game.m_pieceSquareBalance + game.m_materialBalance;
  const int sign = 1 - 2 * (game.m_searchSide == RED);  // the side changes at every ply: no jump on it
  return static_cast<int16_t>(sign * balance);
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
