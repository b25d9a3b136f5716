// The engine's Modern search over the engine's bench suite, book off, to a fixed depth: the moves it makes
// to reach that depth (what the move ordering, the table and the pruning save) and how fast it makes
// them. Each position starts from a cleared search, so that one position's table does not help the next.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/bench_suite.h"
#include "rules/game.h"
#include "rules/notation.h"
#include "search/modern_search.h"

namespace {

void BM_ModernSuite(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  auto search = std::make_unique<CModernSearch>();
  uint64_t nodes = 0;
  uint64_t suiteNodes = 0;
  for (auto _ : state) {
    suiteNodes = 0;
    for (const char* fen : kBenchPositions) {
      auto game = std::make_unique<CGame>();
      if (!LoadFen(*game, fen)) {
        std::fprintf(stderr, "bad benchmark position: %s\n", fen);
        std::abort();
      }
      search->Clear();
      SearchRequest request;
      request.maxDepth = depth;
      request.reportProgress = false;
      const SearchResult result = search->Think(*game, request, {});
      benchmark::DoNotOptimize(result.bestMove);
      suiteNodes += result.nodes;
    }
    nodes += suiteNodes;
  }
  state.counters["suite_moves"] = static_cast<double>(suiteNodes);
  state.counters["search_moves/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ModernSuite)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
