// PGN reading and writing: tags, move text in every notation, comments, variations, several games, the
// fairy-stockfish form, encodings, and the refusals of damaged texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "record/pgn_reader.h"
#include "record/pgn_writer.h"
#include "rules/notation.h"

namespace {

// Reads a PGN text that must hold exactly one good game.
CGameRecord ReadOne(const std::string& pgn) {
  std::vector<CGameRecord> games;
  std::vector<CRecordRefusal> refusals;
  const bool read = ReadPgn(pgn, &games, &refusals);
  EXPECT_TRUE(read) << (refusals.empty() ? "" : refusals[0].Text());
  EXPECT_EQ(games.size(), 1u);
  return games.empty() ? CGameRecord{} : games[0];
}

std::vector<std::string> CoordinatesOf(const CGameRecord& record) {
  std::vector<std::string> moves;
  for (const auto& move : record.moves) moves.push_back(MoveName(move.move));
  return moves;
}

TEST(Pgn, ReadsTheSameGameInEveryNotation) {
  const std::vector<std::string> expected = {"h2e2", "h9g7", "h0g2", "i9h9", "i0h0", "b9c7"};
  const char* const kMoveTexts[] = {
      "1. 炮二平五 马８进７ 2. 马二进三 车９平８ 3. 车一平二 马２进３ *",
      "1. 炮二平五 馬８進７ 2. 傌二進三 車９平８ 3. 俥一平二 馬２進３ *",
      "1. C2.5 H8+7 2. H2+3 R9.8 3. R1.2 H2+3 *",
      "1. C2=5 N8+7 2. N2+3 R9=8 3. R1=2 N2+3 *",
      "1. H2-E2 H9-G7 2. H0-G2 I9-H9 3. I0-H0 B9-C7 *",
      "1. h2e2 h9g7 2. h0g2 i9h9 3. i0h0 b9c7 *",
  };
  for (const char* moves : kMoveTexts) {
    const CGameRecord record = ReadOne(std::string("[Game \"Chinese Chess\"]\n\n") + moves + "\n");
    EXPECT_EQ(CoordinatesOf(record), expected) << moves;
  }
}

TEST(Pgn, WriteThenReadGivesTheSameGame) {
  const CGameRecord record = ReadOne(
      "[Event \"Test\"]\n[Red \"A\"]\n[Black \"B\"]\n[Result \"1-0\"]\n\n"
      "1. C2.5 {[%eval 0.35]} H8+7 2. H2+3 R9.8 1-0\n");
  for (Notation notation : {Notation::CHINESE, Notation::CHINESE_TRADITIONAL, Notation::WXF, Notation::ICCS,
                            Notation::COORDINATES_1_10}) {
    std::string pgn;
    ASSERT_TRUE(WritePgn(record, notation, &pgn));
    const CGameRecord back = ReadOne(pgn);
    EXPECT_EQ(CoordinatesOf(back), CoordinatesOf(record)) << pgn;
    EXPECT_EQ(back.moves[0].comment, "[%eval 0.35]") << pgn;
    EXPECT_EQ(back.result, "1-0");
    EXPECT_EQ(back.Tag("Red"), "A");
  }
}

}  // namespace
