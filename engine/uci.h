// The engine's command loop: UCI commands on one stream, answers on another, one game object behind them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "rules/game.h"

// The longest command line taken; the rest of a longer line is read and thrown away.
inline constexpr size_t kMaxCommandLength = 64 * 1024;
// The depths that "go depth" and "go perft" take.
inline constexpr int kMaxGoDepth = 8;

// What the bench command measured.
struct BenchResult {
  uint64_t nodes = 0;         // the search's moves over the whole suite: its signature
  uint64_t microseconds = 0;  // the time the searches took
  int positions = 0;          // positions searched
};

// Searches every position of the bench suite in a fresh game object, book off, to the bench depth.
BenchResult RunBench();

class CUciEngine {
 public:
  CUciEngine(std::istream& in, std::ostream& out);
  ~CUciEngine();
  CUciEngine(const CUciEngine&) = delete;
  CUciEngine& operator=(const CUciEngine&) = delete;

  // Answers commands until "quit" or the end of the input.
  void Run();
  // Carries out one command line; false when it was "quit".
  bool Execute(const std::string& line);

  const CGame& Game() const { return *m_game; }
  bool OwnBook() const { return m_ownBook; }

 private:
  // Reads one line into *line; false at the end of the input. *tooLong is set when the line was cut.
  bool ReadLine(std::string* line, bool* tooLong);

  void Uci();
  void SetOption(const std::string& line, const std::vector<std::string>& words);
  void NewGameObject();
  void Position(const std::vector<std::string>& words);
  void PlayMoves(const std::vector<std::string>& words, size_t first);
  void Go(const std::vector<std::string>& words);
  void Search(int depth);
  void Perft(int depth);
  void Eval();
  void Display();
  void LoadGame(const std::string& path);
  void SaveGame(const std::string& path);
  void Bench();

  // Whether the rules can work on the game's position: each side has its one king in its palace. Reports
  // the error when not.
  bool Playable();
  void Error(const std::string& what);
  void Flush();

  std::istream& m_in;
  std::ostream& m_out;
  std::unique_ptr<CGame> m_game;
  bool m_ownBook = true;
  // The position was set from a FEN other than the start: the book's lines do not apply to it.
  bool m_fenGame = false;
};
