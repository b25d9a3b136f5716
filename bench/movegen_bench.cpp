// Speed of legal move generation: perft from the start and from a few middlegame and endgame positions,
// in leaves per second.
#include <benchmark/benchmark.h>

#include <memory>

#include "rules/game.h"
#include "rules/notation.h"

namespace {

const char* const kPositions[] = {
    kStartFen,
    "r1bakabnr/9/1cn4c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R w - - 0 1",
    "1n1akabn1/8r/b8/2p1C1p2/5C2p/2P1P4/6PcP/4B3R/4A4/r3K1c2 w - - 0 1",
    "r1bk1abn1/5r3/3c5/p1R1p1p1p/9/2P1P4/P1N3P1P/B3C2c1/4K4/R2A1ABN1 w - - 0 1",
    "2C4n1/4k4/9/1n2p4/c5p2/4P1p2/P1p6/4R1N2/9/4K1B2 w - - 0 1",
    "3k5/9/9/9/9/9/9/4c4/4NR3/4K4 w - - 0 1",
};

void PerftBenchmark(benchmark::State& state, const char* fen, int depth) {
  auto game = std::make_unique<CGame>();
  if (!LoadFen(*game, fen)) {
    state.SkipWithError("bad FEN");
    return;
  }
  game->LoadSearchBoard();
  game->ResetPly();
  uint64_t leaves = 0;
  for (auto _ : state) {
    leaves = game->Perft(depth);
    benchmark::DoNotOptimize(leaves);
  }
  state.counters["leaves"] = static_cast<double>(leaves);
  state.counters["leaves/s"] = benchmark::Counter(
      static_cast<double>(leaves) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_PerftStart(benchmark::State& state) {
  PerftBenchmark(state, kStartFen, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_PerftStart)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PerftPositions(benchmark::State& state) {
  PerftBenchmark(state, kPositions[state.range(0)], 3);
}
BENCHMARK(BM_PerftPositions)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// One full generation with its legality tests, from the start.
void BM_GenerateMovesStart(benchmark::State& state) {
  auto game = std::make_unique<CGame>();
  LoadFen(*game, kStartFen);
  game->LoadSearchBoard();
  for (auto _ : state) {
    game->ResetPly();
    benchmark::DoNotOptimize(game->GenerateMoves());
  }
}
BENCHMARK(BM_GenerateMovesStart);

}  // namespace
