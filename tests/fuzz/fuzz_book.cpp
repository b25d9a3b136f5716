// Fuzzes the BOOK.DAT reader and the lookup: the input is the whole book file. Every stored byte is a
// square, and book-guided games from the start position get only legal moves, with the four game lines
// in step after every move and back in step after take-backs.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_common.h"

namespace {

// The four game lines are the game's moves in each symmetry, two bytes a move; without a book they are
// not kept.
void CheckLinesInStep(CGame& game) {
  const std::string& identity = game.m_bookLines[SYM_IDENTITY];
  FUZZ_CHECK(identity.size() == (g_bookLoaded ? 2 * static_cast<size_t>(game.m_moveCount) : 0));
  for (int16_t symmetry = SYM_MIRROR_LR; symmetry <= SYM_ROTATE_180; ++symmetry) {
    const std::string& line = game.m_bookLines[symmetry];
    FUZZ_CHECK(line.size() == identity.size());
    for (size_t i = 0; i < line.size(); ++i) {
      const int16_t square = static_cast<uint8_t>(identity[i]);
      FUZZ_CHECK(static_cast<uint8_t>(line[i]) == game.TransformSquare(square, symmetry));
    }
  }
}

// Asks the book; a proposed move is a legal move of the side to move. Returns it, or no move.
Move AskBook(CGame& game) {
  const Move lookedUp = game.LookupBookMove();
  FUZZ_CHECK(lookedUp == kNoMove || (IsSquareValue(lookedUp.from) && IsSquareValue(lookedUp.to)));
  game.LoadSearchBoard();
  if (!game.ProbeBook()) return kNoMove;
  FUZZ_CHECK(game.m_bestMove == lookedUp);
  return game.m_bestMove;  // Play checks that it is legal
}

void Play(CGame& game, Move move) {
  FUZZ_CHECK(game.PlayTurn(move.from, move.to, GAME_HUMAN_TURN) != TURN_ILLEGAL);
  CheckLinesInStep(game);
}

// Opens with the first move of the book line (as written or mirrored) when it is a legal first move,
// else with the central cannon, then follows the book as long as it answers.
void PlayBookGame(CGame& game, const std::string& line, bool takeBackOnTheWay) {
  game.NewGame();
  AskBook(game);
  Move first{70, 67};
  for (int16_t symmetry : {SYM_IDENTITY, SYM_MIRROR_LR}) {
    if (line.size() < 2) break;
    const Move candidate{game.TransformSquare(static_cast<uint8_t>(line[0]), symmetry),
                         game.TransformSquare(static_cast<uint8_t>(line[1]), symmetry)};
    if (game.CanPlayMove(candidate.from, candidate.to)) {
      first = candidate;
      break;
    }
  }
  Play(game, first);
  for (int ply = 1; ply < 80; ++ply) {
    const Move move = AskBook(game);
    if (move == kNoMove) break;
    Play(game, move);
    if (takeBackOnTheWay && ply == 5) {
      // Taken-back moves leave the lines longer than the game: the book is silent until a move is played,
      // and playing the same moves again gives the same lines.
      const std::string lines[4] = {game.m_bookLines[0], game.m_bookLines[1], game.m_bookLines[2],
                                    game.m_bookLines[3]};
      Move undone[2];
      for (Move& taken : undone) FUZZ_CHECK(game.TakeBack(taken.from, taken.to) == 1);
      FUZZ_CHECK(game.LookupBookMove() == kNoMove);
      Play(game, undone[1]);
      Play(game, undone[0]);
      for (int k = 0; k < 4; ++k) FUZZ_CHECK(game.m_bookLines[k] == lines[k]);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  UseBookText("book", data, size);
  const bool loaded = LoadBook();
  FUZZ_CHECK(loaded == g_bookLoaded && loaded == !g_openingBook.empty());
  for (const std::string& line : g_openingBook) {
    FUZZ_CHECK(!line.empty());
    for (char byte : line) FUZZ_CHECK(IsSquareValue(static_cast<uint8_t>(byte)));
  }
  // Read once per run: asking again reads nothing new.
  const size_t lines = g_openingBook.size();
  FUZZ_CHECK(LoadBook() == loaded && g_openingBook.size() == lines);

  static CGame* game = new CGame;
  const size_t games = std::min<size_t>(lines, 4);
  for (size_t g = 0; g < games; ++g) PlayBookGame(*game, g_openingBook[g], g % 2 == 1);
  if (games == 0) PlayBookGame(*game, "", false);
  return 0;
}
