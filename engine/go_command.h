// The words of a go command, read into what the search is asked to do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/game.h"

// The depths that go perft takes.
inline constexpr int kMaxPerftDepth = 8;

// What one go command asks for. Times are in milliseconds; -1 means not given.
struct GoCommand {
  int depth = 0;       // 0: not given
  int perftDepth = 0;  // go perft N: count the legal-move tree instead of searching
  int64_t moveTime = -1;
  int64_t time[2] = {-1, -1};     // by colour: btime for BLACK, wtime for RED
  int64_t increment[2] = {0, 0};  // binc, winc
  int movesToGo = 0;              // 0: not given
  uint64_t nodes = 0;             // 0: not given
  bool infinite = false;
  bool ponder = false;
  std::vector<Move> searchMoves;
  // What the engine tells the client about the command: words skipped and values held. Each is the text
  // of one info string; those starting with "error: " are mistakes in the command.
  std::vector<std::string> notes;
  // go perft with a depth it does not take: neither perft nor a search runs.
  bool perftRefused = false;

  // Whether the time a search of side may take is bounded: by movetime or by that side's clock (the
  // other side's clock alone bounds nothing).
  bool HasClockFor(int side) const { return moveTime >= 0 || time[side] >= 0; }
};

// The words of a command line, split at blanks.
std::vector<std::string> SplitWords(const std::string& line);
// The text in lower case, for option names and values, which UCI compares without case.
std::string Lower(std::string text);

// Reads the words after "go". Every word the command does not take, and every value it cannot use, is
// skipped with an error note; the rest of the command still counts.
GoCommand ParseGo(const std::vector<std::string>& words);
