// The board model, attack detection, legality, the repetition rule and move generation.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "rules/game.h"
#include "rules/notation.h"
#include "rules/tables.h"
#include "tests/test_support.h"

namespace {

// Changes one point of the search board (for positions that a FEN check rightly refuses).
void Put(CGame& game, int square, int piece, int color) {
  // Only the search board is written. The real board in m_piece and m_color keeps the loaded
  // position, so a later LoadSearchBoard would undo the change.
  game.m_searchPiece[square] = static_cast<uint8_t>(piece);
  // An empty point stores EMPTY in the colour array too, so the color argument has no effect when
  // a point is cleared.
  game.m_searchColor[square] = static_cast<uint8_t>(piece == EMPTY ? EMPTY : color);
  // What the game keeps beside the two arrays does not follow a direct write to them, so it is
  // counted anew, after both values are in place.
  game.CountPieces();
}

// The ply-0 list of the side to move.
std::vector<MoveEntry> MovesOf(CGame& game, bool capturesOnly = false) {
  // The generators write the list of the current ply. Going back to ply 0 first makes
  // m_genBegin[0] and m_genEnd[0] the bounds that belong to the new list.
  game.ResetPly();
  if (capturesOnly) {
    game.GenerateCaptures();
  } else {
    game.GenerateMoves();
  }
  // The entries are copied out because the next generator call at ply 0 writes over the same
  // range. CaptureScoresAndCaptureList depends on this: it holds the full list and the capture
  // list at the same time.
  return std::vector<MoveEntry>(game.m_moveList + game.m_genBegin[0], game.m_moveList + game.m_genEnd[0]);
}

// The score is left out of the comparison, so a capture and a quiet move between the same points
// count as the same entry.
bool Lists(const std::vector<MoveEntry>& moves, int from, int to) {
  for (const MoveEntry& e : moves) {
    if (e.from == from && e.to == to) return true;
  }
  return false;
}

// Plays a move in the real game as the program does: it must be in the legal list; the history grows.
void Play(CGame& game, int from, int to) {
  // The search board is taken from the real game first, so that legality is judged with the real
  // history beneath it. The repetition tests need that history.
  game.LoadSearchBoard();
  // ASSERT_TRUE needs a function that returns void. When it fails it leaves Play before the move
  // is made, and the real board stays as it was.
  ASSERT_TRUE(Lists(MovesOf(game), from, to)) << from << "-" << to << " should be legal";
  // MakeMove changes only the search state, so the statements below carry the result over to the
  // real game: both board arrays, both sides and the length of the history.
  game.MakeMove(Move{static_cast<int16_t>(from), static_cast<int16_t>(to)});
  std::memcpy(game.m_piece, game.m_searchPiece, sizeof game.m_piece);
  std::memcpy(game.m_color, game.m_searchColor, sizeof game.m_color);
  game.m_side = game.m_searchSide;
  game.m_xside = game.m_searchXside;
  // MakeMove has put its record at the old depth. Taking the new depth as the move count makes
  // that record part of the game: after the first move both are 1, and LoadSearchBoard starts the
  // search history above it.
  game.m_moveCount = game.m_historyDepth;
  game.LoadSearchBoard();
  game.ResetPly();
}

// The colour sets that the search board keeps hold exactly the points of each colour, and the kept king
// points are the first palace points in kPalace order that hold a king.
bool KeptSetsMatchBoard(const CGame& game) {
  // Each colour has two 64-bit words. Points 0 to 63 lie in word 0 and points 64 to 89 in word 1,
  // so point 85 is bit 21 of word 1. Testing both colours at each point also catches a bit left
  // set on an empty point.
  for (int s = 0; s < kSquareCount; ++s) {
    for (int color : {BLACK, RED}) {
      const bool inSet = (game.m_colorBits[color][s / 64] >> (s % 64)) & 1;
      if (inSet != (game.m_searchColor[s] == color)) return false;
    }
  }
  for (int color : {BLACK, RED}) {
    // The value -1 stands for a palace without a king, and the kept square must then be -1 as
    // well.
    int king = -1;
    for (const int16_t square : kPalace[color]) {
      // The colour of the king is not asked. This matters in MakeAndUnmakeRestoreEverything, which
      // puts pieces on any point: a red king that lands in the black palace can become the kept
      // king point of BLACK.
      if (game.m_searchPiece[square] == KING) {
        king = square;
        break;
      }
    }
    if (game.m_kingSquare[color] != king) return false;
  }
  return true;
}

// Everything a make and take back must restore.
struct Snapshot {
  // The snapshot holds values and no pointers into the game, so it stays valid while the game goes
  // on changing. History records, the move list and the node count are not part of it; a record
  // left above the old depth therefore does not count as a difference.
  uint8_t piece[kSquareCount];
  uint8_t color[kSquareCount];
  // Indexed by colour, then by piece code from PAWN (0) to KING (6). EMPTY is 7 and has no slot.
  int8_t counts[2][7];
  uint64_t colorBits[2][2];
  int16_t side, xside, ply, historyDepth, pieceSquareBalance, materialBalance;
  int16_t kings[2];
  explicit Snapshot(const CGame& g)
      : side(g.m_searchSide),
        xside(g.m_searchXside),
        ply(g.m_ply),
        historyDepth(g.m_historyDepth),
        pieceSquareBalance(g.m_pieceSquareBalance),
        materialBalance(g.m_materialBalance),
        kings{g.m_kingSquare[BLACK], g.m_kingSquare[RED]} {
    std::memcpy(piece, g.m_searchPiece, sizeof piece);
    std::memcpy(color, g.m_searchColor, sizeof color);
    std::memcpy(counts, g.m_pieceCount, sizeof counts);
    std::memcpy(colorBits, g.m_colorBits, sizeof colorBits);
  }
  // The members are compared one by one, since a memcmp over the whole struct would also read
  // padding. The three byte arrays take 90 + 90 + 14 = 194 bytes, and colorBits, where it is
  // aligned to 8, starts at 200; the six bytes between have no defined value.
  bool operator==(const Snapshot& o) const {
    return !std::memcmp(piece, o.piece, sizeof piece) && !std::memcmp(color, o.color, sizeof color) &&
           !std::memcmp(counts, o.counts, sizeof counts) &&
           !std::memcmp(colorBits, o.colorBits, sizeof colorBits) && side == o.side && xside == o.xside &&
           ply == o.ply && historyDepth == o.historyDepth && pieceSquareBalance == o.pieceSquareBalance &&
           materialBalance == o.materialBalance && kings[BLACK] == o.kings[BLACK] &&
           kings[RED] == o.kings[RED];
  }
};

// ---- tables and the board model ----

TEST(Tables, StartingPositionAndMasks) {
  int pieces[2] = {0, 0};
  for (int s = 0; s < kSquareCount; ++s) {
    // A point must be empty in both tables or in neither. The count below relies on it, because it
    // looks at the colour alone.
    ASSERT_EQ(kInitialPiece[s] == EMPTY, kInitialColor[s] == EMPTY) << "square " << s;
    if (kInitialColor[s] != EMPTY) ++pieces[kInitialColor[s]];
  }
  EXPECT_EQ(pieces[RED], 16);
  EXPECT_EQ(pieces[BLACK], 16);
  EXPECT_EQ(kInitialPiece[4], KING);
  EXPECT_EQ(kInitialPiece[85], KING);

  std::vector<int> redElephantPoints;
  for (int s = 0; s < kSquareCount; ++s) {
    // The mask table is laid out from the black side. Reading entry 89 - s turns the board by half
    // a turn and gives the points for red: for s = 47 the entry is 42, the matching point on the
    // other bank of the river.
    if (kLegalMask[89 - s] & kPieceMask[ELEPHANT]) redElephantPoints.push_back(s);
  }
  EXPECT_EQ(redElephantPoints, (std::vector<int>{47, 51, 63, 67, 71, 83, 87}));

  // Going from a point to its mailbox entry and back must give the same point. That accounts for
  // 90 different entries of kMailbox, and the count below requires the other 92 to be -1, the mark
  // for a step off the board.
  for (int s = 0; s < kSquareCount; ++s) EXPECT_EQ(kMailbox[kMailboxIndex[s]], s);
  int border = 0;
  for (const int16_t entry : kMailbox) border += entry == -1;
  EXPECT_EQ(border, 182 - 90);
}

TEST(Board, ConstructorLeavesNothingUnset) {
  const auto game = std::make_unique<CGame>();
  EXPECT_EQ(game->m_ply, 0);
  EXPECT_EQ(game->m_genBegin[0], 0);
  EXPECT_EQ(game->m_moveCount, 0);
  EXPECT_EQ(game->m_historyDepth, 0);
  EXPECT_EQ(game->m_searchNodes, 0u);
  EXPECT_EQ(game->m_bestMove, kNoMove);
  EXPECT_EQ(game->m_side, RED);
  EXPECT_EQ(game->m_xside, BLACK);
  // Zeroed memory would not be an empty board: piece code 0 is PAWN and colour 0 is BLACK, so it
  // would read as ninety black pawns. Both arrays have to be filled with EMPTY.
  for (int s = 0; s < kSquareCount; ++s) {
    EXPECT_EQ(game->m_piece[s], EMPTY);
    EXPECT_EQ(game->m_searchColor[s], EMPTY);
  }
  for (const Move& m : game->m_pv) EXPECT_EQ(m.from, -1);
  for (const auto& counts : game->m_pieceCount) {
    for (const int8_t n : counts) EXPECT_EQ(n, 0);
  }
  for (const auto& line : game->m_bookLines) EXPECT_TRUE(line.empty());
}

TEST(Board, LoadSearchBoardCopiesAndCounts) {
  auto game = SearchRootOf(kStartFen);
  game->m_moveCount = 5;  // the search history starts right above the game's moves
  game->LoadSearchBoard();
  EXPECT_EQ(game->m_historyDepth, 5);
  EXPECT_EQ(game->m_searchSide, RED);
  EXPECT_EQ(game->m_searchXside, BLACK);
  EXPECT_EQ(0, std::memcmp(game->m_searchPiece, kInitialPiece, kSquareCount));
  EXPECT_EQ(0, std::memcmp(game->m_searchColor, kInitialColor, kSquareCount));
  // In the order of the piece codes: five pawns, then two each of advisor, elephant, knight,
  // cannon and rook, and one king.
  const int8_t start[7] = {5, 2, 2, 2, 2, 2, 1};
  for (int c : {BLACK, RED}) EXPECT_EQ(0, std::memcmp(game->m_pieceCount[c], start, 7)) << "colour " << c;
}

// Movement rules are ignored on purpose: a piece goes from its point to every point that its own
// side does not hold. In the starting position that is 16 x 74 = 1184 moves for each side, which
// reaches combinations that the generator would not produce, such as a king landing in the other
// palace.
TEST(Board, MakeAndUnmakeRestoreEverything) {
  // Quiet moves, captures and king captures of both sides, from several positions.
  const char* fens[] = {
      kStartFen,
      "1n1akabn1/8r/b8/2p1C1p2/5C2p/2P1P4/6PcP/4B3R/4A4/r3K1c2 w - - 0 1",
      "4k4/4a4/9/9/9/9/9/4C4/9/3K5 b - - 0 1",
  };
  for (const char* fen : fens) {
    auto game = SearchRootOf(fen);
    for (int side = 0; side < 2; ++side) {
      // Every pseudo-move of every piece of the side to move onto any point not its own.
      for (int from = 0; from < kSquareCount; ++from) {
        if (game->m_searchColor[from] != game->m_searchSide) continue;
        for (int to = 0; to < kSquareCount; ++to) {
          if (game->m_searchColor[to] == game->m_searchSide) continue;
          // The snapshot is taken anew for each move, after the sides may have been exchanged, so
          // it describes exactly the state that UnmakeMove has to bring back.
          const Snapshot before(*game);
          const int taken = game->m_searchPiece[to];
          // The return value says whether a king was taken. Callers need it because the legality
          // rule treats the taking of a king differently from other moves.
          const bool tookKing = game->MakeMove(Move{static_cast<int16_t>(from), static_cast<int16_t>(to)});
          EXPECT_EQ(tookKing, taken == KING);
          // The record belongs at the depth before the move, since MakeMove writes first and then
          // counts up. UnmakeMove needs the captured code from it to put the taken piece back.
          const HistoryRecord& r = game->m_moveHistory[before.historyDepth];
          EXPECT_EQ(r.from, from);
          EXPECT_EQ(r.to, to);
          EXPECT_EQ(r.captured, taken);
          EXPECT_EQ(game->m_historyDepth, before.historyDepth + 1);
          EXPECT_EQ(game->m_ply, before.ply + 1);
          EXPECT_EQ(game->m_searchSide, before.xside);
          if (taken != EMPTY) {
            EXPECT_EQ(game->m_pieceCount[before.xside][taken], before.counts[before.xside][taken] - 1);
          }
          // The colour sets and king points are checked between make and take back as well. An
          // error made in MakeMove and reversed in UnmakeMove would not show in the snapshot
          // comparison.
          ASSERT_TRUE(KeptSetsMatchBoard(*game)) << fen << " move " << from << "-" << to;
          game->UnmakeMove();
          ASSERT_TRUE(Snapshot(*game) == before) << fen << " move " << from << "-" << to;
        }
      }
      // Only the two side fields are exchanged and the pieces stay, so the second round moves the
      // other colour on the same board. Both rounds start at the same ply and history depth.
      std::swap(game->m_searchSide, game->m_searchXside);
    }
  }
}

// ---- attack detection ----

struct AttackCase {
  const char* fen;
  int clear;  // a point emptied after loading (-1 none), for positions that a game cannot reach
  int square;
  // The colour that is threatened, not the one that threatens: attackers are looked for among the
  // pieces of the other colour. With BLACK and point 76, the case of the king beside a point asks
  // whether the red king on 85 reaches 76.
  int color;
  bool attacked;
  const char* why;
};

// Points are numbered from the top left, nine to a row, so 85 is row 9, column 4, and 40 is the
// pawn in row 4 that stands between the kings. For the knight on 74 that attacks 85, the leg point
// is 75; for the one on 66 it is also 75, reached downwards instead of sideways.
const AttackCase kAttackCases[] = {
    {"4k4/9/9/9/4P4/9/9/9/9/4K4 w - - 0 1", 40, 85, RED, true, "only the two kings, facing"},
    {"4k4/9/9/9/4P4/9/9/9/9/4K4 w - - 0 1", 40, 4, BLACK, true, "only the two kings, facing (black)"},
    {"4k4/9/9/9/4P4/9/9/9/9/4K4 w - - 0 1", -1, 85, RED, false, "a piece between the kings"},
    {"4k4/9/9/9/4P4/9/9/9/9/4K4 w - - 0 1", -1, 4, BLACK, false, "a piece between the kings (black)"},
    {"4k4/9/9/9/4P4/9/9/9/9/4K4 w - - 0 1", 40, 76, RED, false, "the facing rule needs a king on the point"},
    {kStartFen, -1, 85, RED, false, "start: red king"},
    {kStartFen, -1, 4, BLACK, false, "start: black king"},
    {"3k5/9/9/9/4c4/9/9/9/9/4K4 w - - 0 1", -1, 85, RED, false, "cannon without a screen"},
    {"3k5/9/9/9/4c4/9/9/4N4/9/4K4 w - - 0 1", -1, 85, RED, true, "cannon over an own screen"},
    {"3k5/9/9/9/4c4/9/9/4n4/9/4K4 w - - 0 1", -1, 85, RED, true, "cannon over an enemy screen"},
    {"3k5/9/9/9/4c4/4P4/9/4N4/9/4K4 w - - 0 1", -1, 85, RED, false, "cannon behind two screens"},
    {"3k5/9/9/9/4r4/9/9/4N4/9/4K4 w - - 0 1", -1, 85, RED, false, "rook behind a piece"},
    {"5k3/9/9/9/9/9/9/9/4r4/3K5 w - - 0 1", -1, 85, RED, true, "rook above an empty point"},
    {"3k5/9/9/9/9/9/9/9/2n6/4K4 w - - 0 1", -1, 85, RED, true, "knight two left, one up, leg free"},
    {"5k3/9/9/9/9/9/9/9/2nR5/4K4 w - - 0 1", -1, 85, RED, false, "knight two left, one up, leg held"},
    {"3k5/9/9/9/9/9/9/9/2n6/3AK4 w - - 0 1", -1, 85, RED, true, "knight not blocked elsewhere"},
    {"3k5/9/9/9/9/9/9/3n5/9/4K4 w - - 0 1", -1, 85, RED, true, "knight one left, two up, leg free"},
    {"3k5/9/9/9/9/9/9/3n5/3R5/4K4 w - - 0 1", -1, 85, RED, false, "knight one left, two up, leg held"},
    {"3k5/9/9/9/9/9/9/3n5/4R4/4K4 w - - 0 1", -1, 85, RED, true, "knight, a piece beside the leg point"},
    {"3k5/9/9/9/9/9/9/9/4p4/4K4 w - - 0 1", -1, 85, RED, true, "black pawn above the red king"},
    {"3k5/9/9/9/9/9/9/9/9/3pK4 w - - 0 1", -1, 85, RED, true, "black pawn beside the red king"},
    {"3k5/9/9/9/9/9/9/9/4K4/4p4 w - - 0 1", -1, 76, RED, false, "black pawn below the red king"},
    {"4P4/4k4/9/9/9/9/9/9/9/3K5 b - - 0 1", -1, 13, BLACK, false, "red pawn above the black king"},
    {"3k5/3P5/9/9/9/9/9/9/9/4K4 b - - 0 1", -1, 3, BLACK, true, "red pawn below the black king"},
    {"3k5/9/9/9/9/9/9/9/9/3pK4 w - - 0 1", -1, 76, RED, false, "a pawn does not attack diagonally"},
    {"3k5/9/9/9/9/9/9/9/4r4/4K4 w - - 0 1", -1, 76, BLACK, true, "a king beside a point attacks it"},
    {"3k5/9/9/9/9/9/9/9/9/3rK4 w - - 0 1", -1, 84, BLACK, true, "a king beside a point, sideways"},
    {"3k5/9/9/9/9/9/9/9/3r5/4K4 w - - 0 1", -1, 75, BLACK, false, "a king does not attack diagonally"},
    {"3k5/3r5/9/9/9/9/9/9/9/4K4 w - - 0 1", -1, 12, RED, true, "a king above a point, for the red side"},
};

TEST(Attack, Cases) {
  for (const AttackCase& c : kAttackCases) {
    auto game = SearchRootOf(c.fen);
    // Point 0 is a real point, so the test is for a value of at least 0, and -1 means that nothing
    // is cleared.
    if (c.clear >= 0) Put(*game, c.clear, EMPTY, EMPTY);
    EXPECT_EQ(game->IsAttacked(static_cast<int16_t>(c.square), static_cast<int16_t>(c.color)), c.attacked)
        << c.why << " (" << c.fen << ")";
  }
}

// No point is passed in: the king is found by the colour alone. The black cannon on 40 reaches the
// red king on 85 over the knight on 67, while neither the red knight nor the red king bears on the
// black king on 3.
TEST(Attack, KingAttackedFindsTheKingInItsPalace) {
  auto game = SearchRootOf("3k5/9/9/9/4c4/9/9/4N4/9/4K4 w - - 0 1");
  EXPECT_TRUE(game->IsKingAttacked(RED));
  EXPECT_FALSE(game->IsKingAttacked(BLACK));
}

// A colour without a king on its palace points counts as attacked: it has no legal move at all.
TEST(Attack, MissingKingCountsAsAttacked) {
  // Red still has an advisor on 76 and a rook on 84 that could move by their own rules. An empty
  // move list therefore comes from the missing king and not from a lack of pieces.
  auto game = SearchRootOf("5k3/9/9/9/9/9/9/9/4A4/3RK4 w - - 0 1");
  Put(*game, 85, EMPTY, EMPTY);
  EXPECT_TRUE(game->IsKingAttacked(RED));
  EXPECT_FALSE(game->GenerateMoves());
  EXPECT_FALSE(game->IsKingAttacked(BLACK));
}

// ---- legality ----

struct LegalityCase {
  const char* fen;
  // Points as in the attack cases. The side to move in the FEN owns the piece on from.
  int from, to;
  bool legal;
  const char* why;
};

// The cases come mostly in pairs that differ in one point. For the cannon on 39 and the king on
// 84, the rook move from 72 to 75 stops between them and becomes the screen, while the move to 76
// passes that file and gives the cannon nothing to jump over.
const LegalityCase kLegalityCases[] = {
    {"3k5/9/9/9/9/9/9/9/9/4K4 w - - 0 1", 85, 84, false, "king onto the open file of the other king"},
    {"3k5/9/9/9/9/9/9/9/9/4K4 w - - 0 1", 85, 76, true, "king stays off the other king's file"},
    {"4k4/9/9/9/4P4/9/9/9/9/4K4 w - - 0 1", 40, 39, false, "the last piece between the kings leaves"},
    {"4k4/9/9/9/4P4/9/9/9/9/4K4 w - - 0 1", 40, 31, true, "the piece between the kings stays on the file"},
    {"3k5/9/9/9/4r4/9/9/4R4/9/4K4 w - - 0 1", 67, 66, false,
     "a pinned rook gives check but exposes its king"},
    {"3k5/9/9/9/4r4/9/9/4R4/9/4K4 w - - 0 1", 67, 40, true, "the pinned rook takes the pinning rook"},
    {"3k5/9/9/9/4c4/9/9/4N4/9/4K4 w - - 0 1", 85, 86, true, "the king leaves the cannon's file"},
    {"3k5/9/9/9/4c4/9/9/4N4/9/4K4 w - - 0 1", 67, 48, true,
     "the screen leaves: the cannon no longer attacks"},
    {"3k5/9/9/9/4c4/9/9/4N4/9/4K4 w - - 0 1", 85, 76, false, "the king stays in the cannon's line"},
    {"4k4/9/9/9/3c5/9/9/9/R8/3K5 w - - 0 1", 72, 75, false,
     "a piece put between the king and an enemy cannon becomes its screen"},
    {"4k4/9/9/9/3c5/9/9/9/R8/3K5 w - - 0 1", 72, 76, true, "the rook passes the cannon's line"},
    {"3k5/9/9/9/3r5/9/9/3N5/9/3K5 w - - 0 1", 66, 49, false, "the knight between its king and a rook"},
    {"5k3/9/9/9/9/9/9/9/2nR5/4K4 w - - 0 1", 75, 66, false, "the piece on a knight's leg point leaves it"},
    {"5k3/9/9/9/9/9/9/9/2nR5/4K4 w - - 0 1", 75, 74, true, "the piece on the leg point takes the knight"},
};

TEST(Legality, Cases) {
  for (const LegalityCase& c : kLegalityCases) {
    auto game = SearchRootOf(c.fen);
    // IsLegalMove has to answer without leaving a trace on the board, the counts, the ply or the
    // history depth, so the state is compared after the call.
    const Snapshot before(*game);
    EXPECT_EQ(game->IsLegalMove(static_cast<int16_t>(c.from), static_cast<int16_t>(c.to)), c.legal)
        << c.why << " (" << c.fen << ")";
    EXPECT_TRUE(Snapshot(*game) == before) << c.why;
    // The single-move test and the generator must give the same answer, or the program could list
    // a move that it then refuses.
    EXPECT_EQ(Lists(MovesOf(*game), c.from, c.to), c.legal) << c.why << ": the list agrees";
  }
}

// Taking the king is legal even when the mover's own king stands attacked afterwards.
TEST(Legality, TakingTheKingIsAlwaysLegal) {
  auto game = SearchRootOf("3k5/9/9/9/9/9/9/9/9/4K4 w - - 0 1");
  // Both kings stand attacked at once here: the red rook on 39 looks up column 3 and the black
  // rook on 49 looks down column 4.
  Put(*game, 39, ROOK, RED);    // attacks the black king on 3
  Put(*game, 49, ROOK, BLACK);  // attacks the red king on 85
  ASSERT_TRUE(game->IsKingAttacked(RED));
  EXPECT_TRUE(game->IsLegalMove(39, 3));
  // The same rook moving to 30 takes nothing and leaves the red king attacked, so the ordinary
  // rule applies and the move is refused.
  EXPECT_FALSE(game->IsLegalMove(39, 30));
  const std::vector<MoveEntry> moves = MovesOf(*game);
  ASSERT_TRUE(Lists(moves, 39, 3));
  for (const MoveEntry& e : moves) {
    if (e.to == 3) {
      // KING has code 6, so the victim part of the score is (6 + 1) x 100 = 700, and the rook as
      // mover takes off 5, which gives 695.
      EXPECT_EQ(e.score, 700 - ROOK);
    }
  }
}

// ---- move generation ----

TEST(Generation, StartPositionListInOrder) {
  // Entries are from, to and score. The pieces come in ascending order of their points, and each
  // piece has its own fixed order of directions. The cannon on 64 jumps the black cannon on 19 and
  // takes the knight on 1: (3 + 1) x 100 - 4 = 396. Quiet moves score 0.
  const MoveEntry expected[] = {
      {54, 45, 0}, {56, 47, 0}, {58, 49, 0}, {60, 51, 0}, {62, 53, 0},                             // pawns
      {64, 63, 0}, {64, 65, 0}, {64, 66, 0}, {64, 67, 0}, {64, 68, 0},  {64, 69, 0},               // cannon
      {64, 55, 0}, {64, 46, 0}, {64, 37, 0}, {64, 28, 0}, {64, 1, 396}, {64, 73, 0},               //
      {70, 69, 0}, {70, 68, 0}, {70, 67, 0}, {70, 66, 0}, {70, 65, 0},  {70, 71, 0},               // cannon
      {70, 61, 0}, {70, 52, 0}, {70, 43, 0}, {70, 34, 0}, {70, 7, 396}, {70, 79, 0},               //
      {81, 72, 0}, {81, 63, 0}, {82, 65, 0}, {82, 63, 0}, {83, 63, 0},  {83, 67, 0}, {84, 76, 0},  //
      {85, 76, 0}, {86, 76, 0}, {87, 67, 0}, {87, 71, 0}, {88, 71, 0},  {88, 69, 0}, {89, 80, 0},  //
      {89, 71, 0},
  };
  auto game = SearchRootOf(kStartFen);
  ASSERT_TRUE(game->GenerateMoves());
  ASSERT_EQ(game->m_genEnd[0], 44);
  for (int i = 0; i < 44; ++i) {
    const MoveEntry& e = game->m_moveList[i];
    EXPECT_EQ(e.from, expected[i].from) << "entry " << i;
    EXPECT_EQ(e.to, expected[i].to) << "entry " << i;
    EXPECT_EQ(e.score, expected[i].score) << "entry " << i;
  }
  // The lists of the plies lie one behind the other in a single array. Generating for ply 0 also
  // sets the start of ply 1 to the end of this list, and its end to the same index, so the next
  // ply begins empty.
  EXPECT_EQ(game->m_genBegin[1], 44);
  EXPECT_EQ(game->m_genEnd[1], 44);

  const std::vector<MoveEntry> captures = MovesOf(*game, true);
  ASSERT_EQ(captures.size(), 2u);
  EXPECT_EQ(captures[0].from, 64);
  EXPECT_EQ(captures[0].to, 1);
  EXPECT_EQ(captures[0].score, 396);
  EXPECT_EQ(captures[1].from, 70);
  EXPECT_EQ(captures[1].to, 7);
  EXPECT_EQ(captures[1].score, 396);

  // The same position with black to move is its mirror image, so the counts must be equal.
  auto black = SearchRootOf("rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b - - 0 1");
  EXPECT_EQ(MovesOf(*black).size(), 44u);
  EXPECT_EQ(MovesOf(*black, true).size(), 2u);
}

struct PieceMovesCase {
  const char* fen;
  int from;
  // The comparison covers the order as well as the set, so a change in the order of directions
  // makes the case fail even when the moves are right.
  std::vector<int> destinations;  // in list order
  const char* why;
};

// In the first case the cannon on 40 moves to 39, meets the black pawn on 38 and takes the knight
// on 36 behind it; to the right it moves to 41, jumps its own pawn on 42 and takes the rook on 44.
// The open file up and down follows.
const PieceMovesCase kPieceMovesCases[] = {
    {"5k3/9/9/9/n1p1C1P1r/9/9/9/9/3K5 w - - 0 1",
     40,
     {39, 36, 41, 44, 31, 22, 13, 4, 49, 58, 67, 76, 85},
     "cannon: moves, and takes the first enemy piece behind a screen of either colour"},
    {"5k3/9/9/9/rNp1Cn3/9/9/9/9/3K5 w - - 0 1",
     40,
     {39, 31, 22, 13, 4, 49, 58, 67, 76, 85},
     "cannon: not the enemy next to it, not an own piece behind the screen, nothing beyond"},
    {"4k4/9/9/3RrR3/4N4/9/9/9/9/3K5 w - - 0 1",
     40,
     {33, 29, 47, 51, 57, 59},
     "knight: the leg point above blocks the two upward jumps only"},
    {"4k4/9/9/9/9/9/4n4/4B4/9/3K5 w - - 0 1", 67, {47, 51, 83, 87}, "elephant: a piece beside the eye"},
    {"4k4/9/9/9/9/9/3R5/4B4/9/3K5 w - - 0 1", 67, {51, 83, 87}, "elephant: eye held by an own piece"},
    {"4k4/9/9/9/9/2B6/9/9/9/3K5 w - - 0 1", 47, {63, 67}, "elephant: not across the river"},
    {"4k4/9/9/9/9/9/P8/9/9/3K5 w - - 0 1", 54, {45}, "pawn on its own side: forward only"},
    {"3k5/9/9/9/4P4/9/9/9/9/4K4 w - - 0 1", 40, {41, 39, 31}, "pawn across the river: right, left, up"},
    {"4k4/9/9/9/P8/9/9/9/9/3K5 w - - 0 1", 36, {37, 27}, "pawn at the edge"},
    {"P3k4/9/9/9/9/9/9/9/9/3K5 w - - 0 1", 0, {1}, "pawn on the last row"},
    {"4k4/9/9/9/9/4p4/9/9/9/3K5 b - - 0 1",
     49,
     {48, 50, 58},
     "black pawn across the river: left, right, down"},
    {"3k5/9/9/9/9/9/9/9/4A4/3AK4 w - - 0 1", 76, {68, 66, 86}, "advisor: its palace's diagonals"},
};

TEST(Generation, PieceMoves) {
  for (const PieceMovesCase& c : kPieceMovesCases) {
    auto game = SearchRootOf(c.fen);
    std::vector<int> found;
    for (const MoveEntry& e : MovesOf(*game)) {
      // The list also holds the moves of the king and of other red or black pieces of the side to
      // move, so the entries of the tested piece are picked out.
      if (e.from == c.from) found.push_back(e.to);
    }
    EXPECT_EQ(found, c.destinations) << c.why << " (" << c.fen << ")";
  }
}

TEST(Generation, CaptureScoresAndCaptureList) {
  // Every capture, and only captures, score 100 x (victim + 1) - mover; GenerateCaptures lists the same
  // captures in the same order.
  auto game = SearchRootOf("3k5/9/9/3rP4/R1n6/4c4/9/4C4/9/5K3 w - - 0 1");
  const std::vector<MoveEntry> all = MovesOf(*game);
  const std::vector<MoveEntry> captures = MovesOf(*game, true);
  std::vector<MoveEntry> capturesInAll;
  for (const MoveEntry& e : all) {
    // A zero score can serve as the mark of a quiet move because no capture comes down to zero:
    // the least valuable victim and the highest mover code, a king taking a pawn, still give 100 -
    // 6 = 94.
    EXPECT_EQ(e.score != 0, game->m_searchColor[e.to] == BLACK) << e.from << "-" << e.to;
    if (e.score != 0) capturesInAll.push_back(e);
  }
  ASSERT_EQ(captures.size(), capturesInAll.size());
  for (size_t i = 0; i < captures.size(); ++i) {
    EXPECT_EQ(captures[i].from, capturesInAll[i].from);
    EXPECT_EQ(captures[i].to, capturesInAll[i].to);
    EXPECT_EQ(captures[i].score, capturesInAll[i].score);
    const int victim = game->m_searchPiece[captures[i].to];
    EXPECT_EQ(captures[i].score, (victim + 1) * 100 - game->m_searchPiece[captures[i].from]);
  }
  for (const MoveEntry& e : captures) {
    if (e.from == 31 && e.to == 30) {
      EXPECT_EQ(e.score, 600) << "pawn takes rook";
    }
    if (e.from == 36 && e.to == 38) {
      EXPECT_EQ(e.score, 395) << "rook takes knight";
    }
  }
  // The two checks in the loop above run only if their entry exists. These lines make sure that
  // the captures are really in the list.
  EXPECT_TRUE(Lists(captures, 31, 30));
  EXPECT_TRUE(Lists(captures, 36, 38));
}

TEST(Generation, NoMovesLeavesAnEmptyListAndTheNextPlyAtTheSameIndex) {
  // The red king on 84 is not attacked, but its steps to 75 and 85 are both covered by the rook on
  // 76, and 83 lies outside the palace.
  auto game = SearchRootOf("4k4/9/9/9/9/9/9/9/4r4/3K5 w - - 0 1");  // stalemate
  // A start other than 0 shows that an empty list ends at its own beginning, and that the next ply
  // starts there too, instead of at index 0.
  game->m_genBegin[0] = 7;
  EXPECT_FALSE(game->GenerateMoves());
  EXPECT_EQ(game->m_genEnd[0], 7);
  EXPECT_EQ(game->m_genBegin[1], 7);
  EXPECT_EQ(game->m_genEnd[1], 7);
  EXPECT_FALSE(game->GenerateCaptures());
}

// ---- repetition rule ----

TEST(Repetition, ReturningRookIsBarredOnTheFourthMove) {
  auto game = SearchRootOf(kStartFen);
  Play(*game, 89, 80);
  Play(*game, 0, 9);
  Play(*game, 80, 89);  // allowed: only three moves made
  const std::vector<MoveEntry> withHistory = MovesOf(*game);
  // This would be the fourth move. It would bring the black rook back to 0 while the red rook is
  // already back on 89, so the position of the start would return.
  EXPECT_FALSE(Lists(withHistory, 9, 0));
  // Every other move of the position stays legal: compare with the same position without history.
  auto fresh = SearchRootOf(ToFen(*game).c_str());
  std::vector<MoveEntry> others;
  for (const MoveEntry& e : MovesOf(*fresh)) {
    if (!(e.from == 9 && e.to == 0)) others.push_back(e);
  }
  ASSERT_EQ(withHistory.size(), others.size());
  for (size_t i = 0; i < others.size(); ++i) {
    EXPECT_EQ(withHistory[i].from, others[i].from);
    EXPECT_EQ(withHistory[i].to, others[i].to);
  }
}

// The red rook chases along rows 3 and 4. On 27 the black rook is attacked from 35 and on 36 it is
// not, so its return is a flight. The red rook is not attacked on 35, so its return to 44 is no
// flight and is barred.
TEST(Repetition, AttackedPieceMayFleeButTheChaserMustVary) {
  auto game = SearchRootOf("4k4/9/9/8R/r8/9/9/9/9/3K5 w - - 0 1");
  Play(*game, 35, 44);  // attacks the rook
  Play(*game, 36, 27);  // flees
  Play(*game, 44, 35);  // attacks again
  Play(*game, 27, 36);  // closes the cycles, but flees from attack to safety
  EXPECT_FALSE(Lists(MovesOf(*game), 35, 44)) << "the chase closes the cycles again";
  EXPECT_TRUE(Lists(MovesOf(*game), 35, 26)) << "a different move";
}

// Writes a history in which one piece travels a closed chain of `length` moves, the newest move bringing
// it from 80 back to `home` where it now stands. The other points of the chain are distinct numbers that
// only the history reads.
void WriteChain(CGame& game, int length, int home, int captureAt) {
  // For length 4 and home 89 the points are 89, 36, 37 and 80, and the records run 89-36, 36-37,
  // 37-80 and 80-89. Skipping home and 80 in the loop keeps the points distinct, so the chain
  // closes only at its oldest record.
  std::vector<int16_t> points = {static_cast<int16_t>(home)};
  for (int s = 36; static_cast<int>(points.size()) < length - 1; ++s) {
    if (s != home && s != 80) points.push_back(static_cast<int16_t>(s));
  }
  points.push_back(80);
  // Record k from the oldest: points[k] -> points[k + 1], the last one back home.
  for (int k = 0; k < length; ++k) {
    HistoryRecord& r = game.m_moveHistory[k];
    r.from = points[k];
    r.to = points[(k + 1) % length];
    // EMPTY has to be written explicitly: its code is 7, and a zero would mean a captured pawn.
    r.captured = EMPTY;
  }
  // Counted back from the newest record: in a chain of 10, captureAt 0 is record 9, 5 is record 4
  // and 9 is record 0, the departure from home.
  if (captureAt >= 0) game.m_moveHistory[length - 1 - captureAt].captured = PAWN;
  // Only the depth of the search history is set. LoadSearchBoard would put it back to the move
  // count of the game, so the rule has to be asked directly after this function.
  game.m_historyDepth = static_cast<int16_t>(length);
}

struct ChainCase {
  const char* fen;
  // The number of records. The oldest one, which leaves home, is H(length - 1), so 30 and 31 lie
  // on either side of the window's edge.
  int length;
  int captureAt;  // index from the newest record (H(k)) that took a piece, -1 none
  bool barred;
  const char* why;
};

// The rook on 89 (start position, red) came home from 80; it is attacked on neither point, so only the
// window, the captures, the record count and the material decide.
const ChainCase kChainCases[] = {
    {kStartFen, 4, -1, true, "the shortest cycle"},
    {kStartFen, 3, -1, false, "fewer than four records"},
    {kStartFen, 30, -1, true, "the cycle closes at H(29), inside the window"},
    {kStartFen, 31, -1, false, "the piece left home at H(30), outside the window"},
    {kStartFen, 10, 5, false, "a capture inside the cycle"},
    {kStartFen, 10, 0, false, "the newest move took a piece"},
    {kStartFen, 10, 9, true, "the record H(M) itself is not tested for a capture"},
    {"3akab2/9/4b4/9/9/9/9/4B4/4A4/3AK1B1R w - - 0 1", 6, -1, true, "a rook is attacking material"},
    {"3akab2/9/4b4/9/9/9/9/4B4/4A4/3AK1B2 w - - 0 1", 6, -1, false, "king, advisors, elephants only"},
};

TEST(Repetition, WindowCapturesAndMaterial) {
  for (const ChainCase& c : kChainCases) {
    auto game = SearchRootOf(c.fen);
    WriteChain(*game, c.length, 89, c.captureAt);
    const Snapshot before(*game);
    // The argument is the side that made the newest move, here the owner of the rook that has come
    // home, and not the side that is to reply.
    EXPECT_EQ(game->BreaksRepetitionRule(RED), c.barred) << c.why;
    EXPECT_TRUE(Snapshot(*game) == before) << c.why;
  }
}

// The move that closes the cycles is allowed only as a flight: attacked before, safe after.
TEST(Repetition, FlightNeedsAttackBeforeAndSafetyAfter) {
  struct FlightCase {
    const char* fen;
    bool barred;
    const char* why;
  };
  // The red rook came home to 89 from 80.
  const FlightCase cases[] = {
      {"3k5/9/9/9/9/9/9/9/r8/4K3R w - - 0 1", false, "attacked on 80 before, safe on 89"},
      {"3k5/9/9/9/9/9/9/9/6n2/4K3R w - - 0 1", true, "not attacked on 80, attacked on 89"},
      {"3k5/9/9/9/9/8r/9/9/9/4K3R w - - 0 1", true, "attacked on 80 and still attacked on 89"},
      {"3k5/9/9/9/9/9/9/9/9/4K3R w - - 0 1", true, "never attacked: an idle shuffle"},
  };
  for (const FlightCase& c : cases) {
    auto game = SearchRootOf(c.fen);
    // Four records without a capture are the shortest chain that is barred, so the attacks on the
    // two points alone decide these cases.
    WriteChain(*game, 4, 89, -1);
    const Snapshot before(*game);
    EXPECT_EQ(game->BreaksRepetitionRule(RED), c.barred) << c.why;
    EXPECT_TRUE(Snapshot(*game) == before) << c.why;
  }
}

// ---- fixed capacities ----

TEST(Capacity, FullHistoryAllowsNoMove) {
  auto game = SearchRootOf(kStartFen);
  // The starting position has 44 moves, so an empty answer can only come from the history having
  // no room for another record.
  game->m_moveCount = kHistorySize;
  game->LoadSearchBoard();
  EXPECT_FALSE(game->GenerateMoves());
  EXPECT_EQ(game->Perft(2), 0u);

  game->m_moveCount = kHistorySize - 1;  // room for exactly one more move
  game->LoadSearchBoard();
  game->ResetPly();
  EXPECT_EQ(game->Perft(1), 44u);
  // The first moves fill the last place in the history, and the replies find none left, so no line
  // of two moves is counted.
  EXPECT_EQ(game->Perft(2), 0u);
  EXPECT_EQ(game->m_historyDepth, kHistorySize - 1);

  game->m_moveCount = kHistorySize + 100;  // a count past the end is held at the end
  game->LoadSearchBoard();
  EXPECT_EQ(game->m_historyDepth, kHistorySize);
  EXPECT_FALSE(game->GenerateMoves());
  // A negative count is held at 0, so the depth stays usable as an index.
  game->m_moveCount = -5;
  game->LoadSearchBoard();
  EXPECT_EQ(game->m_historyDepth, 0);
}

TEST(Capacity, PlyBoundsAreNeverPassed) {
  auto game = SearchRootOf(kStartFen);
  const HistoryRecord firstRecord = game->m_moveHistory[0];
  game->m_ply = kMaxPly - 2;
  // Normally the list of the ply before sets this start. The test jumps straight to a late ply and
  // has to supply it.
  game->m_genBegin[kMaxPly - 2] = 0;
  EXPECT_FALSE(game->GenerateMoves()) << "no move may lead to the last ply";
  EXPECT_EQ(game->m_genBegin[kMaxPly - 1], 0);
  game->m_ply = kMaxPly - 1;
  EXPECT_FALSE(game->GenerateMoves()) << "the last ply gets no list";
  EXPECT_FALSE(game->GenerateCaptures());
  // No game moves lie below the search here, so a move that was made would write its record at
  // index 0. The unchanged record shows that nothing was written there.
  EXPECT_EQ(game->m_moveHistory[0].from, firstRecord.from);
  EXPECT_EQ(game->m_moveHistory[0].to, firstRecord.to);
}

TEST(Capacity, FullMoveListDropsFurtherMoves) {
  auto game = SearchRootOf(kStartFen);
  // Ten places are left for 44 moves. The generator still answers true, since it has found moves,
  // and stops storing at the end of the array.
  game->m_genBegin[0] = kMoveListSize - 10;
  EXPECT_TRUE(game->GenerateMoves());
  EXPECT_EQ(game->m_genEnd[0], kMoveListSize);
  EXPECT_EQ(game->m_genBegin[1], kMoveListSize);
  EXPECT_EQ(game->m_moveList[kMoveListSize - 10].to, 45);  // the first ten moves are kept, in order
  // Ply 1 now starts at the very end of the array. With no place for even one entry, the answer is
  // the same as for a position without moves.
  game->m_ply = 1;
  EXPECT_FALSE(game->GenerateMoves());
  EXPECT_EQ(game->m_genEnd[1], kMoveListSize);
}

}  // namespace
