#include "engine/go_command.h"

#include <cctype>
#include <charconv>
#include <sstream>

#include "rules/notation.h"

namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number* value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, *value);
  return ec == std::errc() && ptr == end;
}

bool IsGoWord(const std::string& word) {
  for (const char* known : {"depth", "perft", "movetime", "wtime", "btime", "winc", "binc", "movestogo",
                            "nodes", "mate", "infinite", "ponder", "searchmoves"}) {
    if (word == known) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  std::string word;
  while (stream >> word) words.push_back(word);
  return words;
}

std::string Lower(std::string text) {
  for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

GoCommand ParseGo(const std::vector<std::string>& words) {
  GoCommand go;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    if (word == "infinite") {
      go.infinite = true;
      continue;
    }
    if (word == "ponder") {
      go.ponder = true;
      continue;
    }
    if (word == "searchmoves") {
      Move move;
      while (i + 1 < words.size() && ParseMove(words[i + 1], &move)) {
        go.searchMoves.push_back(move);
        ++i;
      }
      if (go.searchMoves.empty())
        go.notes.push_back("error: searchmoves names no move; every move is searched");
      continue;
    }
    if (!IsGoWord(word)) {
      go.notes.push_back("error: go does not know '" + word + "'; skipped");
      continue;
    }
    // Every other word takes a value: the next word, unless that is a word of go itself.
    const bool hasValue = i + 1 < words.size() && !IsGoWord(words[i + 1]);
    const std::string value = hasValue ? words[i + 1] : "";
    if (hasValue) ++i;
    const std::string quoted = hasValue ? ", not '" + value + "'" : "";
    uint64_t count = 0;
    int64_t ms = 0;
    if (word == "perft") {
      if (!ParseNumber(value, &count) || count < 1 || count > kMaxPerftDepth) {
        go.notes.push_back("error: go perft " + std::string(hasValue ? "takes" : "needs") +
                           " a number from 1 to " + std::to_string(kMaxPerftDepth) + quoted);
        go.perftRefused = true;
      } else {
        go.perftDepth = static_cast<int>(count);
      }
    } else if (word == "depth") {
      if (!ParseNumber(value, &count) || count < 1) {
        go.notes.push_back("error: go depth " + std::string(hasValue ? "takes" : "needs") +
                           " a number from 1 to " + std::to_string(kMaxModernDepth) + quoted + "; skipped");
      } else if (count > kMaxModernDepth) {
        go.notes.push_back("depth " + value + " is held to " + std::to_string(kMaxModernDepth) +
                           ", the deepest the search takes");
        go.depth = kMaxModernDepth;
      } else {
        go.depth = static_cast<int>(count);
      }
    } else if (word == "movestogo" || word == "nodes") {
      if (!ParseNumber(value, &count) || count < 1) {
        go.notes.push_back("error: go " + word + " takes a positive number" + quoted + "; skipped");
      } else if (word == "nodes") {
        go.nodes = count;
      } else {
        go.movesToGo = count > 1000 ? 1000 : static_cast<int>(count);
      }
    } else if (word == "mate") {
      go.notes.push_back("error: go mate is not supported; searched without it");
    } else if (!ParseNumber(value, &ms)) {
      go.notes.push_back("error: go " + word + " takes a number of milliseconds" + quoted + "; skipped");
    } else {
      // A clock that has run out below zero (some clients send that) leaves no time at all.
      if (ms < 0) ms = 0;
      if (word == "movetime") go.moveTime = ms;
      if (word == "wtime") go.time[RED] = ms;
      if (word == "btime") go.time[BLACK] = ms;
      if (word == "winc") go.increment[RED] = ms;
      if (word == "binc") go.increment[BLACK] = ms;
    }
  }
  return go;
}
