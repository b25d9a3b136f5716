// Move generation: every legal move, or every legal capture, of the side to move on the search board,
// appended with its ordering score to the current ply's list, and perft, which counts the leaves of the
// legal-move tree. Each piece is walked in square order and its candidates in the order of its kind's
// directions; the legality shortcut (rules/legality.h) judges each candidate, and each capture of a
// capture generation the capture legality (rules/capture_legality.h).
#include <bit>
#include <iterator>

#include "rules/capture_legality.h"
#include "rules/game.h"
#include "rules/legality.h"
#include "rules/square_set.h"
#include "rules/step_tables.h"
#include "rules/tables.h"

using namespace nardu_movegen_detail;

namespace {

// The ordering score of a move: 0 for a quiet move; a capture scores by its victim first, then the
// cheaper mover higher.
inline int16_t OrderingScore(int victim, int mover) {
  return victim == EMPTY ? 0 : static_cast<int16_t>((victim + 1) * 100 - mover);
}

// Ends the list of the current ply at entry end; the list of the ply above starts there, empty.
inline void EndPlyList(CGame& game, int end) {
  const int ply = game.m_ply;
  game.m_genEnd[ply] = static_cast<int16_t>(end);
  game.m_genBegin[ply + 1] = static_cast<int16_t>(end);
  game.m_genEnd[ply + 1] = static_cast<int16_t>(end);
}

// What both generations read and write: the search board, the side to move, and where the next legal
// move goes in the current ply's list.
class CMoveListWriter {
 protected:
  explicit CMoveListWriter(CGame& game)
      : m_game(game),
        m_piece(game.m_searchPiece),
        m_color(game.m_searchColor),
        m_side(game.m_searchSide),
        m_xside(game.m_searchXside),
        m_steps(kSteps[m_side]),
        m_next(game.m_moveList + game.m_genBegin[game.m_ply]) {}

  // Writes a legal move into the list.
  void Append(int from, int to, int kind) {
    *m_next++ =
        MoveEntry{static_cast<int16_t>(from), static_cast<int16_t>(to), OrderingScore(m_piece[to], kind)};
  }

  CGame& m_game;
  const uint8_t* m_piece;
  const uint8_t* m_color;
  const int m_side;
  const int m_xside;
  const StepTable* m_steps;  // the side's step lists per kind
  MoveEntry* m_next;         // where the next legal move goes
};

// One generation of all moves: the walk over the pieces of the side to move, each candidate judged by the
// legality shortcut.
class CMoveGenerator : CMoveListWriter {
 public:
  explicit CMoveGenerator(CGame& game) : CMoveListWriter(game), m_legality(game) {}

  // Appends the moves to the current ply's list; returns the index one past its end. Without
  // repetitionRule the moves are judged on the board alone.
  int Run(bool repetitionRule);
  // The moves of Run(true), piece by piece (CGame::GenerateMovesByPiece).
  void RunByPiece(bool (*nextPiece)(void*, int, int), void* callable);

 private:
  void GeneratePiece(int from);
  void AppendIfLegal(int from, int to, int kind, bool free);

  CLegalityShortcut m_legality;
};

// One generation of captures: the walk over the pieces of the side to move that could take anything,
// each capture judged by the capture legality.
class CCaptureGenerator : CMoveListWriter {
 public:
  CCaptureGenerator(CGame& game, bool kingSafeBeforeLastMove)
      : CMoveListWriter(game), m_legality(game, kingSafeBeforeLastMove), m_reach(kReach[m_side]) {}

  // Appends the captures to the current ply's list; returns the index one past its end.
  int Run();

 private:
  void GenerateCapturesOf(int from);
  void AppendIfLegal(int from, int to, int kind);

  CCaptureLegality m_legality;
  const TargetTable* m_reach;  // the points each kind could take on
  BoardSets m_sets;            // own, enemy and occupied points
};

// AddMove with the cheaper legality test: for a free piece without a way back through the history, only
// a screen point is looked at.
inline void CMoveGenerator::AppendIfLegal(int from, int to, int kind, bool free) {
  if (m_next == std::end(m_game.m_moveList)) return;
  if (free ? m_legality.IsScreenPoint(to) : !m_legality.IsLegal(from, to, kind)) return;
  Append(from, to, kind);
}

// The same for a capture.
inline void CCaptureGenerator::AppendIfLegal(int from, int to, int kind) {
  if (m_next == std::end(m_game.m_moveList)) return;
  if (!m_legality.IsLegal(from, to, kind)) return;
  Append(from, to, kind);
}

// The moves of the piece on s: its kind's directions in table order and each ray outwards.
inline void CMoveGenerator::GeneratePiece(int s) {
  const int kind = m_piece[s];
  m_legality.StartPiece(s);
  const bool free = m_legality.IsFree(s, kind) && !m_legality.HasWayBack();
  const int origin = kMailboxIndex[s];
  // A step may go to any point that does not hold an own piece.
  auto wanted = [&](int t) { return m_color[t] != m_side; };
  switch (kind) {
    case PAWN:
    case ADVISOR:
    case KING: {
      const StepList& steps = m_steps[kind][s];
      for (int k = 0; k < steps.count; ++k) {
        if (wanted(steps.to[k])) AppendIfLegal(s, steps.to[k], kind, free);
      }
      break;
    }
    case ELEPHANT:
    case KNIGHT: {
      const StepList& steps = m_steps[kind][s];
      for (int k = 0; k < steps.count; ++k) {
        if (wanted(steps.to[k]) && m_color[steps.block[k]] == EMPTY)
          AppendIfLegal(s, steps.to[k], kind, free);
      }
      break;
    }
    case ROOK:
      for (int d = 0; d < 4; ++d) {
        const int offset = kMoveOffsets[ROOK][d];
        for (int m = origin + offset;; m += offset) {
          const int t = kMailbox[m];
          if (t == -1) break;
          if (m_color[t] == EMPTY) {
            AppendIfLegal(s, t, ROOK, free);
            continue;
          }
          if (m_color[t] == m_xside) AppendIfLegal(s, t, ROOK, free);
          break;
        }
      }
      break;
    case CANNON:
      for (int d = 0; d < 4; ++d) {
        const int offset = kMoveOffsets[CANNON][d];
        int m = origin + offset;
        // Up to the screen: quiet moves only.
        for (; kMailbox[m] != -1 && m_color[kMailbox[m]] == EMPTY; m += offset) {
          AppendIfLegal(s, kMailbox[m], CANNON, free);
        }
        if (kMailbox[m] == -1) continue;
        // Behind the screen: the first piece, taken if it is the enemy's.
        for (m += offset; kMailbox[m] != -1; m += offset) {
          const int t = kMailbox[m];
          if (m_color[t] == EMPTY) continue;
          if (m_color[t] == m_xside) AppendIfLegal(s, t, CANNON, free);
          break;
        }
      }
      break;
    default:
      break;
  }
}

// The captures of the piece on s, which could take something, in the same order as the full walk lists
// them: a step piece takes on a destination that holds an enemy piece; a rook takes the first piece of a ray,
// a cannon the first behind the screen, when it is the enemy's.
inline void CCaptureGenerator::GenerateCapturesOf(int s) {
  const int kind = m_piece[s];
  switch (kind) {
    case PAWN:
    case ADVISOR:
    case KING:
    case ELEPHANT:
    case KNIGHT: {
      // Most pieces that could take anything reach a single enemy piece: that capture, unless its step is
      // blocked. Two or more are taken in the order of the steps.
      const SquareBits hits = m_reach[kind][s] & m_sets.enemy;
      if (IsSinglePoint(hits)) {
        const int t = LowestSquare(hits);
        if ((kind != ELEPHANT && kind != KNIGHT) || m_color[s + kBlockOffset[kind][t - s + 20]] == EMPTY) {
          AppendIfLegal(s, t, kind);
        }
        break;
      }
      const StepList& steps = m_steps[kind][s];
      for (int k = 0; k < steps.count; ++k) {
        if (m_color[steps.to[k]] != m_xside) continue;
        if (steps.block[k] != kNoBlock && m_color[steps.block[k]] != EMPTY) continue;
        AppendIfLegal(s, steps.to[k], kind);
      }
      break;
    }
    case ROOK:
      for (int d = 0; d < 4; ++d) {
        // A ray without an enemy piece holds no capture.
        if ((m_sets.enemy & kRays[s][d]).IsEmpty()) continue;
        const int t = NearestSquare(m_sets.occupied & kRays[s][d], d);
        if (m_color[t] == m_xside) AppendIfLegal(s, t, ROOK);
      }
      break;
    case CANNON:
      for (int d = 0; d < 4; ++d) {
        if ((m_sets.enemy & kRays[s][d]).IsEmpty()) continue;
        SquareBits pieces = m_sets.occupied & kRays[s][d];
        pieces &= ~Bit(NearestSquare(pieces, d));  // the screen
        if (pieces.IsEmpty()) continue;
        const int t = NearestSquare(pieces, d);
        if (m_color[t] == m_xside) AppendIfLegal(s, t, CANNON);
      }
      break;
    default:
      break;
  }
}

// Walks the pieces of the side to move in square order. No ray of the board is longer than nine steps,
// so the rays end at the border.
int CMoveGenerator::Run(bool repetitionRule) {
  const CGame& g = m_game;
  if (!g.HasRoomForAMove()) return static_cast<int>(m_next - g.m_moveList);
  if (repetitionRule) m_legality.PrepareRepetition();
  m_legality.PrepareKingOnce();
  // Squares 0-63, then 64-89.
  const SquareBits own = BoardSetsOf(g, m_side).own;
  const uint64_t ownWords[2] = {own.low, own.high};
  for (int half = 0; half < 2; ++half) {
    for (uint64_t bits = ownWords[half]; bits != 0; bits &= bits - 1) {
      GeneratePiece(64 * half + std::countr_zero(bits));
    }
  }
  return static_cast<int>(m_next - g.m_moveList);
}

int CCaptureGenerator::Run() {
  const CGame& g = m_game;
  if (!g.HasRoomForAMove()) return static_cast<int>(m_next - g.m_moveList);
  m_sets = BoardSetsOf(g, m_side);
  // First the pieces that could take anything at all, an enemy piece among the points they reach, listed
  // in square order without a branch per piece; then their captures. Squares 0-63, then 64-89.
  const uint64_t ownWords[2] = {m_sets.own.low, m_sets.own.high};
  uint8_t takers[kSquareCount];
  uint8_t* takersEnd = takers;
  for (unsigned half = 0; half < 2; ++half) {
    for (uint64_t own = ownWords[half]; own != 0; own &= own - 1) {
      const unsigned s = 64 * half + static_cast<unsigned>(std::countr_zero(own));
      const SquareBits& reach = m_reach[m_piece[s]][s];
      *takersEnd = static_cast<uint8_t>(s);
      takersEnd += ((reach.low & m_sets.enemy.low) | (reach.high & m_sets.enemy.high)) != 0;
    }
  }
  if (takersEnd == takers) return static_cast<int>(m_next - g.m_moveList);
  m_legality.Prepare(m_sets.enemy, m_sets.occupied);
  for (const uint8_t* taker = takers; taker != takersEnd; ++taker) GenerateCapturesOf(*taker);
  return static_cast<int>(m_next - g.m_moveList);
}

void CMoveGenerator::RunByPiece(bool (*nextPiece)(void*, int, int), void* callable) {
  CGame& g = m_game;
  EndPlyList(g, static_cast<int>(m_next - g.m_moveList));
  if (!g.HasRoomForAMove()) return;
  m_legality.PrepareRepetition();
  m_legality.PrepareKingOnce();
  const SquareBits own = BoardSetsOf(g, m_side).own;
  const uint64_t ownWords[2] = {own.low, own.high};
  for (int half = 0; half < 2; ++half) {
    for (uint64_t bits = ownWords[half]; bits != 0; bits &= bits - 1) {
      const MoveEntry* const begin = m_next;
      GeneratePiece(64 * half + std::countr_zero(bits));
      if (m_next == begin) continue;
      const int end = static_cast<int>(m_next - g.m_moveList);
      EndPlyList(g, end);
      if (!nextPiece(callable, static_cast<int>(begin - g.m_moveList), end)) return;
    }
  }
}

// Runs a generation at the current ply and ends the ply's list after its moves; a ply at the end of the
// bounds gets no list, since the bounds of the next ply are written too. True when it found a move.
template <class Generation>
bool GenerateAtThisPly(CGame& game, Generation generation) {
  const int ply = game.m_ply;
  if (ply >= kMaxPly - 1) return false;
  EndPlyList(game, generation());
  return game.m_genEnd[ply] > game.m_genBegin[ply];
}

uint64_t PerftFrom(CGame& game, int depth) {
  if (depth <= 0) return 1;
  game.GenerateMoves();
  const int ply = game.m_ply;
  const int begin = game.m_genBegin[ply];
  const int end = game.m_genEnd[ply];
  if (depth == 1) return static_cast<uint64_t>(end - begin);
  uint64_t leaves = 0;
  for (int e = begin; e < end; ++e) {
    game.MakeMove(Move{game.m_moveList[e].from, game.m_moveList[e].to});
    leaves += PerftFrom(game, depth - 1);
    game.UnmakeMove();
  }
  return leaves;
}

}  // namespace

// Appends a legal move with its ordering score to the current ply's list; an illegal move, or any move
// once the list is full, is dropped.
void CGame::AddMove(int16_t from, int16_t to) {
  const int entry = m_genEnd[m_ply];
  if (entry >= kMoveListSize) return;
  if (!IsLegalMove(from, to)) return;
  m_moveList[entry] = MoveEntry{from, to, OrderingScore(m_searchPiece[to], m_searchPiece[from])};
  ++m_genEnd[m_ply];
}

bool CGame::GenerateMoves(bool repetitionRule) {
  return GenerateAtThisPly(*this, [&] { return CMoveGenerator(*this).Run(repetitionRule); });
}

void CGame::GenerateMovesByPiece(bool (*nextPiece)(void* callable, int begin, int end), void* callable) {
  // A ply at the end of the bounds gets no list, as in GenerateMoves.
  if (m_ply >= kMaxPly - 1) return;
  CMoveGenerator(*this).RunByPiece(nextPiece, callable);
}

bool CGame::GenerateCaptures(bool kingSafeBeforeLastMove) {
  return GenerateAtThisPly(*this, [&] { return CCaptureGenerator(*this, kingSafeBeforeLastMove).Run(); });
}

uint64_t CGame::Perft(int depth) {
  if (m_ply == 0) m_genBegin[0] = 0;
  return PerftFrom(*this, depth);
}
