// The legality shortcut of the move generator: the answer of IsLegalMove (the own king safe after the
// move, and the repetition rule) for each candidate, found from the position before the move where that
// position proves it, so that most candidates are never made and taken back.
//
// A move that takes the enemy king is always legal. Any other candidate is judged so:
// 1. With the own king attacked before the move, or missing, or moving itself: test the king's point on
//    the board's sets as they will be after the move.
// 2. Otherwise the king can be attacked afterwards only through what the move changes: a ray from the
//    king that the from-point opens or the to-point screens, or a knight whose leg point the from-point
//    clears. Every other ray and knight attacks after the move as before: not at all. A ray without an
//    enemy piece never attacks. A ray changed in one point is answered from its first three pieces,
//    found once per generation; a ray the move runs along is tested on the sets as they will be after
//    the move.
// 3. So a piece off every ray with an enemy piece and off the leg points of enemy knights (a free piece)
//    exposes the king only by moving onto an empty point between the king and an enemy cannon that is
//    the first piece of its ray; every capture of a free piece keeps the king safe.
// 4. The repetition rule can bar only a quiet move whose destination lies on the piece's way back through
//    the history window (since the last capture), found once per piece; only those moves are made and
//    tested for it.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "rules/game.h"
#include "rules/repetition_prefilter.h"
#include "rules/square_set.h"
#include "rules/step_tables.h"
#include "rules/tables.h"

// Part of the move generator (rules/movegen.cpp), inline in a namespace of its own.
namespace nardu_movegen_detail {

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
inline constexpr KingRelation kKingRelation = MakeKingRelation();

// Each palace point's place in kPalace.
constexpr std::array<int8_t, kSquareCount> MakePalaceSlot() {
  std::array<int8_t, kSquareCount> slot{};
  for (int color = 0; color < 2; ++color) {
    for (int i = 0; i < 9; ++i) slot[kPalace[color][i]] = static_cast<int8_t>(i);
  }
  return slot;
}
inline constexpr std::array<int8_t, kSquareCount> kPalaceSlot = MakePalaceSlot();

// The square offset of the first step of each ray: left, right, up, down.
inline constexpr int kRayStep[4] = {-1, 1, -9, 9};

// For each palace point a king can stand on (numbered as in kKingRelation): the points from which an
// enemy knight would attack it, in the order of the knight directions, each with its leg point, and those
// points as a set.
struct KnightCheck {
  int8_t knight = -1;  // -1: off the board
  int8_t leg = -1;
};
struct KingKnights {
  KnightCheck check[8];
  SquareBits reach;
};
constexpr std::array<KingKnights, 18> MakeKingKnights() {
  std::array<KingKnights, 18> knights{};
  for (int slot = 0; slot < 18; ++slot) {
    const int king = kPalace[slot / 9][slot % 9];
    for (int d = 0; d < 8; ++d) {
      const int t = kMailbox[kMailboxIndex[king] + kMoveOffsets[KNIGHT][d]];
      if (t == -1) continue;
      knights[slot].check[d] =
          KnightCheck{static_cast<int8_t>(t), static_cast<int8_t>(king + kKnightCheckLeg[d])};
      knights[slot].reach |= Bit(t);
    }
  }
  return knights;
}
inline constexpr std::array<KingKnights, 18> kKingKnights = MakeKingKnights();

// The ray behind an enemy pawn beside a king of the side: up for BLACK's king, down for RED's.
constexpr int BehindRay(int side) {
  return side == BLACK ? 2 : 3;
}

// One ray of the attack test of the king of side on the point king, on a board whose occupied points and
// enemy points are given as sets (the enemy's kinds are read from the piece array): true when an enemy
// rook, king, adjacent pawn (not from behind) or cannon behind one screen attacks along it.
inline bool RayAttacks(const uint8_t* piece, int side, int king, int direction, SquareBits occupied,
                       SquareBits enemy) {
  const SquareBits ray = kRays[king][direction];
  if ((enemy & ray).IsEmpty()) return false;
  SquareBits pieces = occupied & ray;
  const int first = NearestSquare(pieces, direction);
  if (Has(enemy, first)) {
    const int kind = piece[first];
    if (kind == ROOK || kind == KING) return true;
    if (kind == PAWN && first == king + kRayStep[direction] && direction != BehindRay(side)) return true;
  }
  pieces &= ~Bit(first);
  if (pieces.IsEmpty()) return false;
  const int second = NearestSquare(pieces, direction);
  return Has(enemy, second) && piece[second] == CANNON;
}

// The whole attack test of the king of side on the palace point king on such a board: its four rays and
// the enemy knights whose leg point is empty.
inline bool KingAttackedOn(const uint8_t* piece, int side, int king, SquareBits occupied, SquareBits enemy) {
  for (int direction = 0; direction < 4; ++direction) {
    if (RayAttacks(piece, side, king, direction, occupied, enemy)) return true;
  }
  const KingKnights& knights = kKingKnights[9 * side + kPalaceSlot[king]];
  if ((enemy & knights.reach).IsEmpty()) return false;
  for (const KnightCheck& check : knights.check) {
    if (check.knight >= 0 && Has(enemy, check.knight) && piece[check.knight] == KNIGHT &&
        !Has(occupied, check.leg)) {
      return true;
    }
  }
  return false;
}

// The sets of a board as they will be after the move from-to: from empty, to held by the mover and out
// of the enemy's set.
inline SquareBits OccupiedAfterMove(SquareBits occupied, int from, int to) {
  return (occupied & ~Bit(from)) | Bit(to);
}
inline SquareBits EnemyAfterMove(SquareBits enemy, int to) {
  return enemy & ~Bit(to);
}

// Whether the king of side on the point king is safe after the move from-to, on a board with these sets
// before it: the attack test of the king's point after the move, asked of the sets as they will be. The
// enemy's kinds are read from the piece array, which the move changes only on from and to, and neither is
// then an enemy point. A missing king (-1) counts as attacked, as in IsKingAttacked.
inline bool KingSafeAfterMove(const uint8_t* piece, int side, int king, int from, int to, SquareBits occupied,
                              SquareBits enemy) {
  if (king < 0) return false;
  return !KingAttackedOn(piece, side, from == king ? to : king, OccupiedAfterMove(occupied, from, to),
                         EnemyAfterMove(enemy, to));
}

// Whether an enemy knight attacks the king on the mailbox index kingIndex through the leg point whose row
// entry of kKingRelation is relation (bits 8-15: the knight directions it is the leg of), that point being
// empty. A knight on the point skip (the piece a capture takes, or -1) does not count.
inline bool KnightThroughLeg(const uint8_t* piece, const uint8_t* color, int xside, int kingIndex,
                             unsigned relation, int skip) {
  for (unsigned legs = relation >> 8; legs != 0; legs &= legs - 1) {
    const int t = kMailbox[kingIndex + kMoveOffsets[KNIGHT][std::countr_zero(legs)]];
    if (t != -1 && t != skip && color[t] == xside && piece[t] == KNIGHT) return true;
  }
  return false;
}

// What the position before the move tells about the own king and the history, for one generation.
class CLegalityShortcut {
 public:
  explicit CLegalityShortcut(CGame& game)
      : m_game(game),
        m_piece(game.m_searchPiece),
        m_color(game.m_searchColor),
        m_side(game.m_searchSide),
        m_xside(game.m_searchXside) {}

  // Finds the history records the repetition rule can look at; a generation of captures, or one judged on
  // the board alone, skips it.
  void PrepareRepetition() { m_repetition.Prepare(m_game, m_side); }
  // Follows the piece on from back through the history before its moves are judged.
  void StartPiece(int from) { m_repetition.StartPiece(from); }
  // The answer of IsLegalMove(from, to) for the piece of this kind on from.
  bool IsLegal(int from, int to, int kind);

  // Looks at the own king, once per generation, before the first candidate is judged.
  void PrepareKingOnce() {
    if (!m_kingKnown) PrepareKing();
  }
  // After PrepareKingOnce: whether the piece of this kind on from is free, that is every move of it keeps
  // the own king safe unless its destination is a screen point: the king is not attacked, and the piece
  // is not the king and stands on no ray of the king with an enemy piece and on no leg point of an enemy
  // knight next to the king.
  bool IsFree(int from, int kind) const { return !m_fullTest && kind != KING && !Has(m_danger, from); }
  // The empty points between the king and an enemy cannon that is the first piece on its ray: a piece
  // put there becomes the cannon's screen.
  bool IsScreenPoint(int to) const { return Has(m_screen, to); }
  // After StartPiece: whether the repetition rule can bar a quiet move of the piece.
  bool HasWayBack() const { return m_repetition.HasWayBack(); }

 private:
  // The rare and the once-per-generation steps stay out of the generator's loops (noinline where they are
  // defined, as are KingAttackedAfter's).
  void PrepareKing();
  bool MadeMoveIsLegal(int from, int to, bool testAttack, bool testRepetition);
  bool KingSafeAfter(int from, int to) const;
  SquareBits Enemy() const;
  bool KingAttackedAfter(int from, int to) const;
  bool IsEnemy(int square, int kind) const;
  int Third(int direction) const;

  CGame& m_game;
  const uint8_t* m_piece;
  const uint8_t* m_color;
  const int m_side;
  const int m_xside;

  // The own king, looked at when the first candidate is tested. With the king attacked before the move,
  // or missing, every candidate gets the full test.
  bool m_kingKnown = false;
  bool m_fullTest = true;
  int m_king = -1;
  const uint16_t* m_relation = nullptr;  // the king's row of kKingRelation
  int m_kingIndex = 0;                   // the king's index in kMailbox
  // With the king safe: the first two pieces on each ray from the king (-1 none), and the third, found
  // when first asked for (-2 not yet looked for).
  int m_first[4];
  int m_second[4];
  mutable int m_third[4];
  SquareBits m_occupied;  // every piece of the board
  SquareBits m_danger;    // the points of the king's rays with an enemy piece, and the legs of its knights
  SquareBits m_screen;    // the screen points (IsScreenPoint)

  // The quiet moves the repetition rule could bar.
  CRepetitionPrefilter m_repetition;
};

[[gnu::noinline]] inline void CLegalityShortcut::PrepareKing() {
  m_kingKnown = true;
  const CGame& g = m_game;
  const SquareBits enemy{g.m_colorBits[m_xside][0], g.m_colorBits[m_xside][1]};
  m_occupied = SquareBits{g.m_colorBits[m_side][0] | enemy.low, g.m_colorBits[m_side][1] | enemy.high};
  m_king = g.m_kingSquare[m_side];
  if (m_king < 0) return;
  const int slot = 9 * m_side + kPalaceSlot[m_king];
  m_kingIndex = kMailboxIndex[m_king];

  // The attack test of the king, ray by ray as IsAttacked walks it, keeping the first two pieces of each
  // ray for the moves to come. A ray without an enemy piece attacks the king neither now nor after any
  // move of the side to move; the points of the other rays make up the danger set.
  for (int direction = 0; direction < 4; ++direction) {
    m_first[direction] = m_second[direction] = -1;
    m_third[direction] = -2;
    const SquareBits ray = kRays[m_king][direction];
    if ((enemy & ray).IsEmpty()) continue;
    m_danger |= ray;
    SquareBits pieces = m_occupied & ray;
    const int first = NearestSquare(pieces, direction);
    m_first[direction] = first;
    if (m_color[first] == m_xside) {
      const int piece = m_piece[first];
      if (piece == ROOK || piece == KING) return;
      if (piece == PAWN && first == m_king + kRayStep[direction] && direction != BehindRay(m_side)) return;
    }
    if (IsEnemy(first, CANNON)) m_screen |= ray & ~(kRays[first][direction] | Bit(first));
    pieces &= ~Bit(first);
    if (pieces.IsEmpty()) continue;
    const int second = NearestSquare(pieces, direction);
    m_second[direction] = second;
    if (IsEnemy(second, CANNON)) return;
  }
  // Knights: one that attacks now, and the leg points of those that a move could let through.
  const KingKnights& knights = kKingKnights[slot];
  if (!(enemy & knights.reach).IsEmpty()) {
    for (const KnightCheck& check : knights.check) {
      if (check.knight < 0 || m_color[check.knight] != m_xside || m_piece[check.knight] != KNIGHT) continue;
      if (m_color[check.leg] == EMPTY) return;
      m_danger |= Bit(check.leg);
    }
  }
  m_fullTest = false;
  m_relation = kKingRelation[slot].data();
}

inline bool CLegalityShortcut::IsEnemy(int square, int kind) const {
  return square >= 0 && m_color[square] == m_xside && m_piece[square] == kind;
}

// The third piece on a ray from the king, or -1.
inline int CLegalityShortcut::Third(int direction) const {
  if (m_third[direction] == -2) {
    m_third[direction] = -1;
    if (m_second[direction] >= 0) {
      const SquareBits pieces = m_occupied & kRays[m_second[direction]][direction];
      if (!pieces.IsEmpty()) m_third[direction] = NearestSquare(pieces, direction);
    }
  }
  return m_third[direction];
}

// The enemy's points now.
inline SquareBits CLegalityShortcut::Enemy() const {
  const uint64_t(&enemyWords)[2] = m_game.m_colorBits[m_xside];
  return SquareBits{enemyWords[0], enemyWords[1]};
}

// Whether the own king, not attacked now, is attacked after the non-king move from-to.
// A move that leaves one ray of the king and enters another changes each ray in one point only, which
// the first pieces of the rays answer; a move along one ray changes it in two points, and that ray is
// walked.
// The move touches a line or a knight leg point of the king (the caller has looked).
[[gnu::noinline]] inline bool CLegalityShortcut::KingAttackedAfter(int from, int to) const {
  const int fromRelation = m_relation[from];
  const int toRelation = m_relation[to];
  const int fromRay = (fromRelation & 7) - 1;
  const int toRay = (toRelation & 7) - 1;
  if (fromRay >= 0 && fromRay == toRay) {
    if (RayAttacks(m_piece, m_side, m_king, fromRay, OccupiedAfterMove(m_occupied, from, to),
                   EnemyAfterMove(Enemy(), to))) {
      return true;
    }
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
  return KnightThroughLeg(m_piece, m_color, m_xside, m_kingIndex, static_cast<unsigned>(fromRelation), to);
}

inline bool CLegalityShortcut::IsLegal(int from, int to, int kind) {
  if (m_piece[to] == KING) return true;
  if (!m_kingKnown) PrepareKing();
  const bool testRepetition = m_repetition.MayBar(to, m_piece[to]);
  if (m_fullTest || kind == KING) return MadeMoveIsLegal(from, to, true, testRepetition);
  // A piece that stands on no ray of the king with an enemy piece on it, and on no leg point of an enemy
  // knight next to the king, can expose the king only by becoming an enemy cannon's screen.
  if (Has(m_danger, from) ? KingAttackedAfter(from, to) : IsScreenPoint(to)) return false;
  return !testRepetition || MadeMoveIsLegal(from, to, false, true);
}

// Whether the own king is safe after the move from-to.
inline bool CLegalityShortcut::KingSafeAfter(int from, int to) const {
  return KingSafeAfterMove(m_piece, m_side, m_king, from, to, m_occupied, Enemy());
}

// The legality test of a candidate that the position before the move does not answer. The king's safety
// is asked of the board's sets; only the repetition rule makes the move and tests the history after it,
// as IsLegalMove does.
[[gnu::noinline]] inline bool CLegalityShortcut::MadeMoveIsLegal(int from, int to, bool testAttack,
                                                                 bool testRepetition) {
  if (testAttack && !KingSafeAfter(from, to)) return false;
  if (!testRepetition) return true;
  CGame& g = m_game;
  g.MakeMove(Move{static_cast<int16_t>(from), static_cast<int16_t>(to)});
  const bool bad = g.BreaksRepetitionRule(g.m_searchXside);
  g.UnmakeMove();
  return !bad;
}

}  // namespace nardu_movegen_detail
