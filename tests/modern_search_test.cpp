// The Modern search called as the engine and the desktop's levels call it: a request in, reports out. It
// leaves the game as it found it, keeps its limits and root moves, and answers a cut search with a move.
#include "search/modern_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "rules/game.h"
#include "rules/notation.h"
#include "tests/test_support.h"

namespace {

constexpr const char* kMiddleGame = "r3kab2/4a4/1c2b1n2/2n1r3p/p3pcp2/P3P3P/2N3P2/C3BCN2/4A3R/3RKAB2 w";

TEST(ModernSearch, LeavesTheGameAsItFoundIt) {
  auto game = GameFromFen(kMiddleGame);
  const std::string fen = ToFen(*game);
  auto search = std::make_unique<CModernSearch>();
  SearchRequest request;
  request.maxDepth = 6;
  std::vector<int> busy;
  request.showBusy = [&](bool shown) { busy.push_back(shown); };
  std::vector<int> depths;
  const SearchResult result = search->Think(*game, request, [&](const SearchInfo& info) {
    if (info.kind == SearchInfo::ITERATION) depths.push_back(info.depth);
  });
  EXPECT_EQ(ToFen(*game), fen);
  EXPECT_EQ(game->m_ply, 0);
  EXPECT_EQ(game->m_historyDepth, game->m_moveCount);
  EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(busy, (std::vector<int>{1, 0})) << "the busy indication shown, then taken away";
  EXPECT_EQ(result.depth, 6);
  EXPECT_EQ(game->CanPlayMove(result.bestMove.from, result.bestMove.to), 1);
}

TEST(ModernSearch, KeepsItsLimitsAndRootMoves) {
  auto search = std::make_unique<CModernSearch>();
  struct Case {
    uint64_t maxNodes;
    std::vector<Move> rootMoves;
    const char* why;
  };
  Move h2e2, b0c2, illegal;
  ASSERT_TRUE(ParseMove("h2e2", &h2e2) && ParseMove("b0c2", &b0c2) && ParseMove("e0e5", &illegal));
  const Case cases[] = {
      {5000, {}, "a node limit is kept from the second iteration on"},
      {UINT64_MAX, {b0c2}, "one root move"},
      {20000, {h2e2, b0c2}, "two root moves and a limit"},
      {UINT64_MAX, {illegal}, "no asked move is legal: every move"},
  };
  for (const Case& c : cases) {
    auto game = NewGameObject();
    SearchRequest request;
    request.maxDepth = c.maxNodes == UINT64_MAX ? 5 : kMaxModernDepth;
    request.maxNodes = c.maxNodes;
    request.rootMoves = c.rootMoves;
    uint64_t firstIteration = 0;
    const SearchResult result = search->Think(*game, request, [&](const SearchInfo& info) {
      if (info.depth == 1) firstIteration = info.nodes;
    });
    if (c.maxNodes != UINT64_MAX) {
      EXPECT_LE(result.nodes, std::max(c.maxNodes, firstIteration)) << c.why;
    }
    ASSERT_GE(result.bestMove.from, 0) << c.why;
    EXPECT_EQ(game->CanPlayMove(result.bestMove.from, result.bestMove.to), 1) << c.why;
    const bool named =
        std::find(c.rootMoves.begin(), c.rootMoves.end(), result.bestMove) != c.rootMoves.end();
    if (!c.rootMoves.empty() && c.rootMoves[0] != illegal) {
      EXPECT_TRUE(named) << c.why;
    }
  }
}

// A stop asked for in the middle of an iteration answers with the best move found so far, which is the
// last iteration's move or one that has beaten it in this one.
TEST(ModernSearch, AStopMidIterationKeepsALegalMove) {
  for (const uint64_t stopAt : {1500u, 9000u, 40000u, 150000u}) {
    auto game = GameFromFen(kMiddleGame);
    auto search = std::make_unique<CModernSearch>();
    SearchRequest request;
    request.shouldStop = [stopAt](uint64_t nodes) { return nodes >= stopAt; };
    Move lastReported = kNoMove;
    const SearchResult result = search->Think(*game, request, [&](const SearchInfo& info) {
      if (info.kind == SearchInfo::ITERATION && info.pvLength > 0) lastReported = info.pv[0];
    });
    EXPECT_EQ(result.bestMove, lastReported) << stopAt;
    EXPECT_EQ(game->CanPlayMove(result.bestMove.from, result.bestMove.to), 1) << stopAt;
    EXPECT_EQ(ToFen(*game), ToFen(*GameFromFen(kMiddleGame))) << stopAt;
  }
}

}  // namespace
