// The shipped book, res/BOOK.DAT: every line is a legal game from the start, and the book answers the
// openings it names.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "book/opening_book.h"
#include "rules/game.h"

namespace {

const std::string kShippedBook = std::string(NARDU_SOURCE_DIR) + "/res/BOOK.DAT";

// A move as the book writes it: two squares, each a file letter A to I and a rank digit.
bool IsMoveWord(const std::string& word) {
  if (word.size() != 4) return false;
  for (size_t i = 0; i < 4; i += 2) {
    if (word[i] < 'A' || word[i] > 'I' || word[i + 1] < '0' || word[i + 1] > '9') return false;
  }
  return true;
}

// Reads the shipped book with the program's own reader.
class ShippedBook : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBookFile(kShippedBook);
    ASSERT_TRUE(LoadBook()) << kShippedBook;
  }
  void TearDown() override { SetBookFile(""); }
};

// Each text line with moves is stored whole: no line lost a move to a mistyped square.
TEST_F(ShippedBook, EveryWrittenMoveIsStored) {
  std::ifstream file(kShippedBook);
  std::string text;
  size_t index = 0;
  int number = 0;
  while (std::getline(file, text)) {
    ++number;
    std::istringstream words(text.substr(0, text.find(';')));
    std::string word;
    size_t moves = 0;
    while (words >> word) {
      EXPECT_TRUE(IsMoveWord(word)) << "line " << number << ": " << word;
      ++moves;
    }
    if (moves == 0) continue;
    EXPECT_GE(moves, 16u) << "line " << number;
    EXPECT_LE(moves, 24u) << "line " << number;
    EXPECT_EQ(moves % 2, 0u) << "line " << number << " ends with RED's move";
    ASSERT_LT(index, g_openingBook.size()) << "line " << number;
    EXPECT_EQ(g_openingBook[index].size(), 2 * moves) << "line " << number;
    ++index;
  }
  EXPECT_EQ(index, g_openingBook.size());
}

TEST_F(ShippedBook, EveryLineIsALegalGame) {
  for (size_t index = 0; index < g_openingBook.size(); ++index) {
    const std::string& line = g_openingBook[index];
    CGame game;
    game.NewGame();
    for (size_t i = 0; i + 1 < line.size(); i += 2) {
      const auto from = static_cast<int16_t>(static_cast<uint8_t>(line[i]));
      const auto to = static_cast<int16_t>(static_cast<uint8_t>(line[i + 1]));
      const TurnResult result = game.PlayTurn(from, to, GAME_HUMAN_TURN);
      ASSERT_NE(result, TURN_ILLEGAL) << "book line " << index + 1 << ", move " << i / 2 + 1;
      ASSERT_NE(result, TURN_KING_TAKEN) << "book line " << index + 1 << " takes a king";
      ASSERT_NE(result, TURN_NO_REPLY) << "book line " << index + 1 << " ends the game";
    }
  }
}

// The computer, as BLACK, answers each named first move of RED and its mirror image from the book, and
// the answer is a legal move.
TEST_F(ShippedBook, AnswersTheNamedOpenings) {
  struct Case {
    Move first;
    const char* name;
  };
  const Case cases[] = {
      {{70, 67}, "central cannon H2E2"},
      {{64, 67}, "central cannon B2E2"},
      {{87, 67}, "elephant G0E2"},
      {{83, 67}, "elephant C0E2"},
      {{56, 47}, "pawn C3C4"},
      {{60, 51}, "pawn G3G4"},
      {{88, 69}, "horse H0G2"},
      {{82, 65}, "horse B0C2"},
      {{70, 71}, "edge cannon H2I2"},
      {{64, 63}, "edge cannon B2A2"},
      {{70, 66}, "cross-palace cannon H2D2"},
      {{64, 68}, "cross-palace cannon B2F2"},
      {{70, 68}, "advisor-corner cannon H2F2"},
      {{64, 66}, "advisor-corner cannon B2D2"},
      {{86, 76}, "advisor F0E1"},
      {{84, 76}, "advisor D0E1"},
      {{58, 49}, "central pawn E3E4"},
      {{88, 71}, "edge horse H0I2"},
      {{82, 63}, "edge horse B0A2"},
  };
  for (const Case& c : cases) {
    CGame game;
    game.NewGame();
    ASSERT_NE(game.PlayTurn(c.first.from, c.first.to, GAME_COMPUTER_TURN), TURN_ILLEGAL) << c.name;
    game.LoadSearchBoard();
    ASSERT_TRUE(game.ProbeBook()) << c.name;
    EXPECT_EQ(game.CanPlayMove(game.m_bestMove.from, game.m_bestMove.to), 1) << c.name;
  }
}

// A game that plays RED's moves of the book's first line gets every BLACK move of that line from the book,
// and once the line has ended the computer is out of the book.
TEST_F(ShippedBook, FollowsItsFirstLineToTheEnd) {
  const std::string& line = g_openingBook.front();
  CGame game;
  game.NewGame();
  for (size_t i = 0; i + 1 < line.size(); i += 2) {
    const Move move{static_cast<int16_t>(static_cast<uint8_t>(line[i])),
                    static_cast<int16_t>(static_cast<uint8_t>(line[i + 1]))};
    if (i % 4 == 2) {
      game.LoadSearchBoard();
      ASSERT_TRUE(game.ProbeBook()) << "move " << i / 2 + 1;
      EXPECT_EQ(game.m_bestMove, move) << "move " << i / 2 + 1;
    }
    ASSERT_EQ(game.PlayTurn(move.from, move.to, GAME_HUMAN_TURN), TURN_PLAYED) << "move " << i / 2 + 1;
  }
  // RED's first legal move, whatever it is, leaves the line.
  for (int16_t from = 0; from < 90 && game.GetMoveCount() * 2 == static_cast<int>(line.size()); ++from) {
    for (int16_t to = 0; to < 90; ++to) {
      if (game.PlayTurn(from, to, GAME_COMPUTER_TURN) != TURN_ILLEGAL) break;
    }
  }
  ASSERT_EQ(game.GetMoveCount() * 2, static_cast<int>(line.size()) + 2);
  game.LoadSearchBoard();
  EXPECT_FALSE(game.ProbeBook());
}

}  // namespace
