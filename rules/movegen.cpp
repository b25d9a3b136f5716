// Move generation: every legal move, or every legal capture, of the side to move on the search board,
// appended with its ordering score to the current ply's list.
//
// Every candidate must pass the legality test (IsLegalMove: the own king safe after the move, and the
// repetition rule). Making, testing and taking back every candidate is what generation costs, so the
// generator answers the same question more cheaply where it can prove the answer from the position
// before the move:
// - When the own king is not attacked before the move and the moving piece is not the king, the king can
//   only be attacked afterwards through a line or a knight leg that the move changes: the from-point on
//   the king's row or file (a line opens) or on one of its four diagonal neighbours (a knight's leg point
//   clears), or the to-point on the king's row or file (a new cannon screen). Every other ray and knight
//   attacks after the move exactly as before: not at all. A ray that the move changes in one point only
//   is answered from its first three pieces, found once per generation; a ray that the move changes in
//   two points (a move along it) is walked on the board as it will be after the move; and only the
//   knights whose leg point the move clears are looked at.
// - The repetition rule can bar a quiet move only when the piece's way back through the history reaches
//   the move's destination within the window (before the first capture). That way is found once per
//   piece, not once per move.
// Where neither shortcut settles it, the move is made and tested exactly as IsLegalMove does.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "rules/game.h"
#include "rules/tables.h"

namespace {

// For each palace point a king can stand on (BLACK's nine, then RED's) and each square: the ray from the
// king that passes the square (bits 0-2: 1 left, 2 right, 3 up, 4 down, 0 none) and the knight
// directions of the attack test whose leg point it is (bits 8-15).
using KingRelation = std::array<std::array<uint16_t, kSquareCount>, 18>;
constexpr KingRelation MakeKingRelation() {
  KingRelation relation{};
  for (int slot = 0; slot < 18; ++slot) {
    const int king = kPalace[slot / 9][slot % 9];
    for (int d = 0; d < 4; ++d) {
      for (int m = kMailboxIndex[king] + kMoveOffsets[ROOK][d]; kMailbox[m] != -1;
           m += kMoveOffsets[ROOK][d]) {
        relation[slot][kMailbox[m]] = static_cast<uint16_t>(d + 1);
      }
    }
    for (int d = 0; d < 8; ++d) {
      const int leg = king + kKnightCheckLeg[d];
      if (leg >= 0 && leg < kSquareCount) relation[slot][leg] |= static_cast<uint16_t>(1 << (8 + d));
    }
  }
  return relation;
}
constexpr KingRelation kKingRelation = MakeKingRelation();

// The one-step moves of a kind from each square, in the order of its directions: the destinations that
// are on the board and on the kind's points, each with the point that must be empty for it (the
// elephant's eye, the knight's leg) or kNoBlock.
constexpr uint8_t kNoBlock = 0xff;
struct StepList {
  uint8_t count = 0;
  uint8_t to[8] = {};
  uint8_t block[8] = {};
};
using StepTable = std::array<StepList, kSquareCount>;

constexpr StepTable MakeSteps(int kind, int side) {
  StepTable table{};
  for (int s = 0; s < kSquareCount; ++s) {
    StepList& list = table[s];
    for (int d = 0; d < 8 && kMoveOffsets[kind][d] != 0; ++d) {
      const int offset = (kind == PAWN && side == RED) ? -kMoveOffsets[PAWN][d] : kMoveOffsets[kind][d];
      const int t = kMailbox[kMailboxIndex[s] + offset];
      if (t == -1) continue;
      const int mask = side == BLACK ? kLegalMask[t] : kLegalMask[89 - t];
      if (!(mask & kPieceMask[kind])) continue;
      list.to[list.count] = static_cast<uint8_t>(t);
      list.block[list.count] = kind == ELEPHANT ? static_cast<uint8_t>(s + kElephantEye[d])
                               : kind == KNIGHT ? static_cast<uint8_t>(s + kKnightLeg[d])
                                                : kNoBlock;
      ++list.count;
    }
  }
  return table;
}

// Indexed by side, then kind (PAWN, ADVISOR, ELEPHANT, KNIGHT, -, -, KING).
constexpr StepTable kSteps[2][7] = {
    {MakeSteps(PAWN, BLACK), MakeSteps(ADVISOR, BLACK), MakeSteps(ELEPHANT, BLACK), MakeSteps(KNIGHT, BLACK),
     StepTable{}, StepTable{}, MakeSteps(KING, BLACK)},
    {MakeSteps(PAWN, RED), MakeSteps(ADVISOR, RED), MakeSteps(ELEPHANT, RED), MakeSteps(KNIGHT, RED),
     StepTable{}, StepTable{}, MakeSteps(KING, RED)},
};

// A set of squares, a bit per square: squares 0-63 in the low word, 64-89 in the high word.
struct SquareBits {
  uint64_t low = 0;
  uint64_t high = 0;

  constexpr SquareBits& operator|=(SquareBits other) {
    low |= other.low;
    high |= other.high;
    return *this;
  }
  constexpr SquareBits& operator&=(SquareBits other) {
    low &= other.low;
    high &= other.high;
    return *this;
  }
  friend constexpr SquareBits operator&(SquareBits a, SquareBits b) { return a &= b; }
  friend constexpr SquareBits operator~(SquareBits set) { return SquareBits{~set.low, ~set.high}; }
  constexpr bool IsEmpty() const { return (low | high) == 0; }
};

constexpr SquareBits Bit(int square) {
  return square < 64 ? SquareBits{uint64_t{1} << square, 0} : SquareBits{0, uint64_t{1} << (square - 64)};
}
constexpr bool Has(SquareBits set, int square) {
  return (((square < 64 ? set.low : set.high) >> (square & 63)) & 1) != 0;
}

inline int LowestSquare(SquareBits set) {
  return set.low != 0 ? std::countr_zero(set.low) : 64 + std::countr_zero(set.high);
}
inline int HighestSquare(SquareBits set) {
  return set.high != 0 ? 127 - std::countl_zero(set.high) : 63 - std::countl_zero(set.low);
}
// The square of a non-empty set nearest to a piece whose ray in direction d (left, right, up, down) it
// is: left and up count down the square numbers, right and down up.
inline int NearestSquare(SquareBits set, int direction) {
  return (direction & 1) ? LowestSquare(set) : HighestSquare(set);
}

// The points of each ray from each square, the square itself not included.
using RayTable = std::array<std::array<SquareBits, 4>, kSquareCount>;
constexpr RayTable MakeRays() {
  RayTable rays{};
  for (int s = 0; s < kSquareCount; ++s) {
    for (int d = 0; d < 4; ++d) {
      for (int m = kMailboxIndex[s] + kMoveOffsets[ROOK][d]; kMailbox[m] != -1; m += kMoveOffsets[ROOK][d]) {
        rays[s][d] |= Bit(kMailbox[m]);
      }
    }
  }
  return rays;
}
constexpr RayTable kRays = MakeRays();

// The destinations of each step list as a set.
using TargetTable = std::array<SquareBits, kSquareCount>;
constexpr TargetTable MakeTargets(const StepTable& steps) {
  TargetTable targets{};
  for (int s = 0; s < kSquareCount; ++s) {
    for (int k = 0; k < steps[s].count; ++k) targets[s] |= Bit(steps[s].to[k]);
  }
  return targets;
}
constexpr TargetTable kStepTargets[2][7] = {
    {MakeTargets(kSteps[BLACK][PAWN]), MakeTargets(kSteps[BLACK][ADVISOR]),
     MakeTargets(kSteps[BLACK][ELEPHANT]), MakeTargets(kSteps[BLACK][KNIGHT]), TargetTable{}, TargetTable{},
     MakeTargets(kSteps[BLACK][KING])},
    {MakeTargets(kSteps[RED][PAWN]), MakeTargets(kSteps[RED][ADVISOR]), MakeTargets(kSteps[RED][ELEPHANT]),
     MakeTargets(kSteps[RED][KNIGHT]), TargetTable{}, TargetTable{}, MakeTargets(kSteps[RED][KING])},
};

// The ordering score of a move: 0 for a quiet move; a capture scores by its victim first, then the
// cheaper mover higher.
inline int16_t OrderingScore(int victim, int mover) {
  return victim == EMPTY ? 0 : static_cast<int16_t>((victim + 1) * 100 - mover);
}

// One generation: the walk over the pieces and the legality test of each candidate, with what the
// position before the move tells about the own king and the history.
class CGenerator {
 public:
  explicit CGenerator(CGame& game)
      : m_game(game),
        m_piece(game.m_searchPiece),
        m_color(game.m_searchColor),
        m_side(game.m_searchSide),
        m_xside(game.m_searchXside),
        m_steps(kSteps[m_side]),
        m_targets(kStepTargets[m_side]) {}

  template <bool capturesOnly>
  void Run();

 private:
  void GeneratePiece(int from);
  void GenerateCapturesOf(int from);
  void ReadBoard();
  void PrepareKing();
  void PrepareRepetition();
  void StartPiece(int from);
  void Offer(int from, int to, int kind);
  bool IsLegal(int from, int to, int kind);
  bool MadeMoveIsLegal(int from, int to, bool testAttack, bool testRepetition);
  bool RayAttacksKing(int direction, int from, int to) const;
  bool KingAttackedAfter(int from, int to) const;
  bool IsEnemy(int square, int kind) const;
  int Third(int direction) const;

  CGame& m_game;
  const uint8_t* m_piece;
  const uint8_t* m_color;
  const int m_side;
  const int m_xside;
  const StepTable* m_steps;      // the side's step lists per kind
  const TargetTable* m_targets;  // and their destinations as sets

  // The points of the side to move, of the enemy, and all occupied points.
  SquareBits m_own;
  SquareBits m_enemy;
  SquareBits m_occupied;

  // The own king, looked at when the first candidate is tested. With the king attacked before the move,
  // or missing, every candidate gets the full test.
  bool m_kingKnown = false;
  bool m_fullTest = true;
  int m_king = -1;
  const uint16_t* m_relation = nullptr;  // the king's row of kKingRelation
  int m_kingIndex = 0;                   // the king's index in kMailbox
  int m_behind = 0;  // the ray behind an enemy pawn beside the king: up for BLACK's king, down for RED's
  // With the king safe: the first two pieces on each ray from the king (-1 none), and the third, found
  // when first asked for (-2 not yet looked for).
  int m_first[4];
  int m_second[4];
  mutable int m_third[4];

  // The repetition rule: whether it can bar a quiet move at this node, the newest records to walk, the
  // points those records reached, and the points the current piece's way back passes.
  bool m_repetitionPossible = false;
  int m_chainLength = 0;                      // records H(1) .. H(m_chainLength) of the move to come
  const HistoryRecord* m_previous = nullptr;  // H(1), the newest record before the move
  SquareBits m_arrived;
  SquareBits m_chain;
};

void CGenerator::PrepareKing() {
  m_kingKnown = true;
  int slot = 0;
  for (; slot < 9; ++slot) {
    if (m_piece[kPalace[m_side][slot]] == KING) {
      m_king = kPalace[m_side][slot];
      break;
    }
  }
  if (m_king < 0) return;
  m_kingIndex = kMailboxIndex[m_king];
  m_behind = m_side == BLACK ? 2 : 3;

  // The attack test of the king, ray by ray as IsAttacked walks it, keeping the first two pieces of each
  // ray for the moves to come.
  for (int direction = 0; direction < 4; ++direction) {
    const int offset = kMoveOffsets[ROOK][direction];
    m_first[direction] = m_second[direction] = -1;
    m_third[direction] = -2;
    int m = m_kingIndex + offset;
    int t = kMailbox[m];
    while (t != -1 && m_color[t] == EMPTY) t = kMailbox[m += offset];
    if (t == -1) continue;
    m_first[direction] = t;
    if (m_color[t] == m_xside) {
      const int piece = m_piece[t];
      if (piece == ROOK || piece == KING) return;
      if (piece == PAWN && m == m_kingIndex + offset && direction != m_behind) return;
    }
    t = kMailbox[m += offset];
    while (t != -1 && m_color[t] == EMPTY) t = kMailbox[m += offset];
    if (t == -1) continue;
    m_second[direction] = t;
    if (IsEnemy(t, CANNON)) return;
  }
  for (int d = 0; d < 8; ++d) {
    const int t = kMailbox[m_kingIndex + kMoveOffsets[KNIGHT][d]];
    if (t != -1 && m_color[t] == m_xside && m_piece[t] == KNIGHT &&
        m_color[m_king + kKnightCheckLeg[d]] == EMPTY) {
      return;
    }
  }
  m_fullTest = false;
  m_relation = kKingRelation[9 * m_side + slot].data();
}

inline bool CGenerator::IsEnemy(int square, int kind) const {
  return square >= 0 && m_color[square] == m_xside && m_piece[square] == kind;
}

// The third piece on a ray from the king, or -1.
int CGenerator::Third(int direction) const {
  if (m_third[direction] == -2) {
    m_third[direction] = -1;
    if (m_second[direction] >= 0) {
      const int offset = kMoveOffsets[ROOK][direction];
      int m = kMailboxIndex[m_second[direction]] + offset;
      int t = kMailbox[m];
      while (t != -1 && m_color[t] == EMPTY) t = kMailbox[m += offset];
      m_third[direction] = t;
    }
  }
  return m_third[direction];
}

// After the move the history holds depth + 1 records; the rule needs 4, attacking material of the mover,
// and no capture among H(1) and H(2). A capture at H(k) further back ends every way back at k.
void CGenerator::PrepareRepetition() {
  const CGame& g = m_game;
  const int depth = g.m_historyDepth;
  const int8_t* counts = g.m_pieceCount[m_side];
  if (depth + 1 < 4 || counts[ROOK] + counts[CANNON] + counts[KNIGHT] + counts[PAWN] == 0) return;
  m_previous = &g.m_moveHistory[depth - 1];
  m_chainLength = std::min(depth + 1, kRepetitionWindow) - 1;
  m_repetitionPossible = true;
  for (int j = 1; j <= m_chainLength; ++j) {
    const HistoryRecord& record = m_previous[1 - j];
    if (record.to >= 0 && record.to < kSquareCount) m_arrived |= Bit(record.to);
    if (record.captured != EMPTY) {
      m_repetitionPossible = j > 2;
      m_chainLength = j;
      break;
    }
  }
}

// Follows the piece on from back through the history: the points it came from, in the window.
void CGenerator::StartPiece(int from) {
  m_chain = SquareBits{};
  if (!m_repetitionPossible || !Has(m_arrived, from)) return;
  int current = from;
  for (int j = 1; j <= m_chainLength; ++j) {
    const HistoryRecord& record = m_previous[1 - j];
    if (record.to == current) {
      current = record.from;
      if (current >= 0 && current < kSquareCount) m_chain |= Bit(current);
    }
  }
}

// One ray of the attack test from the own king, on the board as it will be after the move from-to (from
// empty, to held by the mover): true when an enemy rook, king, adjacent pawn or cannon behind one screen
// attacks along it.
bool CGenerator::RayAttacksKing(int direction, int from, int to) const {
  const int offset = kMoveOffsets[ROOK][direction];
  auto colorAfter = [&](int t) { return t == from ? EMPTY : t == to ? m_side : m_color[t]; };
  // The first piece on the ray.
  int m = m_kingIndex + offset;
  int t = kMailbox[m];
  while (t != -1 && colorAfter(t) == EMPTY) t = kMailbox[m += offset];
  if (t == -1) return false;
  if (colorAfter(t) == m_xside) {
    const int piece = m_piece[t];
    // An enemy king on the line faces the own king.
    if (piece == ROOK || piece == KING) return true;
    if (piece == PAWN && m == m_kingIndex + offset && direction != m_behind) return true;
  }
  // The first piece behind it: a cannon of the enemy's attacks over its screen.
  t = kMailbox[m += offset];
  while (t != -1 && colorAfter(t) == EMPTY) t = kMailbox[m += offset];
  return t != -1 && colorAfter(t) == m_xside && m_piece[t] == CANNON;
}

// Whether the own king, not attacked now, is attacked after the non-king move from-to.
// A move that leaves one ray of the king and enters another changes each ray in one point only, which
// the first pieces of the rays answer; a move along one ray changes it in two points, and that ray is
// walked.
inline bool CGenerator::KingAttackedAfter(int from, int to) const {
  const int fromRelation = m_relation[from];
  const int toRelation = m_relation[to];
  if ((fromRelation | toRelation) == 0) return false;
  const int fromRay = (fromRelation & 7) - 1;
  const int toRay = (toRelation & 7) - 1;
  if (fromRay >= 0 && fromRay == toRay) {
    if (RayAttacksKing(fromRay, from, to)) return true;
  } else {
    if (fromRay >= 0) {
      // Moving the first piece away opens the ray to the second (a rook or the other king) or makes the
      // third a cannon over a screen; moving the second away brings the third behind the first.
      if (from == m_first[fromRay]) {
        const int second = m_second[fromRay];
        if (IsEnemy(second, ROOK) || IsEnemy(second, KING) || IsEnemy(Third(fromRay), CANNON)) return true;
      } else if (from == m_second[fromRay] && IsEnemy(Third(fromRay), CANNON)) {
        return true;
      }
    }
    // A piece put between the king and an enemy cannon is that cannon's screen.
    if (toRay >= 0 && IsEnemy(m_first[toRay], CANNON) &&
        ((toRay & 1) ? to < m_first[toRay] : to > m_first[toRay])) {
      return true;
    }
  }
  // A knight whose leg point the move clears (unless the move takes that knight).
  for (unsigned legs = static_cast<unsigned>(fromRelation) >> 8; legs != 0; legs &= legs - 1) {
    const int d = std::countr_zero(legs);
    const int t = kMailbox[m_kingIndex + kMoveOffsets[KNIGHT][d]];
    if (t != -1 && t != to && m_color[t] == m_xside && m_piece[t] == KNIGHT) return true;
  }
  return false;
}

// The answer of IsLegalMove(from, to), found without making the move where the position proves it.
inline bool CGenerator::IsLegal(int from, int to, int kind) {
  if (m_piece[to] == KING) return true;
  if (!m_kingKnown) PrepareKing();
  const bool testRepetition = m_repetitionPossible && m_piece[to] == EMPTY && Has(m_chain, to);
  if (m_fullTest || kind == KING) return MadeMoveIsLegal(from, to, true, testRepetition);
  if (KingAttackedAfter(from, to)) return false;
  return !testRepetition || MadeMoveIsLegal(from, to, false, true);
}

// The legality test on the board after the move, as IsLegalMove makes it.
bool CGenerator::MadeMoveIsLegal(int from, int to, bool testAttack, bool testRepetition) {
  CGame& g = m_game;
  g.MakeMove(Move{static_cast<int16_t>(from), static_cast<int16_t>(to)});
  bool bad = testAttack && g.IsKingAttacked(g.m_searchXside);
  if (!bad && testRepetition) bad = g.BreaksRepetitionRule(g.m_searchXside);
  g.UnmakeMove();
  return !bad;
}

// AddMove with the cheaper legality test.
inline void CGenerator::Offer(int from, int to, int kind) {
  CGame& g = m_game;
  const int entry = g.m_genEnd[g.m_ply];
  if (entry >= kMoveListSize) return;
  if (!IsLegal(from, to, kind)) return;
  g.m_moveList[entry] =
      MoveEntry{static_cast<int16_t>(from), static_cast<int16_t>(to), OrderingScore(m_piece[to], kind)};
  ++g.m_genEnd[g.m_ply];
}

// The moves of the piece on s: its kind's directions in table order and each ray outwards.
inline void CGenerator::GeneratePiece(int s) {
  const int kind = m_piece[s];
  StartPiece(s);
  const int origin = kMailboxIndex[s];
  // A step may go to any point that does not hold an own piece.
  auto wanted = [&](int t) { return m_color[t] != m_side; };
  switch (kind) {
    case PAWN:
    case ADVISOR:
    case KING: {
      const StepList& steps = m_steps[kind][s];
      for (int k = 0; k < steps.count; ++k) {
        if (wanted(steps.to[k])) Offer(s, steps.to[k], kind);
      }
      break;
    }
    case ELEPHANT:
    case KNIGHT: {
      const StepList& steps = m_steps[kind][s];
      for (int k = 0; k < steps.count; ++k) {
        if (wanted(steps.to[k]) && m_color[steps.block[k]] == EMPTY) Offer(s, steps.to[k], kind);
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
            Offer(s, t, ROOK);
            continue;
          }
          if (m_color[t] == m_xside) Offer(s, t, ROOK);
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
          Offer(s, kMailbox[m], CANNON);
        }
        if (kMailbox[m] == -1) continue;
        // Behind the screen: the first piece, taken if it is the enemy's.
        for (m += offset; kMailbox[m] != -1; m += offset) {
          const int t = kMailbox[m];
          if (m_color[t] == EMPTY) continue;
          if (m_color[t] == m_xside) Offer(s, t, CANNON);
          break;
        }
      }
      break;
    default:
      break;
  }
}

// The captures of the piece on s, in the same order as the full walk lists them: a step piece only when
// one of its destinations holds an enemy piece; a rook takes the first piece of a ray, a cannon the
// first behind the screen, when it is the enemy's.
inline void CGenerator::GenerateCapturesOf(int s) {
  const int kind = m_piece[s];
  switch (kind) {
    case PAWN:
    case ADVISOR:
    case KING:
    case ELEPHANT:
    case KNIGHT: {
      if ((m_targets[kind][s] & m_enemy).IsEmpty()) break;
      const StepList& steps = m_steps[kind][s];
      for (int k = 0; k < steps.count; ++k) {
        if (m_color[steps.to[k]] != m_xside) continue;
        if (steps.block[k] != kNoBlock && m_color[steps.block[k]] != EMPTY) continue;
        Offer(s, steps.to[k], kind);
      }
      break;
    }
    case ROOK:
      for (int d = 0; d < 4; ++d) {
        const SquareBits pieces = m_occupied & kRays[s][d];
        if (pieces.IsEmpty()) continue;
        const int t = NearestSquare(pieces, d);
        if (m_color[t] == m_xside) Offer(s, t, ROOK);
      }
      break;
    case CANNON:
      for (int d = 0; d < 4; ++d) {
        SquareBits pieces = m_occupied & kRays[s][d];
        if (pieces.IsEmpty()) continue;
        pieces &= ~Bit(NearestSquare(pieces, d));  // the screen
        if (pieces.IsEmpty()) continue;
        const int t = NearestSquare(pieces, d);
        if (m_color[t] == m_xside) Offer(s, t, CANNON);
      }
      break;
    default:
      break;
  }
}

// Eight points of the board as one word, point i in byte i.
inline uint64_t EightPoints(const uint8_t* points) {
  uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, points, sizeof word);
  } else {
    for (int i = 0; i < 8; ++i) word |= static_cast<uint64_t>(points[i]) << (8 * i);
  }
  return word;
}

// The lowest bits of the eight bytes of a word gathered into bits 0-7: the multiplication moves the bit
// of byte i to bit 56 + i, and no two partial products meet.
constexpr uint64_t kByteOnes = 0x0101010101010101;
inline uint64_t GatherLowBits(uint64_t word) {
  return ((word & kByteOnes) * 0x0102040810204080) >> 56;
}

// The sets of own, enemy and occupied points, eight points at a time. A colour code's lowest bit is set
// for RED and for an empty point, its second bit only for an empty point.
static_assert(BLACK == 0 && RED == 1 && EMPTY == 7);
void CGenerator::ReadBoard() {
  uint64_t black[2] = {0, 0};
  uint64_t red[2] = {0, 0};
  auto read = [&](int first, int word, int shift) {
    const uint64_t points = EightPoints(m_color + first);
    const uint64_t empty = points >> 1;
    black[word] |= GatherLowBits(~points) << shift;
    red[word] |= GatherLowBits(points & ~empty) << shift;
  };
  for (int first = 0; first < 64; first += 8) read(first, 0, first);
  for (int first = 64; first < 88; first += 8) read(first, 1, first - 64);
  // Points 88 and 89, read with the six before them, which are read again unchanged.
  read(kSquareCount - 8, 1, kSquareCount - 8 - 64);
  const uint64_t* own = m_side == BLACK ? black : red;
  const uint64_t* enemy = m_side == BLACK ? red : black;
  m_own = SquareBits{own[0], own[1]};
  m_enemy = SquareBits{enemy[0], enemy[1]};
  m_occupied = SquareBits{own[0] | enemy[0], own[1] | enemy[1]};
}

// Walks the pieces of the side to move in square order. No ray of the board is longer than nine steps,
// so the rays end at the border.
template <bool capturesOnly>
void CGenerator::Run() {
  const CGame& g = m_game;
  if (g.m_historyDepth >= kHistorySize || g.m_ply >= kMaxPly - 2) return;
  ReadBoard();
  if (!capturesOnly) PrepareRepetition();
  // Squares 0-63, then 64-89.
  const uint64_t ownWords[2] = {m_own.low, m_own.high};
  for (int half = 0; half < 2; ++half) {
    for (uint64_t own = ownWords[half]; own != 0; own &= own - 1) {
      const int s = 64 * half + std::countr_zero(own);
      if constexpr (capturesOnly) {
        GenerateCapturesOf(s);
      } else {
        GeneratePiece(s);
      }
    }
  }
}

template <bool capturesOnly>
bool Generate(CGame& game) {
  const int ply = game.m_ply;
  // The bounds of the next ply are written below; a ply at the end of the bounds gets no list.
  if (ply >= kMaxPly - 1) return false;
  game.m_genEnd[ply] = game.m_genBegin[ply];
  CGenerator generator(game);
  generator.Run<capturesOnly>();
  game.m_genEnd[ply + 1] = game.m_genEnd[ply];
  game.m_genBegin[ply + 1] = game.m_genEnd[ply];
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

bool CGame::GenerateMoves() {
  return Generate<false>(*this);
}

bool CGame::GenerateCaptures() {
  return Generate<true>(*this);
}

uint64_t CGame::Perft(int depth) {
  if (m_ply == 0) m_genBegin[0] = 0;
  return PerftFrom(*this, depth);
}
