// The engine's command loop: UCI commands on one stream, answers on another, one game object behind them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/search_thread.h"
#include "rules/game.h"

class CSearchThread;
struct GoCommand;

// The longest command line taken; the rest of a longer line is read and thrown away.
inline constexpr size_t kMaxCommandLength = 64 * 1024;

// What the bench command measured.
struct BenchResult {
  uint64_t nodes = 0;        // the search's moves over the whole suite: its signature
  int64_t microseconds = 0;  // the time the searches took
  int positions = 0;         // positions searched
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
  // Carries out one command line; false when it was "quit". A go returns while its search runs.
  bool Execute(const std::string& line);
  // Lets a running search give its answer: a search with an end runs to it, one that waits for stop is
  // stopped. Its bestmove has been written when this returns.
  void FinishSearch();

  // The game, once a running search has finished.
  const CGame& Game();
  bool OwnBook() const { return m_ownBook; }

 private:
  // Reads one line into *line; false at the end of the input. *tooLong is set when the line was cut.
  bool ReadLine(std::string* line, bool* tooLong);
  // Ends a running search at once, as quit and the end of the input do; its bestmove is written.
  void StopSearch();

  void Uci();
  void SetOption(const std::string& line, const std::vector<std::string>& words);
  void NewGameObject();
  void Position(const std::vector<std::string>& words);
  void PlayMoves(const std::vector<std::string>& words, size_t first);
  void Go(const std::vector<std::string>& words);
  void StartSearch(const GoCommand& go);
  // Before a command that needs the game while a search runs: waits for the search, after stopping it
  // (with an error line) when it would wait for stop for ever.
  void EndSearchBefore(const std::string& command);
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
  // Held by whoever writes to m_out: the command being carried out, or the search thread for one line.
  std::mutex m_outMutex;
  std::unique_ptr<CGame> m_game;
  bool m_ownBook = true;
  SearchStyle m_style = SearchStyle::MODERN;
  // The position was set from a FEN other than the start: the book's lines do not apply to it.
  bool m_fenGame = false;
  // Declared after the game: it is destroyed first, ending its search before the game goes.
  std::unique_ptr<CSearchThread> m_search;
};
