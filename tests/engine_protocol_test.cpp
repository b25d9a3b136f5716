// The engine program as UCI clients use it, through pipes: every go answered once, the search stopped by
// stop and by quit while the command loop still reads, the clocks and limits, the book and the variant
// options.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/game.h"
#include "rules/notation.h"
#include "tests/engine_process.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// RED's central cannon and BLACK's knight: out of the book once OwnBook is off, and a real middle game.
constexpr const char* kSetUp = "setoption name OwnBook value false";
constexpr const char* kOpening = "position startpos moves h2e2 h9g7";
constexpr const char* kSlowMiddleGame = "4kabn1/3na4/b3c4/2p1p1p2/8P/3RP1c2/C1P2r2C/2N1B1N2/1r2A4/2B1KA1R1 w";

int64_t MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// The value after a word of an info line ("nodes", "time", "depth"), -1 when it has none.
int64_t InfoValue(const std::string& line, const std::string& word) {
  std::istringstream words(line);
  std::string current;
  while (words >> current) {
    if (current == word && words >> current) return std::stoll(current);
  }
  return -1;
}

std::string MoveOf(const std::string& bestmove) {
  return bestmove.size() > 9 ? bestmove.substr(9) : "";
}

// The first move of the line of the last info line that has one.
std::string LastPv(const CEngineProcess& engine) {
  std::string pv;
  for (const std::string& line : engine.Transcript()) {
    const size_t at = line.find(" pv ");
    if (line.rfind("info depth ", 0) == 0 && at != std::string::npos) {
      std::istringstream moves(line.substr(at + 4));
      moves >> pv;
    }
  }
  return pv;
}

// Whether the move is legal for the side to move after the moves from the start.
bool IsLegalAfter(const std::vector<std::string>& moves, const std::string& name) {
  auto game = NewGameObject();
  for (const std::string& played : moves) {
    Move move;
    if (!ParseMove(played, &move)) return false;
    game->PlayMove(move.from, move.to);
    game->SwapSides();
  }
  Move move;
  return ParseMove(name, &move) && game->CanPlayMove(move.from, move.to) == 1;
}

TEST(EngineProtocol, EveryGoIsAnsweredWithOneBestmove) {
  struct Case {
    const char* go;
    const char* note;  // an info string the engine writes about the command, or null
  };
  const Case cases[] = {
      {"go depth 99", "info string depth 99 is held to 64, the deepest the search takes"},
      {"go depth 3 searchmoves h2e2 b2e2", nullptr},
      {"go quickly", "info string error: go does not know 'quickly'; skipped"},
      {"go depth four", "info string error: go depth takes a number from 1 to 64, not 'four'; skipped"},
      {"go depth", "info string error: go depth needs a number from 1 to 64; skipped"},
      {"go movetime soon", "info string error: go movetime takes a number of milliseconds, not 'soon'"},
      {"go nodes 0", "info string error: go nodes takes a positive number, not '0'; skipped"},
      {"go mate 3", "info string error: go mate is not supported"},
      {"go wtime -300 btime -300", nullptr},
      {"go searchmoves", "info string error: searchmoves names no move; every move is searched"},
      {"go infinite depth 99999999999", "info string depth 99999999999 is held to 64"},
  };
  for (const Case& c : cases) {
    CEngineProcess engine;
    ASSERT_TRUE(engine.Started());
    engine.Send(kSetUp);
    engine.Send("position startpos");
    engine.Send(c.go);
    engine.Send("isready");
    ASSERT_NE(engine.WaitFor("readyok"), "") << c.go << "\n" << engine.TranscriptText();
    engine.Send("stop");
    // A go that ends by itself may have answered before readyok.
    std::string best = engine.Find("bestmove ");
    if (best.empty()) best = engine.WaitFor("bestmove ");
    ASSERT_NE(best, "") << c.go << "\n" << engine.TranscriptText();
    EXPECT_TRUE(IsLegalAfter({}, MoveOf(best))) << c.go << ": " << best;
    if (c.note) {
      EXPECT_NE(engine.TranscriptText().find(c.note), std::string::npos) << c.go << "\n"
                                                                         << engine.TranscriptText();
    }
    engine.Send("isready");
    ASSERT_NE(engine.WaitFor("readyok"), "") << c.go;
    EXPECT_EQ(engine.Count("bestmove "), 1) << c.go << "\n" << engine.TranscriptText();
    engine.Send("quit");
    EXPECT_EQ(engine.WaitForExit(), 0) << c.go;
  }
}

TEST(EngineProtocol, SearchmovesLimitTheRootToTheLegalOnes) {
  // The last info line and the move of a fresh engine's depth-2 search of the opening.
  auto searchOpening = [](const std::string& go) {
    CEngineProcess engine;
    engine.Send(kSetUp);
    engine.Send(kOpening);
    engine.Send(go);
    const std::string best = MoveOf(engine.WaitFor("bestmove "));
    std::string lastInfo;
    for (const std::string& line : engine.Transcript()) {
      if (line.rfind("info depth ", 0) == 0) lastInfo = line;
    }
    engine.Send("quit");
    return std::make_pair(best, lastInfo);
  };
  const auto [wholeBest, wholeInfo] = searchOpening("go depth 2");
  ASSERT_NE(wholeInfo, "");

  struct Case {
    const char* moves;
    std::set<std::string> allowed;  // empty: the whole root, as without searchmoves
    const char* why;
  };
  const Case cases[] = {
      {"h0g2", {"h0g2"}, "one move"},
      {"b0c2 h0g2 a3a4", {"b0c2", "h0g2", "a3a4"}, "three moves"},
      {"a0a4 h0g2", {"h0g2"}, "the rook cannot pass its own pawn on a3: left out"},
      {"e0e2", {}, "no legal move named: the whole root"},
  };
  for (const Case& c : cases) {
    const auto [best, lastInfo] = searchOpening(std::string("go depth 2 searchmoves ") + c.moves);
    EXPECT_TRUE(IsLegalAfter({"h2e2", "h9g7"}, best)) << c.why << ": " << best;
    if (c.allowed.empty()) {
      // The same search move for move: the same nodes, score and move.
      EXPECT_EQ(best, wholeBest) << c.why;
      EXPECT_EQ(lastInfo.substr(0, lastInfo.find(" nps ")), wholeInfo.substr(0, wholeInfo.find(" nps ")))
          << c.why;
    } else {
      EXPECT_TRUE(c.allowed.count(best)) << c.why << ": " << best;
    }
  }
}

TEST(EngineProtocol, StopEndsAnInfiniteSearchWhileIsreadyIsAnsweredAtOnce) {
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send(kOpening);
  engine.Send("go infinite");
  // The program's own depth is passed and the search goes on.
  ASSERT_NE(engine.WaitFor("info depth 4 "), "") << engine.TranscriptText();
  engine.Send("isready");
  ASSERT_NE(engine.WaitFor("readyok"), "") << engine.TranscriptText();
  engine.ReadFor(300);
  EXPECT_EQ(engine.Count("bestmove "), 0) << "no answer before stop\n" << engine.TranscriptText();
  engine.Send("stop");
  const std::string best = engine.WaitFor("bestmove ");
  ASSERT_NE(best, "") << engine.TranscriptText();
  // The move is that of the last finished iteration.
  EXPECT_EQ(MoveOf(best), LastPv(engine)) << engine.TranscriptText();
  engine.Send("quit");
  EXPECT_EQ(engine.WaitForExit(), 0);
}

// Depth 30 of the opening takes hours: a search that stops when told never reaches it.
TEST(EngineProtocol, StopEndsADeepSearch) {
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send(kOpening);
  engine.Send("go depth 30");
  ASSERT_NE(engine.WaitFor("info depth 4 "), "") << engine.TranscriptText();
  engine.Send("isready");
  ASSERT_NE(engine.WaitFor("readyok"), "") << engine.TranscriptText();
  EXPECT_EQ(engine.Count("bestmove "), 0);
  engine.Send("stop");
  const std::string best = engine.WaitFor("bestmove ");
  ASSERT_NE(best, "") << engine.TranscriptText();
  EXPECT_EQ(MoveOf(best), LastPv(engine)) << engine.TranscriptText();
  EXPECT_EQ(engine.Count("info depth 30 "), 0) << engine.TranscriptText();
  engine.Send("quit");
  EXPECT_EQ(engine.WaitForExit(), 0);
}

// Clients send stop and the next command together; the search is then stopped already and no error is
// due.
TEST(EngineProtocol, ACommandRightAfterStopFindsTheSearchStopped) {
  struct Case {
    const char* go;
    const char* next;
    int bestmoves;
  };
  const Case cases[] = {
      {"go infinite", "position startpos moves h2e2", 1},
      {"go ponder", "position startpos moves h2e2", 1},
      {"go ponder", "go depth 1", 2},
  };
  for (const Case& c : cases) {
    CEngineProcess engine;
    engine.Send(kSetUp);
    engine.Send(kOpening);
    engine.Send(c.go);
    ASSERT_NE(engine.WaitFor("info depth 1 "), "") << c.go << "\n" << engine.TranscriptText();
    engine.Send(std::string("stop\n") + c.next);
    // d waits for a search with an end, and for the stopped one.
    engine.Send("d");
    ASSERT_NE(engine.WaitFor("Moves played: "), "") << c.go << "\n" << engine.TranscriptText();
    EXPECT_EQ(engine.TranscriptText().find("error"), std::string::npos) << c.go << "\n"
                                                                        << engine.TranscriptText();
    EXPECT_EQ(engine.Count("bestmove "), c.bestmoves) << c.go << "\n" << engine.TranscriptText();
    engine.Send("quit");
    EXPECT_EQ(engine.WaitForExit(), 0) << c.go;
  }
}

// The client has gone: a search of minutes is not run to its end for nobody.
TEST(EngineProtocol, TheEndOfTheInputStopsTheSearch) {
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send(kOpening);
  engine.Send("go depth 8");
  ASSERT_NE(engine.WaitFor("info depth 1 "), "") << engine.TranscriptText();
  EXPECT_EQ(engine.CloseAndWait(), 0) << engine.TranscriptText();
  EXPECT_EQ(engine.Count("bestmove "), 1) << engine.TranscriptText();
  EXPECT_EQ(engine.Count("info depth 30 "), 0) << engine.TranscriptText();
  EXPECT_EQ(engine.Count("info string error: end of input without quit"), 1) << engine.TranscriptText();
}

TEST(EngineProtocol, AnEndlessSearchWithoutAMoveAnswersNoneOnlyAfterStop) {
  CEngineProcess engine;
  // BLACK is mated: the rook on a9 checks along the back rank, the one on a8 holds the second rank.
  engine.Send("position fen R2k5/R8/9/9/9/9/9/9/9/4K4 b");
  engine.Send("go infinite");
  engine.Send("isready");
  ASSERT_NE(engine.WaitFor("readyok"), "");
  engine.ReadFor(200);
  EXPECT_EQ(engine.Count("bestmove "), 0) << engine.TranscriptText();
  engine.Send("stop");
  EXPECT_EQ(engine.WaitFor("bestmove "), "bestmove (none)");
  engine.Send("quit");
}

TEST(EngineProtocol, PonderhitTurnsPonderingIntoATimedSearch) {
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send(kOpening);
  engine.Send("go ponder movetime 300");
  ASSERT_NE(engine.WaitFor("info depth 4 "), "") << "pondering is not held to the move time";
  engine.ReadFor(300);
  EXPECT_EQ(engine.Count("bestmove "), 0) << "no answer before ponderhit\n" << engine.TranscriptText();
  engine.Send("ponderhit");
  const std::string best = engine.WaitFor("bestmove ");
  EXPECT_TRUE(IsLegalAfter({"h2e2", "h9g7"}, MoveOf(best))) << engine.TranscriptText();
  engine.Send("quit");
  EXPECT_EQ(engine.WaitForExit(), 0);
}

// After ponderhit a node limit cuts the running iteration: depth 6 of the opening makes millions of moves
// in the Classic search.
TEST(EngineProtocol, PonderhitStartsTheNodeLimit) {
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send("setoption name Style value Classic");
  engine.Send(kOpening);
  engine.Send("go ponder nodes 30000");
  ASSERT_NE(engine.WaitFor("info depth 5 "), "") << "pondering is not held to the node limit";
  engine.Send("ponderhit");
  const std::string best = engine.WaitFor("bestmove ");
  ASSERT_NE(best, "") << engine.TranscriptText();
  EXPECT_EQ(engine.Count("info depth 6 "), 0) << engine.TranscriptText();
  EXPECT_EQ(MoveOf(best), LastPv(engine)) << engine.TranscriptText();
  engine.Send("quit");
  EXPECT_EQ(engine.WaitForExit(), 0);
}

TEST(EngineProtocol, QuitDuringASearchEndsTheProgram) {
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send(kOpening);
  engine.Send("go infinite");
  ASSERT_NE(engine.WaitFor("info depth 1 "), "");
  engine.Send("quit");
  EXPECT_EQ(engine.WaitForExit(), 0) << engine.TranscriptText();
}

TEST(EngineProtocol, ACommandDuringASearchIsCarriedOutAfterIt) {
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send(kOpening);
  // A search with an end is waited for; one that waits for stop is stopped, with an error line.
  engine.Send("go depth 2");
  engine.Send("position startpos moves b2e2");
  engine.Send("go infinite");
  engine.Send("position startpos moves c3c4");
  engine.Send("d");
  ASSERT_NE(engine.WaitFor("Moves played: "), "") << engine.TranscriptText();
  const std::string text = engine.TranscriptText();
  EXPECT_EQ(engine.Count("bestmove "), 2) << text;
  // The depth-2 search ran to its end before its answer; the infinite one may reach depth 2 too before the
  // position stops it, so only the order before the first bestmove is certain.
  const size_t firstAnswer = text.find("bestmove ");
  EXPECT_LT(text.find("info depth 2 "), firstAnswer) << "the depth-2 search ran to its end\n" << text;
  EXPECT_NE(text.find("info string error: position while the search waits for stop; the search is stopped "
                      "first"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Fen: rnbakabnr/9/1c5c1/p1p1p1p1p/9/2P6/P3P1P1P/1C5C1/9/RNBAKABNR b"),
            std::string::npos)
      << text;
  engine.Send("quit");
}

TEST(EngineProtocol, MovetimeAndTheClocksAreKept) {
  struct Case {
    const char* go;
    int64_t limitMs;  // the answer must come before this; the engine keeps a margin within it
    // The deepest iteration must reach at least this: RED's long clock lets the search deepen to 5 here
    // (3 even under the sanitizers), where BLACK's short one would stop it after 2.
    int minDepth;
  };
  const Case cases[] = {
      {"go wtime 60 btime 60", 60, 1},
      {"go movetime 400", 400, 1},
      {"go wtime 1500 btime 1500", 1500, 1},
      {"go wtime 60000 btime 500 winc 0 binc 0 movestogo 20", 60000, 3},  // RED to move: RED's clock counts
      {"go wtime 500 btime 60000 movestogo 20", 500, 1},                  // and not BLACK's
      {"go wtime 900 btime 900 winc 100 binc 100 movestogo 1", 900, 1},
  };
  for (const Case& c : cases) {
    CEngineProcess engine;
    engine.Send(kSetUp);
    // A middle game whose depth-4 search takes far longer than a short clock allows.
    engine.Send("position fen " + std::string(kSlowMiddleGame));
    engine.Send("isready");
    ASSERT_NE(engine.WaitFor("readyok"), "");
    const Clock::time_point sent = Clock::now();
    engine.Send(c.go);
    const std::string best = engine.WaitFor("bestmove ");
    const int64_t took = MillisecondsSince(sent);
    ASSERT_NE(best, "") << c.go;
    Move move;
    ASSERT_TRUE(ParseMove(MoveOf(best), &move)) << c.go << ": " << best;
    EXPECT_EQ(GameFromFen(kSlowMiddleGame)->CanPlayMove(move.from, move.to), 1) << c.go << ": " << best;
    // The engine's own account stays inside the limit less its margin; the time seen from here adds the
    // pipes and a loaded machine, and gets a generous bound.
    int64_t deepest = 0;
    for (const std::string& line : engine.Transcript()) {
      if (line.rfind("info depth ", 0) == 0) {
        EXPECT_LE(InfoValue(line, "time"), c.limitMs) << c.go << ": " << line;
        deepest = std::max(deepest, InfoValue(line, "depth"));
      }
    }
    EXPECT_GE(deepest, c.minDepth) << c.go << "\n" << engine.TranscriptText();
    EXPECT_LT(took, c.limitMs + 3000) << c.go;
    engine.Send("quit");
  }
}

TEST(EngineProtocol, NodesLimitTheSearch) {
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send(kOpening);
  engine.Send("go nodes 30000");
  ASSERT_NE(engine.WaitFor("bestmove "), "");
  int deepest = 0;
  for (const std::string& line : engine.Transcript()) {
    if (line.rfind("info depth ", 0) != 0) continue;
    deepest = static_cast<int>(InfoValue(line, "depth"));
    // The first iteration always finishes; every later one stays within the limit.
    if (deepest > 1) {
      EXPECT_LE(InfoValue(line, "nodes"), 30000) << line;
    }
  }
  EXPECT_GE(deepest, 1) << engine.TranscriptText();
  engine.Send("quit");
}

TEST(EngineProtocol, AMoveTheRepetitionRuleBarsIsPlayedWhenTheClientSendsIt) {
  // BLACK's rook goes back to a9 and closes the cycle: NARDU's rule would not let it choose that move,
  // but the client's game has played it, and RED is to move.
  const std::vector<std::string> moves = {"i0i1", "a9a8", "i1i0", "a8a9"};
  CEngineProcess engine;
  engine.Send(kSetUp);
  engine.Send("position startpos moves i0i1 a9a8 i1i0 a8a9");
  engine.Send("d");
  ASSERT_NE(engine.WaitFor("Moves played: "), "") << engine.TranscriptText();
  engine.Send("go depth 2");
  const std::string best = engine.WaitFor("bestmove ");
  EXPECT_EQ(engine.TranscriptText().find("error"), std::string::npos) << engine.TranscriptText();
  EXPECT_EQ(engine.Count("Moves played: 4"), 1) << engine.TranscriptText();
  EXPECT_EQ(engine.Count("Side to move: red"), 1) << engine.TranscriptText();
  EXPECT_TRUE(IsLegalAfter(moves, MoveOf(best))) << "a RED move: " << best;
  engine.Send("quit");
}

TEST(EngineProtocol, TheBookFileDefaultSentBackKeepsTheBookFromAnotherFolder) {
  const fs::path folder = fs::temp_directory_path() / ("nardu_protocol_" + std::to_string(getpid()));
  fs::create_directories(folder);
  {
    CEngineProcess engine(folder.string());
    // The working folder has no BOOK.DAT; the one in the program's data folder is found, as at start.
    engine.Send("setoption name BookFile value BOOK.DAT");
    engine.Send("setoption name BookFile value");
    engine.Send("quit");
    EXPECT_EQ(engine.WaitForExit(), 0);
    const std::string text = engine.TranscriptText();
    EXPECT_EQ(text.find("error"), std::string::npos) << text;
    EXPECT_EQ(engine.Count("info string book BOOK.DAT: "), 2) << text;
  }
  std::error_code error;
  fs::remove_all(folder, error);
}

TEST(EngineProtocol, TheVariantIsXiangqi) {
  CEngineProcess engine;
  engine.Send("uci");
  ASSERT_NE(engine.WaitFor("uciok"), "");
  EXPECT_EQ(engine.Count("option name UCI_Variant type combo default xiangqi var xiangqi"), 1)
      << engine.TranscriptText();
  engine.Send("setoption name UCI_Variant value xiangqi");
  engine.Send("setoption name UCI_Variant value chess");
  engine.Send("isready");
  ASSERT_NE(engine.WaitFor("readyok"), "");
  const std::vector<std::string>& lines = engine.Transcript();
  ASSERT_GE(lines.size(), 3u);
  // xiangqi is taken without a word; chess is refused.
  EXPECT_EQ(lines[lines.size() - 2], "info string error: UCI_Variant takes only xiangqi, not 'chess'");
  EXPECT_EQ(lines[lines.size() - 3], "uciok");
  engine.Send("quit");
}

}  // namespace
