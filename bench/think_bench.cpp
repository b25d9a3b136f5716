// The computer's search, book off, depth 4: search moves per second and time per search, over the engine's
// bench suite and over single positions. Each search starts from a fresh game object, as a new document
// would, so that the remembered captures of one search do not steer the next and the node counts are the
// search's signature.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/bench_suite.h"
#include "rules/game.h"
#include "rules/notation.h"

namespace {

constexpr const char* kNotablePositions[] = {
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
    "r3kab2/4a4/3cb1n2/8p/p3n4/5N2P/r1N5R/C3Bc3/4A4/1R2KAB2 w - - 0 26",
    "r3kab2/4a4/1c2b1n2/2n1r3p/p3pcp2/P3P3P/2N3P2/C3BCN2/4A3R/3RKAB2 w - - 18 17",
};

// Searches one position from a fresh game and returns the search moves made.
uint64_t SearchOnce(const char* fen) {
  auto game = std::make_unique<CGame>();
  if (!LoadFen(*game, fen)) {
    std::fprintf(stderr, "bad benchmark position: %s\n", fen);
    std::abort();
  }
  game->Think(kBenchDepth, false, {});
  benchmark::DoNotOptimize(game->m_bestMove);
  return game->m_searchNodes;
}

void BM_ThinkSuite(benchmark::State& state) {
  const size_t count = std::size(kBenchPositions);
  std::vector<double> millis;
  uint64_t nodes = 0;
  uint64_t signature = 0;
  for (auto _ : state) {
    uint64_t suiteNodes = 0;
    for (const char* fen : kBenchPositions) {
      const auto start = std::chrono::steady_clock::now();
      suiteNodes += SearchOnce(fen);
      const auto stop = std::chrono::steady_clock::now();
      millis.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    }
    nodes += suiteNodes;
    signature = suiteNodes;
  }
  std::nth_element(millis.begin(), millis.begin() + millis.size() / 2, millis.end());
  state.counters["search_moves/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["s/search"] = benchmark::Counter(static_cast<double>(state.iterations() * count),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["median_ms"] = millis[millis.size() / 2];
  state.counters["nodes"] = static_cast<double>(signature);
}
BENCHMARK(BM_ThinkSuite)->Unit(benchmark::kMillisecond);

void BM_ThinkPosition(benchmark::State& state) {
  const char* fen = kNotablePositions[state.range(0)];
  uint64_t nodes = 0;
  uint64_t signature = 0;
  for (auto _ : state) {
    signature = SearchOnce(fen);
    nodes += signature;
  }
  state.SetLabel(fen);
  state.counters["search_moves/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
  state.counters["nodes"] = static_cast<double>(signature);
}
BENCHMARK(BM_ThinkPosition)->DenseRange(0, std::size(kNotablePositions) - 1)->Unit(benchmark::kMillisecond);

// The evaluation alone, on a middlegame position.
void BM_Evaluate(benchmark::State& state) {
  auto game = std::make_unique<CGame>();
  LoadFen(*game, kNotablePositions[2]);
  game->LoadSearchBoard();
  for (auto _ : state) benchmark::DoNotOptimize(game->Evaluate());
}
BENCHMARK(BM_Evaluate);

void BM_EvaluateMaterial(benchmark::State& state) {
  auto game = std::make_unique<CGame>();
  LoadFen(*game, kNotablePositions[2]);
  game->LoadSearchBoard();
  for (auto _ : state) benchmark::DoNotOptimize(game->EvaluateMaterial());
}
BENCHMARK(BM_EvaluateMaterial);

}  // namespace
