#include "engine/search_thread.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

#include "rules/notation.h"

namespace {

using Clock = std::chrono::steady_clock;

uint64_t NodesPerSecond(uint64_t nodes, int64_t microseconds) {
  return microseconds <= 0 ? nodes * 1000000 : nodes * 1000000 / static_cast<uint64_t>(microseconds);
}

}  // namespace

CSearchThread::CSearchThread(std::ostream& out, std::mutex& outMutex) : m_out(out), m_outMutex(outMutex) {}

CSearchThread::~CSearchThread() {
  Stop();
  Wait();
}

void CSearchThread::Start(CGame& game, SearchJob job) {
  Wait();
  m_job = std::move(job);
  m_stop = false;
  m_pondering = m_job.ponder;
  m_clockStart = m_job.start.time_since_epoch().count();
  m_nodesBefore = 0;
  m_lastIterationNodes = 0;
  m_finishedDepth = 0;
  m_searching = true;
  m_thread = std::thread([this, &game] { Run(game); });
}

void CSearchThread::Stop() {
  const std::lock_guard<std::mutex> lock(m_wakeMutex);
  m_stop = true;
  m_wake.notify_all();
}

void CSearchThread::PonderHit() {
  const std::lock_guard<std::mutex> lock(m_wakeMutex);
  if (!m_pondering) return;
  m_clockStart = Clock::now().time_since_epoch().count();
  m_pondering = false;
  m_wake.notify_all();
}

void CSearchThread::Wait() {
  if (m_thread.joinable()) m_thread.join();
}

int64_t CSearchThread::MicrosecondsSince(Clock::time_point start) const {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

void CSearchThread::Write(const std::string& line) {
  const std::lock_guard<std::mutex> lock(m_outMutex);
  m_out << line << '\n';
  m_out.flush();
}

void CSearchThread::Run(CGame& game) {
  bool searched = false;
  auto report = [&](const SearchIteration& iteration) {
    searched = true;
    const int64_t microseconds = MicrosecondsSince(m_job.start);
    std::string line = "info depth " + std::to_string(iteration.depth) + " score cp " +
                       std::to_string(iteration.score) + " nodes " + std::to_string(iteration.nodes) +
                       " nps " + std::to_string(NodesPerSecond(iteration.nodes, microseconds)) + " time " +
                       std::to_string(microseconds / 1000);
    if (iteration.bestMove.from >= 0) line += " pv " + MoveName(iteration.bestMove);
    Write(line);
  };
  SearchLimits limits;
  if (m_job.maxNodes > 0 && !m_job.ponder) limits.maxNodes = m_job.maxNodes;
  limits.shouldAbort = [this] { return ShouldAbort(); };
  limits.startNext = [this](const SearchIteration& iteration) { return StartNext(iteration); };
  limits.rootMoves = m_job.rootMoves.data();
  limits.rootMoveCount = static_cast<int>(m_job.rootMoves.size());

  if (m_job.searchable) {
    // A pondering search keeps its own depth for after ponderhit.
    const int deepest = m_job.ponder ? std::max(m_job.ponderDepth, m_job.depth) : m_job.depth;
    game.Think(static_cast<int16_t>(deepest), m_job.useBook, report, &limits);
    // The book answers without an iteration; it hands out only moves that are legal here.
    if (!searched && game.m_bestMove.from >= 0) Write("info string book move");
  } else {
    game.m_bestMove = kNoMove;
  }
  {
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    m_wake.wait(lock, [this] { return m_stop || (!m_job.infinite && !m_pondering); });
  }
  Write("bestmove " + MoveName(game.m_bestMove));
  m_searching = false;
}

bool CSearchThread::ShouldAbort() const {
  if (m_stop.load(std::memory_order_relaxed)) return true;
  if (m_pondering.load()) return false;
  // After ponderhit, an iteration deeper than the search was asked for is not waited for.
  if (m_finishedDepth >= m_job.depth) return true;
  if (m_job.time.hard < 0) return false;
  const Clock::time_point start{Clock::duration{m_clockStart.load()}};
  return MicrosecondsSince(start) >= m_job.time.hard * 1000;
}

bool CSearchThread::StartNext(const SearchIteration& iteration) {
  const uint64_t iterationNodes = iteration.nodes - m_nodesBefore;
  const uint64_t previousIteration = m_lastIterationNodes;
  m_nodesBefore = iteration.nodes;
  m_lastIterationNodes = iterationNodes;
  m_finishedDepth = iteration.depth;
  if (m_stop) return false;
  if (m_job.infinite || m_pondering) return true;
  if (iteration.depth >= m_job.depth) return false;
  const uint64_t expected = ExpectedNextIterationNodes(iterationNodes, previousIteration);
  if (m_job.maxNodes > 0 && iteration.nodes + expected > m_job.maxNodes) return false;
  if (m_job.time.soft >= 0) {
    // The next iteration's time at the rate of the search so far.
    const int64_t searchedFor = MicrosecondsSince(m_job.start);
    const double expectedMicroseconds = static_cast<double>(expected) * static_cast<double>(searchedFor) /
                                        static_cast<double>(iteration.nodes);
    const Clock::time_point start{Clock::duration{m_clockStart.load()}};
    if (static_cast<double>(MicrosecondsSince(start)) + expectedMicroseconds >
        static_cast<double>(m_job.time.soft) * 1000.0) {
      return false;
    }
  }
  return true;
}
