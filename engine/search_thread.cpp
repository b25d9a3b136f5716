#include "engine/search_thread.h"

#include <algorithm>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

// Below this depth go perft counts with the rules' own perft, which cannot be stopped: at most three
// plies, a fraction of a second.
constexpr int kPerftStoppableDepth = 4;
// The evaluation counts a pawn as 10 to 15 of its units; clients read a score as hundredths of a pawn,
// and compare it with other engines', so the Modern search reports ten times its own units.
constexpr int kCentipawnsPerUnit = 10;

}  // namespace

CSearchThread::CSearchThread(std::ostream& out, std::mutex& outMutex)
    : m_out(out), m_outMutex(outMutex), m_modern(std::make_unique<CModernSearch>()) {}

CSearchThread::~CSearchThread() {
  Stop();
  Wait();
}

void CSearchThread::Start(CGame& game, GoLimits limits, const AnswerFormat& format) {
  Wait();
  m_limits = std::move(limits);
  m_format = format;
  m_stop = false;
  m_pondering = m_limits.ponder;
  m_drawOffered = m_limits.drawOffered;
  m_clockStart = m_limits.start.time_since_epoch().count();
  m_nodesBefore = 0;
  m_lastIterationNodes = 0;
  m_finishedDepth = 0;
  m_nodesLimited = false;
  m_ponderMove = kNoMove;
  m_lastScore = 0;
  m_scored = false;
  m_searching = true;
  m_thread = std::thread([this, &game] { Run(game); });
}

void CSearchThread::StartPerft(CGame& game, int depth, const AnswerFormat& format) {
  Wait();
  m_limits = GoLimits{};
  m_format = format;
  m_stop = false;
  m_pondering = false;
  m_searching = true;
  m_thread = std::thread([this, &game, depth] { RunPerft(game, depth); });
}

void CSearchThread::Stop() {
  const std::lock_guard<std::mutex> lock(m_wakeMutex);
  m_stop = true;
  m_wake.notify_all();
}

void CSearchThread::PonderHit(bool drawOffered) {
  const std::lock_guard<std::mutex> lock(m_wakeMutex);
  if (!m_pondering) return;
  if (drawOffered) m_drawOffered = true;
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

std::string CSearchThread::InfoLine(const SearchIteration& iteration) const {
  const int64_t microseconds = MicrosecondsSince(m_limits.start);
  const std::string depth = "info depth " + std::to_string(iteration.depth);
  const std::string nodes = " nodes " + std::to_string(iteration.nodes);
  const std::string time = " time " + std::to_string(microseconds / 1000);
  std::string line;
  if (m_format.dialect == Dialect::UCCI) {
    line = depth + " score " + std::to_string(iteration.score) + time + nodes;
  } else {
    line = depth + " score cp " + std::to_string(iteration.score) + nodes + " nps " +
           std::to_string(NodesPerSecond(iteration.nodes, microseconds)) + time;
  }
  if (iteration.bestMove.from >= 0) line += " pv " + MoveText(iteration.bestMove, m_format.coordinates);
  return line;
}

std::string CSearchThread::BestMoveLine(const CGame& game) const {
  const bool hasMove = game.m_bestMove.from >= 0;
  if (m_format.dialect == Dialect::UCCI && !hasMove) return "nobestmove";
  std::string line = "bestmove " + MoveText(game.m_bestMove, m_format.coordinates);
  if (hasMove && m_format.ponderMove && m_ponderMove.from >= 0)
    line += " ponder " + MoveText(m_ponderMove, m_format.coordinates);
  // A draw offered by the other side is taken when the search sees this side worse off.
  if (m_format.dialect == Dialect::UCCI && hasMove && m_drawOffered.load() && m_scored && m_lastScore < 0)
    line += " draw";
  return line;
}

void CSearchThread::Run(CGame& game) {
  bool searched = false;
  auto report = [&](const SearchIteration& iteration) {
    searched = true;
    m_scored = true;
    m_lastScore = iteration.score;
    Write(InfoLine(iteration));
  };
  m_searchLimits = SearchLimits{};
  // A pondering search has no node limit until ponderhit.
  if (m_limits.nodes > 0 && !m_limits.ponder) m_searchLimits.maxNodes = m_limits.nodes;
  m_searchLimits.shouldAbort = [this, &game] { return ShouldAbort(game.m_searchNodes); };
  m_searchLimits.startNext = [this](const SearchIteration& iteration) { return StartNext(iteration); };
  m_searchLimits.rootMoves = m_limits.rootMoves.data();
  m_searchLimits.rootMoveCount = static_cast<int>(m_limits.rootMoves.size());

  if (m_limits.searchable && m_limits.style == SearchStyle::MODERN) {
    RunModern(game);
  } else if (m_limits.searchable) {
    // A pondering search keeps its own depth for after ponderhit.
    const int deepest = m_limits.ponder ? std::max(m_limits.ponderDepth, m_limits.deepestIteration)
                                        : m_limits.deepestIteration;
    game.Think(static_cast<int16_t>(deepest), m_limits.useBook, report, &m_searchLimits);
    // The book answers without an iteration; it hands out only moves that are legal here.
    if (!searched && game.m_bestMove.from >= 0) Write("info string book move");
  } else {
    game.m_bestMove = kNoMove;
  }
  {
    std::unique_lock<std::mutex> lock(m_wakeMutex);
    m_wake.wait(lock, [this] { return m_stop || (!m_limits.infinite && !m_pondering); });
  }
  Write(BestMoveLine(game));
  m_searching = false;
}

void CSearchThread::RunModern(CGame& game) {
  if (m_limits.useBook) {
    game.LoadSearchBoard();
    if (game.ProbeBook()) {
      Write("info string book move");
      return;
    }
  }
  // The Modern search uses the move of an iteration cut short, so it may search until its time is up:
  // a clock's share of the time is where it is cut.
  if (m_limits.budget.soft >= 0) m_limits.budget.hard = m_limits.budget.soft;
  SearchRequest request;
  request.maxDepth =
      m_limits.ponder ? std::max(m_limits.ponderDepth, m_limits.deepestIteration) : m_limits.deepestIteration;
  request.start = m_limits.start;
  request.rootMoves = m_limits.rootMoves;
  request.maxNodes = m_searchLimits.maxNodes;
  request.shouldStop = [this](uint64_t nodes) {
    return nodes >= m_searchLimits.maxNodes || ShouldAbort(nodes);
  };
  request.startNext = [this](const SearchInfo& iteration) { return StartNextModern(iteration); };
  const SearchResult result =
      m_modern->Think(game, request, [this](const SearchInfo& info) { ReportModern(info); });
  game.m_bestMove = result.bestMove;
  m_ponderMove = result.ponderMove;
}

void CSearchThread::ReportModern(const SearchInfo& info) {
  const bool ucci = m_format.dialect == Dialect::UCCI;
  std::ostringstream line;
  line << "info depth " << info.depth;
  if (info.kind == SearchInfo::PROGRESS) {
    line << " currmove " << MoveText(info.currentMove, m_format.coordinates) << " currmovenumber "
         << info.currentMoveNumber;
  } else {
    m_scored = true;
    m_lastScore = info.score;
    if (info.depth > 0) line << " seldepth " << info.selDepth;
    // UCCI has no mate form: its clients read a score near the mate score as a mate.
    if (ucci) {
      line << " score " << (info.IsMate() ? info.score : info.score * kCentipawnsPerUnit);
    } else if (info.IsMate()) {
      line << " score mate " << info.MateMoves();
    } else {
      line << " score cp " << info.score * kCentipawnsPerUnit;
    }
  }
  if (info.depth > 0) {
    line << " nodes " << info.nodes;
    if (!ucci) line << " nps " << NodesPerSecond(info.nodes, info.microseconds);
    line << " time " << info.microseconds / 1000;
  }
  if (info.kind == SearchInfo::ITERATION && info.pvLength > 0) {
    line << " pv";
    for (int i = 0; i < info.pvLength; ++i) line << ' ' << MoveText(info.pv[i], m_format.coordinates);
  }
  Write(line.str());
}

bool CSearchThread::StartNextModern(const SearchInfo& iteration) {
  m_finishedDepth = iteration.depth;
  if (m_stop) return false;
  LimitNodesFromPonderHit(iteration.nodes);
  if (m_limits.infinite || m_pondering) return true;
  // The time and the node limit cut the search where they end; only the depth ends it here.
  return iteration.depth < m_limits.deepestIteration;
}

uint64_t CSearchThread::PerftBelow(CGame& game, int depth, bool* complete) {
  if (depth < kPerftStoppableDepth) return game.Perft(depth);
  game.GenerateMoves();
  const int ply = game.m_ply;
  uint64_t leaves = 0;
  for (int e = game.m_genBegin[ply]; e < game.m_genEnd[ply]; ++e) {
    if (m_stop.load(std::memory_order_relaxed)) {
      *complete = false;
      return leaves;
    }
    game.MakeMove(Move{game.m_moveList[e].from, game.m_moveList[e].to});
    leaves += PerftBelow(game, depth - 1, complete);
    game.UnmakeMove();
  }
  return leaves;
}

void CSearchThread::RunPerft(CGame& game, int depth) {
  game.LoadSearchBoard();
  game.ResetPly();
  game.GenerateMoves();
  std::vector<Move> rootMoves;
  for (int e = game.m_genBegin[0]; e < game.m_genEnd[0]; ++e) {
    rootMoves.push_back(Move{game.m_moveList[e].from, game.m_moveList[e].to});
  }
  uint64_t total = 0;
  bool complete = true;
  for (const Move& move : rootMoves) {
    game.MakeMove(move);
    const uint64_t count = PerftBelow(game, depth - 1, &complete);
    game.UnmakeMove();
    if (!complete) break;
    total += count;
    Write(MoveText(move, m_format.coordinates) + ": " + std::to_string(count));
  }
  if (complete) {
    Write("\nNodes searched: " + std::to_string(total));
  } else {
    Write("info string perft stopped; the counts above are complete, the rest were not counted");
  }
  m_searching = false;
}

void CSearchThread::LimitNodesFromPonderHit(uint64_t nodes) {
  if (!m_limits.ponder || m_limits.nodes == 0 || m_nodesLimited || m_pondering.load()) return;
  m_nodesLimited = true;
  m_searchLimits.maxNodes = std::min(nodes, UINT64_MAX - m_limits.nodes) + m_limits.nodes;
}

bool CSearchThread::ShouldAbort(uint64_t nodes) {
  if (m_stop.load(std::memory_order_relaxed)) return true;
  LimitNodesFromPonderHit(nodes);
  if (m_pondering.load()) return false;
  // After ponderhit, an iteration deeper than the search was asked for is not waited for.
  if (m_finishedDepth >= m_limits.deepestIteration) return true;
  if (m_limits.budget.hard < 0) return false;
  const Clock::time_point start{Clock::duration{m_clockStart.load()}};
  return MicrosecondsSince(start) >= m_limits.budget.hard * 1000;
}

bool CSearchThread::StartNext(const SearchIteration& iteration) {
  const uint64_t iterationNodes = iteration.nodes - m_nodesBefore;
  const uint64_t previousIteration = m_lastIterationNodes;
  m_nodesBefore = iteration.nodes;
  m_lastIterationNodes = iterationNodes;
  m_finishedDepth = iteration.depth;
  if (m_stop) return false;
  LimitNodesFromPonderHit(iteration.nodes);
  if (m_limits.infinite || m_pondering) return true;
  if (iteration.depth >= m_limits.deepestIteration) return false;
  const uint64_t expected = ExpectedNextIterationNodes(iterationNodes, previousIteration);
  if (m_limits.nodes > 0 && iteration.nodes + expected > m_searchLimits.maxNodes) return false;
  if (m_limits.budget.soft >= 0) {
    // The next iteration's time at the rate of the search so far.
    const int64_t searchedFor = MicrosecondsSince(m_limits.start);
    const double expectedMicroseconds = static_cast<double>(expected) * static_cast<double>(searchedFor) /
                                        static_cast<double>(iteration.nodes);
    const Clock::time_point start{Clock::duration{m_clockStart.load()}};
    if (static_cast<double>(MicrosecondsSince(start)) + expectedMicroseconds >
        static_cast<double>(m_limits.budget.soft) * 1000.0) {
      return false;
    }
  }
  return true;
}
