// The go command: its words in either dialect, and what the engine works out from them for one search.
// One GoLimits goes from the parsed command to the search thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/coordinates.h"
#include "rules/game.h"

// The protocol the client speaks: UCI, or UCCI from the moment its first command is ucci.
enum class Dialect { UCI, UCCI };

// The searches a client can choose with the Style option: the Modern search, or the program's own.
enum class SearchStyle { MODERN, CLASSIC };

// The depths that go perft takes.
inline constexpr int kMaxPerftDepth = 8;

// The time of one search in milliseconds; -1 for no limit. A next iteration starts only when it is
// expected to end within the soft limit; the search is cut at the hard limit.
struct TimeBudget {
  int64_t soft = -1;
  int64_t hard = -1;
};

// How the words of a go command are read.
struct GoSyntax {
  int sideToMove = RED;           // whose clock UCCI's time and increment are
  int deepest = kMaxModernDepth;  // a deeper depth is held to this
  bool millisecondTimes = false;  // UCCI's times in milliseconds (usemillisec) instead of seconds
  Coordinates coordinates = Coordinates::RANKS_0_TO_9;
};

struct GoLimits {
  // ---- what the command says; times in milliseconds, -1 when not given ----
  int depth = 0;       // 0: not given
  int perftDepth = 0;  // go perft N: count the legal-move tree instead of searching
  int64_t moveTime = -1;
  int64_t time[2] = {-1, -1};     // by colour: btime for BLACK, wtime for RED
  int64_t increment[2] = {0, 0};  // binc, winc
  int movesToGo = 0;              // 0: not given
  uint64_t nodes = 0;             // 0: not given
  bool infinite = false;
  bool ponder = false;
  bool drawOffered = false;  // UCCI's go draw: the other side offers a draw
  std::vector<Move> searchMoves;
  // What the engine tells the client about the command: words skipped and values held. Each is the text
  // of one info string; those starting with "error: " are mistakes in the command.
  std::vector<std::string> notes;
  // go perft with a depth it does not take: neither perft nor a search runs.
  bool perftRefused = false;

  // ---- what the engine makes of it for the position (CUciEngine::StartSearch) ----
  std::chrono::steady_clock::time_point start;  // when go was read
  SearchStyle style = SearchStyle::MODERN;
  int deepestIteration = kSearchDepth;  // the deepest iteration once the search is not pondering
  int ponderDepth = kMaxSearchDepth;    // the deepest iteration while pondering
  TimeBudget budget;
  bool useBook = false;
  bool searchable = true;  // false: nothing is searched and the answer is that there is no move
  // The root's moves when not all of them: the legal searchmoves less the banned moves.
  std::vector<Move> rootMoves;

  // Whether the time a search of side may take is bounded: by movetime or by that side's clock (the
  // other side's clock alone bounds nothing).
  bool HasClockFor(int side) const { return moveTime >= 0 || time[side] >= 0; }
};

// The words of a command line, split at blanks.
std::vector<std::string> SplitWords(const std::string& line);
// The text in lower case, for option names and values, which UCI compares without case.
std::string Lower(std::string text);

// Everything after the first occurrence of the word in the line, without the blanks around it; used
// for file paths and option values, which may hold blanks.
std::string RestAfterWord(const std::string& line, const std::string& word);
// The line after its first count words, without the blanks around it.
std::string RestAfterWords(const std::string& line, size_t count);

// Reads the words after "go": UCI's (depth, movetime, wtime, btime, winc, binc, movestogo, nodes,
// infinite, ponder, searchmoves, perft) and UCCI's (draw, depth infinite, time, increment, opptime,
// oppmovestogo, oppincrement). Every word the command does not take, and every value it cannot use, is
// skipped with an error note; the rest of the command still counts.
GoLimits ParseGo(const std::vector<std::string>& words, const GoSyntax& syntax = {});
