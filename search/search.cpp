// The computer's choice of move: the book first, else iterative deepening of a full-width negamax
// alpha-beta search with a capture-only quiescence search at its horizon.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "rules/game.h"
#include "rules/make_move.h"
#include "search/static_evaluation.h"

namespace {

// The window of every root search, and the score of a node whose side to move has no legal move.
constexpr int16_t kInfinity = 20000;
// A move that takes a king scores this minus the ply after it, so that nearer king captures count more.
constexpr int16_t kKingCaptureScore = 1000;
// Raises the remembered capture of a quiescence ply above every other capture score (at most 700).
constexpr int16_t kPvBoost = 1000;
// How many search moves pass between two questions to the search limits (about a millisecond).
constexpr uint64_t kSearchPollInterval = 4096;

// Shows the search limits' busy indication, if they have one, for as long as it lives, so that it ends
// even if a report throws.
class CBusyIndication {
 public:
  explicit CBusyIndication(const SearchLimits* limits)
      : m_show(limits != nullptr && limits->showBusy ? &limits->showBusy : nullptr) {
    if (m_show != nullptr) (*m_show)(true);
  }
  ~CBusyIndication() {
    if (m_show != nullptr) (*m_show)(false);
  }
  CBusyIndication(const CBusyIndication&) = delete;
  CBusyIndication& operator=(const CBusyIndication&) = delete;

 private:
  const std::function<void(bool)>* m_show;
};

// Whether the limits can cut an iteration short; limits that cannot are never asked during one.
bool CanCutShort(const SearchLimits& limits) {
  return limits.maxNodes != UINT64_MAX || static_cast<bool>(limits.shouldAbort);
}

// One step of the move ordering's quicksort on list[lo .. hi] of any entries with a score: the two-entry
// case, or the partition around the middle entry's score followed by sortPart on both parts.
template <class Entry, class SortPart>
constexpr void PartitionStep(Entry* list, int lo, int hi, SortPart sortPart) {
  if (lo >= hi) return;  // one entry is sorted; an empty range has no pivot to read
  if (hi == lo + 1) {
    // What the partition below does with two entries: the pivot is the first, so the two are exchanged
    // exactly when the second scores at least as much.
    if (list[hi].score >= list[lo].score) std::swap(list[lo], list[hi]);
    return;
  }
  const auto pivot = list[(lo + hi) / 2].score;
  int i = lo;
  int j = hi;
  do {
    while (list[i].score > pivot) ++i;
    while (list[j].score < pivot) --j;
    if (i <= j) {
      std::swap(list[i], list[j]);
      ++i;
      --j;
    }
  } while (i <= j);
  if (lo < j) sortPart(lo, j);
  if (i < hi) sortPart(i, hi);
}

// The quicksort alone, for making the tables below.
template <class Entry>
constexpr void PlainQuickSort(Entry* list, int lo, int hi) {
  PartitionStep(list, lo, hi, [list](int l, int h) { PlainQuickSort(list, l, h); });
}

// The rank of each entry of a list of n is how many entries score more than it; the n ranks, as the
// digits of a number in base n, are the list's ranking. Equal scores get equal ranks and a higher score a
// lower rank, so that the ranking says the outcome of every comparison of two scores.
template <int n, class Entry>
constexpr int Ranking(const Entry* list) {
  int ranking = 0;
  for (int k = 0, weight = 1; k < n; ++k, weight *= n) {
    int rank = 0;
    for (int other = 0; other < n; ++other) rank += list[other].score > list[k].score;
    ranking += rank * weight;
  }
  return ranking;
}

template <int n>
constexpr int kRankingCount = n == 3 ? 3 * 3 * 3 : 4 * 4 * 4 * 4;

template <int n>
struct ShortListOrders {
  uint8_t source[kRankingCount<n>][n];  // per ranking: the entry that ends at each position
};

// Each ranking's order is found by sorting entries that have it: the partition steps read nothing but
// comparisons of scores, so they move the entries of every list of that ranking the same way. The scores
// 0 to n - 1 in every arrangement give every ranking that a list of n can have.
template <int n>
constexpr ShortListOrders<n> MakeShortListOrders() {
  struct Entry {
    int score;
    int source;
  };
  ShortListOrders<n> orders{};
  for (int arrangement = 0; arrangement < kRankingCount<n>; ++arrangement) {
    Entry entries[n]{};
    for (int k = 0, digits = arrangement; k < n; ++k, digits /= n) entries[k] = Entry{digits % n, k};
    const int ranking = Ranking<n>(entries);
    PlainQuickSort(entries, 0, n - 1);
    for (int k = 0; k < n; ++k) orders.source[ranking][k] = static_cast<uint8_t>(entries[k].source);
  }
  return orders;
}

template <int n>
constexpr ShortListOrders<n> kShortListOrders = MakeShortListOrders<n>();

// Sorts a list of 3 or 4 moves into the order the partition steps give by looking it up by the list's
// ranking: a few comparisons and copies without a jump, where the partition mispredicts its loops.
template <int n>
void SortShortList(MoveEntry* list) {
  const uint8_t* source = kShortListOrders<n>.source[Ranking<n>(list)];
  MoveEntry entries[n];
  for (int k = 0; k < n; ++k) entries[k] = list[k];
  for (int k = 0; k < n; ++k) list[k] = entries[source[k]];
}

// Whether a move's kept terms can be found before it is made (TermsAfter): it takes no king and touches
// no development point.
bool IsPlainMove(const CGame& game, Move move) {
  return game.m_searchPiece[move.to] != KING && !TouchesDevelopmentPoint(move.from, move.to);
}

// The score of a plain move of the side to move, searched with the capture search after it: when that
// search would stop at once on its stand-pat score, the other side's static score at least -alpha, that is
// the move's score, found without making the move; else the move is made with the kept terms already found.
// Forced inline into both loops: called, it costs the capture search about 2% more instructions.
[[gnu::always_inline]] inline int16_t CaptureSearchAfter(CGame& game, Move move, int16_t alpha,
                                                         int16_t beta) {
  const KeptTerms after = TermsAfter(game, move.from, move.to);
  const int16_t reply = StaticEvaluationAfter(game, after);
  if (reply >= -alpha) return static_cast<int16_t>(-reply);
  nardu_board_detail::MakeMoveWithTerms(game, move, after);
  const auto score =
      static_cast<int16_t>(-game.Quiescence(static_cast<int16_t>(-beta), static_cast<int16_t>(-alpha)));
  nardu_board_detail::UnmakeMove(game);
  return score;
}

}  // namespace

void CGame::Think() {
  constexpr bool kWithBook = true;
  Think(kSearchDepth, kWithBook, {});
}

void CGame::Think(int16_t maxDepth, bool useBook,
                  const std::function<void(const SearchIteration&)>& onIteration,
                  const SearchLimits* limits) {
  LoadSearchBoard();
  // The longest game has no move left to play, whatever its board would allow.
  if (m_moveCount >= kMaxGameMoves) {
    m_bestMove = kNoMove;
    return;
  }
  if (useBook && ProbeBook()) return;

  const CBusyIndication busy(limits);
  ResetPly();
  m_bestMove.from = -1;
  m_searchNodes = 0;
  m_searchLimits = limits;
  m_searchAborted = false;
  m_searchPollAt = UINT64_MAX;  // the first iteration always finishes

  // A deeper search than the program's own is asked for only by the engine front end; it is held to what
  // the fixed history and ply arrays can take on top of the real game's moves.
  // (The deepest node's generation also writes the bounds of the ply below it.)
  const int deepestFit =
      std::min(kHistorySize - m_moveCount - kCaptureLineReserve, kMaxPly - 1 - kCaptureLineReserve);
  const int lastDepth = std::min<int>(maxDepth, deepestFit);

  for (int16_t depth = 1; depth <= lastDepth; ++depth) {
    m_followPv = 1;
    const Move lastFinished = m_bestMove;
    const int16_t score = AlphaBeta(-kInfinity, kInfinity, depth);
    if (m_searchAborted) {
      // An iteration cut short may have written a root move that a full one would not have chosen.
      m_bestMove = lastFinished;
      break;
    }
    const SearchIteration iteration{depth, score, m_searchNodes, m_bestMove};
    if (onIteration) onIteration(iteration);
    if (m_bestMove.from == -1) break;
    if (limits == nullptr) continue;
    if (limits->startNext && !limits->startNext(iteration)) break;
    // From the second iteration on, limits that can cut it short are asked at once.
    if (CanCutShort(*limits)) m_searchPollAt = m_searchNodes;
  }
  m_searchLimits = nullptr;
  m_searchPollAt = UINT64_MAX;
}

bool CGame::PollSearchAbort() {
  if (!m_searchAborted) {
    m_searchAborted = m_searchNodes >= m_searchLimits->maxNodes ||
                      (m_searchLimits->shouldAbort && m_searchLimits->shouldAbort());
  }
  // Once aborted, every node asks again and returns at once, so the search unwinds to the root.
  m_searchPollAt =
      m_searchAborted ? 0 : std::min(m_searchNodes + kSearchPollInterval, m_searchLimits->maxNodes);
  return m_searchAborted;
}

void CGame::KeepRootMoves() {
  const int16_t begin = m_genBegin[0];
  int16_t kept = begin;
  for (int16_t i = begin; i < m_genEnd[0]; ++i) {
    const Move move{m_moveList[i].from, m_moveList[i].to};
    if (std::find(m_searchLimits->rootMoves, m_searchLimits->rootMoves + m_searchLimits->rootMoveCount,
                  move) != m_searchLimits->rootMoves + m_searchLimits->rootMoveCount) {
      m_moveList[kept++] = m_moveList[i];
    }
  }
  if (kept == begin) return;  // none of them is legal here: the whole root is searched
  m_genEnd[0] = kept;
  m_genBegin[1] = kept;
  m_genEnd[1] = kept;
}

int16_t CGame::AlphaBeta(int16_t alpha, int16_t beta, int16_t depth) {
  if (depth == 0) return Quiescence(alpha, beta);

  const int16_t ply = m_ply;
  int16_t best = -kInfinity;
  // Generation order, no sorting: the order decides between equally good moves. Each move is searched
  // as soon as its piece's moves are generated, so that a cutoff spares the generation of the rest.
  // Returns false when the node is done.
  auto searchMoves = [&](int begin, int end) {
    for (int i = begin; i < end; ++i) {
      if (best >= beta) return false;
      if (best > alpha) alpha = best;
      if (m_searchNodes >= m_searchPollAt && PollSearchAbort()) return false;
      const Move move{m_moveList[i].from, m_moveList[i].to};
      ++m_searchNodes;
      int16_t score;
      if (depth == 1 && IsPlainMove(*this, move)) {
        score = CaptureSearchAfter(*this, move, alpha, beta);
      } else {
        if (nardu_board_detail::MakeMove(*this, move)) {
          score = static_cast<int16_t>(kKingCaptureScore - m_ply);
        } else {
          score = static_cast<int16_t>(-AlphaBeta(static_cast<int16_t>(-beta), static_cast<int16_t>(-alpha),
                                                  static_cast<int16_t>(depth - 1)));
        }
        nardu_board_detail::UnmakeMove(*this);
      }
      if (score > best) {
        best = score;
        if (ply == 0) m_bestMove = move;
      }
    }
    return true;
  };
  if (ply == 0 && m_searchLimits != nullptr && m_searchLimits->rootMoveCount > 0) {
    // The root moves are filtered from the whole list.
    GenerateMoves();
    KeepRootMoves();
    searchMoves(m_genBegin[ply], m_genEnd[ply]);
  } else {
    GenerateMovesByPiece(searchMoves);
  }
  return best;
}

int16_t CGame::Quiescence(int16_t alpha, int16_t beta) {
  const int16_t standPat = StaticEvaluation(*this);
  if (standPat >= beta) return standPat;
  if (standPat > alpha) alpha = standPat;

  // From the second ply on, the own move before the last one was legal: the own king was safe before
  // the last move.
  const bool kingSafeBeforeLastMove = m_ply >= 2;
  if (!GenerateCaptures(kingSafeBeforeLastMove)) return standPat;
  if (m_followPv) BoostPvMove();
  SortMoves();

  const int16_t ply = m_ply;
  const int16_t end = m_genEnd[ply];
  // Once there is a capture, the node's score is its best capture's, even below the stand-pat score.
  int16_t best = -kInfinity;
  for (int16_t i = m_genBegin[ply]; i < end; ++i) {
    if (best >= beta) break;
    if (best > alpha) alpha = best;
    if (m_searchNodes >= m_searchPollAt && PollSearchAbort()) return best;
    const Move move{m_moveList[i].from, m_moveList[i].to};
    ++m_searchNodes;
    int16_t score;
    if (IsPlainMove(*this, move)) {
      score = CaptureSearchAfter(*this, move, alpha, beta);
    } else {
      if (nardu_board_detail::MakeMove(*this, move)) {
        score = static_cast<int16_t>(kKingCaptureScore - m_ply);
      } else {
        score = static_cast<int16_t>(-Quiescence(static_cast<int16_t>(-beta), static_cast<int16_t>(-alpha)));
      }
      nardu_board_detail::UnmakeMove(*this);
    }
    if (score > best) {
      best = score;
      m_pv[ply] = move;
    }
  }
  return best;
}

void CGame::BoostPvMove() {
  m_followPv = 0;
  const Move remembered = m_pv[m_ply];
  const int16_t end = m_genEnd[m_ply];
  for (int16_t i = m_genBegin[m_ply]; i < end; ++i) {
    MoveEntry& entry = m_moveList[i];
    if (entry.from == remembered.from && entry.to == remembered.to) {
      m_followPv = 1;
      entry.score = static_cast<int16_t>(entry.score + kPvBoost);
      return;
    }
  }
}

void CGame::SortMoves() {
  QuickSortMoves(m_genBegin[m_ply], static_cast<int16_t>(m_genEnd[m_ply] - 1));
}

// Highest score first. The exact partition steps decide the order of equal scores, which decides which
// of equally good captures is searched first and remembered.
void CGame::QuickSortMoves(int16_t lo, int16_t hi) {
  // Most lists are short: the choice of the case is made in the order of their frequency.
  const int count = hi - lo + 1;
  if (count > 2) {
    if (count == 3) {
      SortShortList<3>(m_moveList + lo);
      return;
    }
    if (count == 4) {
      SortShortList<4>(m_moveList + lo);
      return;
    }
  }
  PartitionStep(m_moveList, lo, hi,
                [this](int l, int h) { QuickSortMoves(static_cast<int16_t>(l), static_cast<int16_t>(h)); });
}
