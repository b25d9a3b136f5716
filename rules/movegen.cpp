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
//   attacks after the move exactly as before: not at all. So only the changed rays are walked, as the
//   attack test walks them, on the board as it will be after the move, and only the knights whose leg
//   point the move clears are looked at.
// - The repetition rule can bar a quiet move only when the piece's way back through the history reaches
//   the move's destination within the window (before the first capture). That way is found once per
//   piece, not once per move.
// Where neither shortcut settles it, the move is made and tested exactly as IsLegalMove does.
#include <algorithm>

#include "rules/game.h"
#include "rules/tables.h"

namespace {

constexpr int kRepetitionWindow = 30;

// kLegalMask as the RED side reads it (entry 89 - s).
constexpr std::array<uint8_t, kSquareCount> MakeRedLegalMask() {
  std::array<uint8_t, kSquareCount> mask{};
  for (int s = 0; s < kSquareCount; ++s) mask[s] = kLegalMask[89 - s];
  return mask;
}
constexpr std::array<uint8_t, kSquareCount> kRedLegalMask = MakeRedLegalMask();

// A set of squares in two words.
struct SquareSet {
  uint64_t low = 0;
  uint64_t high = 0;
  void Add(int square) {
    if (square < 64) {
      low |= uint64_t{1} << square;
    } else {
      high |= uint64_t{1} << (square - 64);
    }
  }
  bool Has(int square) const { return square < 64 ? (low >> square) & 1 : (high >> (square - 64)) & 1; }
};

// What one generation knows about the position before any candidate is made.
class CGenerator {
 public:
  explicit CGenerator(CGame& game)
      : m_game(game),
        m_piece(game.m_searchPiece),
        m_color(game.m_searchColor),
        m_side(game.m_searchSide),
        m_xside(game.m_searchXside),
        m_mask(m_side == BLACK ? kLegalMask : kRedLegalMask.data()) {}

  // Sets up the king's lines and the repetition data; false when no candidate can be legal at all.
  bool Prepare();

  template <bool capturesOnly>
  void GeneratePieces();

 private:
  void StartPiece(int from);
  void Offer(int from, int to, int kind);
  bool IsLegal(int from, int to, int kind);
  bool RayAttacksKing(int direction, int from, int to) const;
  bool KingAttackedAfter(int from, int to) const;

  CGame& m_game;
  const uint8_t* m_piece;
  const uint8_t* m_color;
  const int m_side;
  const int m_xside;
  const uint8_t* m_mask;

  // With the own king attacked before the move, or missing, every candidate gets the full test.
  bool m_fullTest = true;
  int m_king = -1;
  int m_kingIndex = 0;  // the king's index in kMailbox
  int m_behind = 0;     // the ray behind an enemy pawn beside the king: up for BLACK's king, down for RED's
  // Per square: the ray from the king that passes it (0 left, 1 right, 2 up, 3 down), else -1.
  int8_t m_rayOf[kSquareCount];
  // Per square: the knight directions whose leg point it is (a bit per direction), else 0.
  uint8_t m_legOf[kSquareCount];

  // The repetition rule: whether it can bar anything at this node, and the newest records to walk.
  bool m_repetitionPossible = false;
  int m_chainLength = 0;                      // records H(1) .. H(m_chainLength) of the move to come
  const HistoryRecord* m_previous = nullptr;  // H(1), the newest record before the move
  SquareSet m_chain;                          // the points the current piece's way back passes
};

bool CGenerator::Prepare() {
  CGame& g = m_game;
  if (g.m_historyDepth >= kHistorySize || g.m_ply >= kMaxPly - 2) return false;

  int king = -1;
  for (const int16_t square : kPalace[m_side]) {
    if (m_piece[square] == KING) {
      king = square;
      break;
    }
  }
  if (king >= 0 && !g.IsAttacked(static_cast<int16_t>(king), static_cast<int16_t>(m_side))) {
    m_fullTest = false;
    m_king = king;
    m_kingIndex = kMailboxIndex[king];
    m_behind = m_side == BLACK ? 2 : 3;
    std::fill(std::begin(m_rayOf), std::end(m_rayOf), static_cast<int8_t>(-1));
    std::fill(std::begin(m_legOf), std::end(m_legOf), static_cast<uint8_t>(0));
    for (int direction = 0; direction < 4; ++direction) {
      for (int m = m_kingIndex + kMoveOffsets[ROOK][direction]; kMailbox[m] != -1;
           m += kMoveOffsets[ROOK][direction]) {
        m_rayOf[kMailbox[m]] = static_cast<int8_t>(direction);
      }
    }
    for (int d = 0; d < 8; ++d) {
      const int leg = king + kKnightCheckLeg[d];
      if (leg >= 0 && leg < kSquareCount) m_legOf[leg] |= static_cast<uint8_t>(1 << d);
    }
  }

  // After the move the history holds depth + 1 records; the rule needs 4, attacking material of the
  // mover, and no capture among H(1) and H(2). A capture at H(k) further back ends every way back at k.
  const int depth = g.m_historyDepth;
  const int8_t* counts = g.m_pieceCount[m_side];
  if (depth + 1 >= 4 && counts[ROOK] + counts[CANNON] + counts[KNIGHT] + counts[PAWN] != 0) {
    m_previous = &g.m_moveHistory[depth - 1];
    const int window = std::min(depth + 1, kRepetitionWindow);
    m_chainLength = window - 1;
    m_repetitionPossible = true;
    for (int j = 1; j <= m_chainLength; ++j) {
      if (m_previous[1 - j].captured != EMPTY) {
        m_repetitionPossible = j > 2;
        m_chainLength = j;
        break;
      }
    }
  }
  return true;
}

// Follows the piece on from back through the history: the points it came from, in the window.
void CGenerator::StartPiece(int from) {
  m_chain = SquareSet{};
  if (!m_repetitionPossible) return;
  int current = from;
  for (int j = 1; j <= m_chainLength; ++j) {
    const HistoryRecord& record = m_previous[1 - j];
    if (record.to == current) {
      current = record.from;
      if (current >= 0 && current < kSquareCount) m_chain.Add(current);
    }
  }
}

// One ray of the attack test from the own king, on the board as it will be after the move from-to (from
// empty, to held by the mover): true when an enemy rook, king, adjacent pawn or cannon behind one screen
// attacks along it.
bool CGenerator::RayAttacksKing(int direction, int from, int to) const {
  const int offset = kMoveOffsets[ROOK][direction];
  int m = m_kingIndex;
  bool screen = false;
  for (int step = 0; step < 9; ++step) {
    m += offset;
    const int t = kMailbox[m];
    if (t == -1) return false;
    const int color = t == from ? EMPTY : t == to ? m_side : m_color[t];
    if (!screen) {
      if (color == m_xside) {
        const int piece = m_piece[t];
        // An enemy king on the line faces the own king.
        if (piece == ROOK || piece == KING) return true;
        if (piece == PAWN && step == 0 && direction != m_behind) return true;
      }
      if (color != EMPTY) screen = true;
    } else if (color != EMPTY) {
      return color == m_xside && m_piece[t] == CANNON;
    }
  }
  return false;
}

// Whether the own king, not attacked now, is attacked after the non-king move from-to.
inline bool CGenerator::KingAttackedAfter(int from, int to) const {
  if (m_rayOf[from] >= 0 && RayAttacksKing(m_rayOf[from], from, to)) return true;
  if (m_rayOf[to] >= 0 && m_rayOf[to] != m_rayOf[from] && RayAttacksKing(m_rayOf[to], from, to)) return true;
  // A knight whose leg point the move clears (unless the move takes that knight).
  for (unsigned legs = m_legOf[from]; legs != 0; legs &= legs - 1) {
    const int d = __builtin_ctz(legs);
    const int t = kMailbox[m_kingIndex + kMoveOffsets[KNIGHT][d]];
    if (t != -1 && t != to && m_color[t] == m_xside && m_piece[t] == KNIGHT) return true;
  }
  return false;
}

// The answer of IsLegalMove(from, to), found without making the move where the position proves it.
inline bool CGenerator::IsLegal(int from, int to, int kind) {
  if (m_piece[to] == KING) return true;
  const bool testRepetition = m_repetitionPossible && m_piece[to] == EMPTY && m_chain.Has(to);
  CGame& g = m_game;
  if (m_fullTest || kind == KING) {
    g.MakeMove(Move{static_cast<int16_t>(from), static_cast<int16_t>(to)});
    bool bad = g.IsKingAttacked(g.m_searchXside);
    if (!bad && testRepetition) bad = g.BreaksRepetitionRule(g.m_searchXside);
    g.UnmakeMove();
    return !bad;
  }
  if (KingAttackedAfter(from, to)) return false;
  if (!testRepetition) return true;
  g.MakeMove(Move{static_cast<int16_t>(from), static_cast<int16_t>(to)});
  const bool bad = g.BreaksRepetitionRule(g.m_searchXside);
  g.UnmakeMove();
  return !bad;
}

// AddMove with the cheaper legality test.
inline void CGenerator::Offer(int from, int to, int kind) {
  CGame& g = m_game;
  const int entry = g.m_genEnd[g.m_ply];
  if (entry >= kMoveListSize) return;
  if (!IsLegal(from, to, kind)) return;
  const int victim = m_piece[to];
  const int16_t score = victim == EMPTY ? 0 : static_cast<int16_t>((victim + 1) * 100 - kind);
  g.m_moveList[entry] = MoveEntry{static_cast<int16_t>(from), static_cast<int16_t>(to), score};
  ++g.m_genEnd[g.m_ply];
}

// Walks the pieces of the side to move in square order, each kind's directions in table order and each
// ray outwards; with capturesOnly only moves onto an enemy piece are offered.
template <bool capturesOnly>
void CGenerator::GeneratePieces() {
  for (int s = 0; s < kSquareCount; ++s) {
    if (m_color[s] != m_side) continue;
    const int kind = m_piece[s];
    StartPiece(s);
    const int origin = kMailboxIndex[s];
    // Whether a destination may be offered: any non-own point, or an enemy piece only.
    auto wanted = [&](int t) { return capturesOnly ? m_color[t] == m_xside : m_color[t] != m_side; };
    switch (kind) {
      case PAWN: {
        const int sign = m_side == RED ? -1 : 1;
        for (int d = 0; d < 3; ++d) {
          const int t = kMailbox[origin + sign * kMoveOffsets[PAWN][d]];
          if (t == -1 || !(m_mask[t] & kPieceMask[PAWN])) continue;
          if (wanted(t)) Offer(s, t, PAWN);
        }
        break;
      }
      case ADVISOR:
      case KING:
        for (int d = 0; d < 4; ++d) {
          const int t = kMailbox[origin + kMoveOffsets[kind][d]];
          if (t == -1 || !(m_mask[t] & kPieceMask[kind])) continue;
          if (wanted(t)) Offer(s, t, kind);
        }
        break;
      case ELEPHANT:
        for (int d = 0; d < 4; ++d) {
          const int t = kMailbox[origin + kMoveOffsets[ELEPHANT][d]];
          if (t == -1 || !(m_mask[t] & kPieceMask[ELEPHANT])) continue;
          if (wanted(t) && m_color[s + kElephantEye[d]] == EMPTY) Offer(s, t, ELEPHANT);
        }
        break;
      case KNIGHT:
        // Every point of the board is a knight point, so the mask never stops a knight.
        for (int d = 0; d < 8; ++d) {
          const int t = kMailbox[origin + kMoveOffsets[KNIGHT][d]];
          if (t == -1) continue;
          if (wanted(t) && m_color[s + kKnightLeg[d]] == EMPTY) Offer(s, t, KNIGHT);
        }
        break;
      case ROOK:
        for (int d = 0; d < 4; ++d) {
          const int offset = kMoveOffsets[ROOK][d];
          int m = origin;
          for (int step = 0; step < 9; ++step) {
            m += offset;
            const int t = kMailbox[m];
            if (t == -1) break;
            if (m_color[t] == EMPTY) {
              if (!capturesOnly) Offer(s, t, ROOK);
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
          int m = origin;
          int step = 0;
          // Up to the screen: quiet moves only.
          for (; step < 9; ++step) {
            m += offset;
            const int t = kMailbox[m];
            if (t == -1) break;
            if (m_color[t] != EMPTY) break;
            if (!capturesOnly) Offer(s, t, CANNON);
          }
          if (step >= 9 || kMailbox[m] == -1) continue;
          // Behind the screen: the first piece, taken if it is the enemy's.
          for (++step; step < 9; ++step) {
            m += offset;
            const int t = kMailbox[m];
            if (t == -1) break;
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
}

template <bool capturesOnly>
bool Generate(CGame& game) {
  const int ply = game.m_ply;
  // The bounds of the next ply are written below; a ply at the end of the bounds gets no list.
  if (ply >= kMaxPly - 1) return false;
  game.m_genEnd[ply] = game.m_genBegin[ply];
  CGenerator generator(game);
  if (generator.Prepare()) generator.GeneratePieces<capturesOnly>();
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
  const int victim = m_searchPiece[to];
  const int16_t score = victim == EMPTY ? 0 : static_cast<int16_t>((victim + 1) * 100 - m_searchPiece[from]);
  m_moveList[entry] = MoveEntry{from, to, score};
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
