#include "engine/search_thread.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "rules/notation.h"

namespace {

using Clock = std::chrono::steady_clock;

}  // namespace

CSearchThread::CSearchThread(std::ostream& out, std::mutex& outMutex)
    : m_out(out), m_outMutex(outMutex), m_modern(std::make_unique<CModernSearch>()) {}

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
  m_nodesLimited = false;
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
  m_limits = SearchLimits{};
  // A pondering search has no node limit until ponderhit.
  if (m_job.maxNodes > 0 && !m_job.ponder) m_limits.maxNodes = m_job.maxNodes;
  m_limits.shouldAbort = [this, &game] { return ShouldAbort(game.m_searchNodes); };
  m_limits.startNext = [this](const SearchIteration& iteration) { return StartNext(iteration); };
  m_limits.rootMoves = m_job.rootMoves.data();
  m_limits.rootMoveCount = static_cast<int>(m_job.rootMoves.size());

  if (m_job.searchable && m_job.style == SearchStyle::MODERN) {
    RunModern(game);
  } else if (m_job.searchable) {
    // A pondering search keeps its own depth for after ponderhit.
    const int deepest = m_job.ponder ? std::max(m_job.ponderDepth, m_job.depth) : m_job.depth;
    game.Think(static_cast<int16_t>(deepest), m_job.useBook, report, &m_limits);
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

void CSearchThread::RunModern(CGame& game) {
  if (m_job.useBook) {
    game.LoadSearchBoard();
    if (game.ProbeBook()) {
      Write("info string book move");
      return;
    }
  }
  // The Modern search uses the move of an iteration cut short, so it may search until its time is up:
  // a clock's share of the time is where it is cut.
  if (m_job.time.soft >= 0) m_job.time.hard = m_job.time.soft;
  SearchRequest request;
  request.maxDepth = m_job.ponder ? std::max(m_job.ponderDepth, m_job.depth) : m_job.depth;
  request.start = m_job.start;
  request.rootMoves = m_job.rootMoves;
  request.maxNodes = m_limits.maxNodes;
  request.shouldStop = [this](uint64_t nodes) { return nodes >= m_limits.maxNodes || ShouldAbort(nodes); };
  request.startNext = [this](const SearchInfo& iteration) { return StartNextModern(iteration); };
  const SearchResult result =
      m_modern->Think(game, request, [this](const SearchInfo& info) { ReportModern(info); });
  game.m_bestMove = result.bestMove;
}

void CSearchThread::ReportModern(const SearchInfo& info) {
  std::ostringstream line;
  line << "info depth " << info.depth;
  if (info.kind == SearchInfo::PROGRESS) {
    line << " currmove " << MoveName(info.currentMove) << " currmovenumber " << info.currentMoveNumber;
  } else {
    if (info.depth > 0) line << " seldepth " << info.selDepth;
    if (info.IsMate()) {
      line << " score mate " << info.MateMoves();
    } else {
      line << " score cp " << info.score;
    }
  }
  if (info.depth > 0) {
    line << " nodes " << info.nodes << " nps " << NodesPerSecond(info.nodes, info.microseconds) << " time "
         << info.microseconds / 1000;
  }
  if (info.kind == SearchInfo::ITERATION && info.pvLength > 0) {
    line << " pv";
    for (int i = 0; i < info.pvLength; ++i) line << ' ' << MoveName(info.pv[i]);
  }
  Write(line.str());
}

bool CSearchThread::StartNextModern(const SearchInfo& iteration) {
  m_finishedDepth = iteration.depth;
  if (m_stop) return false;
  LimitNodesFromPonderHit(iteration.nodes);
  if (m_job.infinite || m_pondering) return true;
  // The time and the node limit cut the search where they end; only the depth ends it here.
  return iteration.depth < m_job.depth;
}

void CSearchThread::LimitNodesFromPonderHit(uint64_t nodes) {
  if (!m_job.ponder || m_job.maxNodes == 0 || m_nodesLimited || m_pondering.load()) return;
  m_nodesLimited = true;
  m_limits.maxNodes = std::min(nodes, UINT64_MAX - m_job.maxNodes) + m_job.maxNodes;
}

bool CSearchThread::ShouldAbort(uint64_t nodes) {
  if (m_stop.load(std::memory_order_relaxed)) return true;
  LimitNodesFromPonderHit(nodes);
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
  LimitNodesFromPonderHit(iteration.nodes);
  if (m_job.infinite || m_pondering) return true;
  if (iteration.depth >= m_job.depth) return false;
  const uint64_t expected = ExpectedNextIterationNodes(iterationNodes, previousIteration);
  if (m_job.maxNodes > 0 && iteration.nodes + expected > m_limits.maxNodes) return false;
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
