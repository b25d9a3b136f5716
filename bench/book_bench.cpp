// Speed of the opening book: reading the shipped BOOK.DAT, and the lookup that runs before every computer
// move (a linear scan of the lines in four symmetries).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "book/opening_book.h"
#include "rules/game.h"

namespace {

const std::string kShippedBook =
    (std::filesystem::path(__FILE__).parent_path().parent_path() / "res" / "BOOK.DAT").string();

void BM_LoadBook(benchmark::State& state) {
  for (auto _ : state) {
    SetBookFile(kShippedBook);
    benchmark::DoNotOptimize(LoadBook());
  }
  state.counters["lines"] = static_cast<double>(g_openingBook.size());
}
BENCHMARK(BM_LoadBook);

// The lookup after the first moves of the book's first line (a match) and after a move that no line
// opens with (the whole book scanned in all four symmetries).
void LookupBenchmark(benchmark::State& state, bool inBook) {
  SetBookFile(kShippedBook);
  auto game = std::make_unique<CGame>();
  game->NewGame();
  if (!g_bookLoaded) {
    state.SkipWithError("the shipped book could not be read");
    return;
  }
  if (inBook) {
    const std::string& line = g_openingBook.front();
    for (size_t i = 0; i + 2 < line.size() && i < 12; i += 2) {
      game->PlayMove(static_cast<uint8_t>(line[i]), static_cast<uint8_t>(line[i + 1]));
      game->SwapSides();
    }
  } else {
    game->PlayMove(89, 80);  // I0I1, which no line opens with
    game->SwapSides();
  }
  for (auto _ : state) benchmark::DoNotOptimize(game->LookupBookMove());
}

void BM_LookupInBook(benchmark::State& state) {
  LookupBenchmark(state, true);
}
void BM_LookupOutOfBook(benchmark::State& state) {
  LookupBenchmark(state, false);
}
BENCHMARK(BM_LookupInBook);
BENCHMARK(BM_LookupOutOfBook);

}  // namespace
