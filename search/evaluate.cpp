// The static evaluation: the sum of the two terms that the board keeps, and the material-balance and
// development term alone.
#include <cstdint>

#include "rules/game.h"
#include "rules/kept_terms.h"
#include "search/static_evaluation.h"

int16_t CGame::Evaluate() {
  return StaticEvaluation(*this);
}

int16_t CGame::EvaluateMaterial() {
  const int term = nardu_terms_detail::MaterialAndDevelopment(*this);
  return static_cast<int16_t>(m_searchSide == RED ? -term : term);
}
