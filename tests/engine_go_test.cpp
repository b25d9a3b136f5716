// The go command's words, and the time that movetime and the clocks give a search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/go_command.h"
#include "rules/notation.h"

namespace {

TEST(GoCommand, ReadsTheLimitsAndTheRootMoves) {
  const GoLimits clocks =
      ParseGo(SplitWords("go wtime 61000 btime 58000 winc 100 binc 200 movestogo 12 nodes 5000"));
  EXPECT_EQ(clocks.time[RED], 61000);
  EXPECT_EQ(clocks.time[BLACK], 58000);
  EXPECT_EQ(clocks.increment[RED], 100);
  EXPECT_EQ(clocks.increment[BLACK], 200);
  EXPECT_EQ(clocks.movesToGo, 12);
  EXPECT_EQ(clocks.nodes, 5000u);
  EXPECT_TRUE(clocks.notes.empty());

  const GoLimits moves = ParseGo(SplitWords("go searchmoves h2e2 b2e2 depth 3 ponder"));
  ASSERT_EQ(moves.searchMoves.size(), 2u);
  EXPECT_EQ(MoveName(moves.searchMoves[1]), "b2e2");
  EXPECT_EQ(moves.depth, 3);
  EXPECT_TRUE(moves.ponder);

  // A clock below zero has no time left; a depth above the deepest is held to it.
  const GoLimits odd = ParseGo(SplitWords("go wtime -40 depth 99 movetime x infinite"));
  EXPECT_EQ(odd.time[RED], 0);
  EXPECT_EQ(odd.depth, kMaxModernDepth);
  EXPECT_EQ(odd.moveTime, -1);
  EXPECT_TRUE(odd.infinite);
  EXPECT_EQ(odd.notes.size(), 2u);
}

TEST(Clock, TheBudgetKeepsAMarginAndNeverEmptiesTheClock) {
  struct Case {
    const char* go;
    int side;
    int64_t soft, hard;
    const char* why;
  };
  const Case cases[] = {
      {"go", RED, -1, -1, "no limit"},
      {"go movetime 1000", RED, 950, 950, "the move time less the overhead"},
      {"go movetime 40", RED, 30, 30, "a quarter of a very short time is kept back"},
      {"go wtime 60050 btime 100", RED, 2000, 6000, "a thirtieth of RED's clock; cut at three times that"},
      {"go wtime 100 btime 60050", BLACK, 2000, 6000, "BLACK to move: BLACK's clock"},
      {"go wtime 60050 movestogo 10", RED, 6000, 18000, "the moves to the time control"},
      {"go wtime 1050 movestogo 1", RED, 750, 750, "the last move before the control: three quarters"},
      {"go wtime 1050 winc 5000", RED, 333, 333,
       "an increment does not spend more than a third of the clock"},
      {"go wtime 0 btime 0", RED, 0, 0, "nothing left: the first iteration only"},
      {"go wtime 60050 movetime 500", RED, 450, 450, "movetime and the clock: the tighter of the two"},
  };
  for (const Case& c : cases) {
    const TimeBudget budget = PlanTime(ParseGo(SplitWords(c.go)), c.side);
    EXPECT_EQ(budget.soft, c.soft) << c.why;
    EXPECT_EQ(budget.hard, c.hard) << c.why;
  }
}

TEST(Clock, TheNextIterationIsExpectedToGrow) {
  EXPECT_EQ(ExpectedNextIterationNodes(100, 0), 1000u) << "nothing measured yet";
  EXPECT_EQ(ExpectedNextIterationNodes(12000, 1000), 144000u) << "the measured growth";
  EXPECT_EQ(ExpectedNextIterationNodes(1000, 1000), 3000u) << "never less than three times";
  EXPECT_EQ(ExpectedNextIterationNodes(100000, 10), 4000000u) << "never more than forty times";
}

}  // namespace
