// The scores of a reviewed game in the moves' comments ("[%eval 0.35]", "[%eval #-2]"), read, written,
// replaced and carried through PGN, and the marks a move earns by what it lost.
#include "record/move_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/game_record.h"
#include "record/pgn_reader.h"
#include "record/pgn_writer.h"

namespace {

struct ScoreCase {
  CMoveScore score;
  const char* text;
};

TEST(MoveScore, WrittenAndReadBack) {
  const ScoreCase cases[] = {
      {CMoveScore::Pawns(35), "[%eval 0.35]"},     {CMoveScore::Pawns(-120), "[%eval -1.20]"},
      {CMoveScore::Pawns(0), "[%eval 0.00]"},      {CMoveScore::Pawns(-5), "[%eval -0.05]"},
      {CMoveScore::Pawns(2500), "[%eval 25.00]"},  {CMoveScore::Mate(3, true), "[%eval #3]"},
      {CMoveScore::Mate(2, false), "[%eval #-2]"}, {CMoveScore::Mate(0, false), "[%eval #-0]"},
  };
  for (const ScoreCase& c : cases) {
    EXPECT_EQ(ScoreComment(c.score), c.text);
    const std::optional<CMoveScore> read = ScoreInComment(c.text);
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_EQ(*read, c.score) << c.text;
  }
}

TEST(MoveScore, ReadFromOtherWritersAndAmongWords) {
  const ScoreCase cases[] = {
      {CMoveScore::Pawns(350), "[%eval 3.5]"},
      {CMoveScore::Pawns(-200), "[%eval -2]"},
      {CMoveScore::Pawns(12), "good move [%eval +0.12] here"},
      {CMoveScore::Pawns(40), "[%eval  0.40 ] [%clk 0:01:00]"},
      {CMoveScore::Mate(4, true), "[%eval #+4]"},
  };
  for (const ScoreCase& c : cases) {
    const std::optional<CMoveScore> read = ScoreInComment(c.text);
    ASSERT_TRUE(read.has_value()) << c.text;
    EXPECT_EQ(*read, c.score) << c.text;
  }
}

TEST(MoveScore, DamagedScoresAreNone) {
  for (const char* text : {"", "no score", "[%eval]", "[%eval x]", "[%eval 0.3.5]", "[%eval 0.355]",
                           "[%eval #]", "[%eval #2.5]", "[%eval 0.35", "[%eval 99999999999]", "[%eval .5]"}) {
    EXPECT_FALSE(ScoreInComment(text).has_value()) << text;
  }
}

TEST(MoveScore, ReplacesOnlyTheScoreInAComment) {
  EXPECT_EQ(WithScore("", CMoveScore::Pawns(35)), "[%eval 0.35]");
  EXPECT_EQ(WithScore("a fine move", CMoveScore::Pawns(35)), "[%eval 0.35] a fine move");
  EXPECT_EQ(WithScore("sharp [%eval -1.00] line", CMoveScore::Mate(2, true)), "sharp [%eval #2] line");
}

TEST(MoveScore, ClippedForTheGraph) {
  EXPECT_DOUBLE_EQ(CMoveScore::Pawns(35).ClippedPawns(), 0.35);
  EXPECT_DOUBLE_EQ(CMoveScore::Pawns(-2500).ClippedPawns(), -kScoreClip);
  EXPECT_DOUBLE_EQ(CMoveScore::Mate(7, true).ClippedPawns(), kScoreClip);
  EXPECT_DOUBLE_EQ(CMoveScore::Mate(0, false).ClippedPawns(), -kScoreClip);
}

TEST(MoveScore, MarksByTheLossOfTheMoversOwnScore) {
  struct Case {
    int before;
    int after;
    bool red;
    MoveMark mark;
  };
  const Case cases[] = {
      {0, -49, true, MoveMark::kNone},       {0, -50, true, MoveMark::kInaccuracy},
      {0, -99, true, MoveMark::kInaccuracy}, {0, -100, true, MoveMark::kMistake},
      {30, -170, true, MoveMark::kBlunder},  {0, 300, true, MoveMark::kNone},
      {0, 50, false, MoveMark::kInaccuracy}, {-100, 150, false, MoveMark::kBlunder},
      {0, -400, false, MoveMark::kNone},     {1500, 1100, true, MoveMark::kNone},  // both beyond the clip
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MarkOfMove(CMoveScore::Pawns(c.before), CMoveScore::Pawns(c.after), c.red), c.mark)
        << c.before << " -> " << c.after << (c.red ? " RED" : " BLACK");
  }
  // A mate let slip to an even game is a blunder; a longer mate instead of a shorter one is not.
  EXPECT_EQ(MarkOfMove(CMoveScore::Mate(3, true), CMoveScore::Pawns(0), true), MoveMark::kBlunder);
  EXPECT_EQ(MarkOfMove(CMoveScore::Mate(3, true), CMoveScore::Mate(5, true), true), MoveMark::kNone);
  EXPECT_EQ(MarkOfMove(CMoveScore::Pawns(0), CMoveScore::Mate(2, true), false), MoveMark::kBlunder);
  EXPECT_STREQ(MarkText(MoveMark::kInaccuracy), "?!");
  EXPECT_STREQ(MarkText(MoveMark::kMistake), "?");
  EXPECT_STREQ(MarkText(MoveMark::kBlunder), "??");
}

TEST(MoveScore, ScoresRoundTripThroughPgn) {
  CGameRecord record;
  ASSERT_TRUE(ReadGameText("1. h2e2 h9g7 2. e2e6 g7e6", &record));
  ASSERT_EQ(record.moves.size(), 4u);
  const std::vector<CMoveScore> scores = {CMoveScore::Pawns(4), CMoveScore::Pawns(-14),
                                          CMoveScore::Pawns(-420), CMoveScore::Mate(9, false)};
  record.comment = ScoreComment(CMoveScore::Pawns(20));
  for (size_t i = 0; i < scores.size(); ++i) record.moves[i].comment = ScoreComment(scores[i]);
  record.moves[1].comment = WithScore("the usual reply", scores[1]);
  for (Notation notation : {Notation::CHINESE, Notation::WXF, Notation::ICCS}) {
    std::string pgn;
    ASSERT_TRUE(WritePgn(record, notation, &pgn));
    std::vector<CGameRecord> games;
    ASSERT_TRUE(ReadPgn(pgn, &games)) << pgn;
    ASSERT_EQ(games.size(), 1u);
    ASSERT_EQ(games[0].moves.size(), scores.size());
    EXPECT_EQ(ScoreInComment(games[0].comment), CMoveScore::Pawns(20));
    for (size_t i = 0; i < scores.size(); ++i)
      EXPECT_EQ(ScoreInComment(games[0].moves[i].comment), scores[i]) << pgn;
    EXPECT_EQ(games[0].moves[1].comment, "[%eval -0.14] the usual reply");
  }
}

}  // namespace
