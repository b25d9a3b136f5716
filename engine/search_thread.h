// The search of one go command on a thread of its own, so that the command loop keeps reading while it
// runs: stop, ponderhit and isready are answered at once.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/clock.h"
#include "rules/game.h"
#include "search/modern_search.h"

// The searches a client can choose with the Style option: the Modern search, or the program's own.
enum class SearchStyle { MODERN, CLASSIC };

// One search as the go command asked for it, worked out on the command loop's thread.
struct SearchJob {
  SearchStyle style = SearchStyle::MODERN;
  int depth = kSearchDepth;  // the deepest iteration of the search once it is not pondering
  bool useBook = false;
  bool searchable = true;  // false: nothing is searched and the answer is (none)
  bool infinite = false;   // the answer waits for stop
  bool ponder = false;     // the answer waits for stop or ponderhit; the limits count from ponderhit
  int ponderDepth = kMaxSearchDepth;  // the deepest iteration while pondering
  TimeBudget time;
  uint64_t maxNodes = 0;  // 0: no limit
  std::vector<Move> rootMoves;
  std::chrono::steady_clock::time_point start;  // when go was read
};

class CSearchThread {
 public:
  // Lines go to out, each written whole under outMutex, which the command loop holds while it writes.
  CSearchThread(std::ostream& out, std::mutex& outMutex);
  ~CSearchThread();
  CSearchThread(const CSearchThread&) = delete;
  CSearchThread& operator=(const CSearchThread&) = delete;

  // Starts the search of the game's position; the game is the search's until Wait returns. One info line
  // per finished iteration, then exactly one bestmove.
  void Start(CGame& game, SearchJob job);
  // Whether the running search ends only when told to and has not been told yet: go infinite, or go
  // ponder before ponderhit, with no stop since.
  bool WaitsForStop() const {
    return m_searching.load() && !m_stop.load() && (m_job.infinite || m_pondering.load());
  }
  // Ends the running search as soon as it can; its answer is the move of its last finished iteration.
  void Stop();
  // The client has played the move that was pondered on: the search goes on as a normal one, its
  // limits counted from now.
  void PonderHit();
  // Waits until the search has written its bestmove.
  void Wait();
  // The Modern search and its memory (the transposition table), kept from one search to the next; only
  // while no search runs.
  CModernSearch& Modern() { return *m_modern; }

 private:
  void Run(CGame& game);
  void RunModern(CGame& game);
  void ReportModern(const SearchInfo& info);
  // Asked by the search as it runs, nodes being its moves so far.
  bool ShouldAbort(uint64_t nodes);
  bool StartNext(const SearchIteration& iteration);
  bool StartNextModern(const SearchInfo& iteration);
  // Once a pondering search sees ponderhit, its node limit counts from there: it may make that many
  // moves more, and is cut when it has.
  void LimitNodesFromPonderHit(uint64_t nodes);
  void Write(const std::string& line);

  std::ostream& m_out;
  std::mutex& m_outMutex;
  SearchJob m_job;  // written only while no search runs
  std::thread m_thread;
  std::atomic<bool> m_searching{false};
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_pondering{false};
  // When the limits began to count: at go, or at ponderhit.
  std::atomic<std::chrono::steady_clock::rep> m_clockStart{0};
  // Wakes a search that has finished and waits for stop or ponderhit.
  std::mutex m_wakeMutex;
  std::condition_variable m_wake;
  // The last finished iteration's depth and the moves of the last two; used by the search's own thread
  // only.
  int m_finishedDepth = 0;
  uint64_t m_nodesBefore = 0;
  uint64_t m_lastIterationNodes = 0;
  // The limits the running search is given; its node limit is set at ponderhit for a pondering search.
  SearchLimits m_limits;
  bool m_nodesLimited = false;
  std::unique_ptr<CModernSearch> m_modern;
};
