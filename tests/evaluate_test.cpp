// The static evaluation: the piece-square tables, the material weights and the undeveloped corners.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/bench_suite.h"
#include "rules/game.h"
#include "search/static_evaluation.h"
#include "tests/test_support.h"

namespace {

struct EvaluateCase {
  const char* fen;
  int16_t score;
  const char* why;
};

const EvaluateCase kEvaluateCases[] = {
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 0, "start, RED to move"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", 0, "start, BLACK to move"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1CN4C1/9/R1BAKABNR b", -18,
     "RED knight 82 to 65, BLACK to move: piece-square -8, one RED corner developed -10"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1CN4C1/9/R1BAKABNR w", 18,
     "RED knight 82 to 65, RED to move"},
    {"rnb1kabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 34,
     "no BLACK advisor on 3, RED to move: piece-square +20, material +14"},
    {"rnb1kabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b", -34,
     "no BLACK advisor on 3, BLACK to move"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNB1KABNR b", 34,
     "no RED advisor on 84, BLACK to move: the mirror of the case above"},
    {"rn2kabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 69,
     "no BLACK advisor on 3 nor elephant on 2, RED to move: piece-square +45, material +24"},
    {"nrbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", -18,
     "BLACK rook and knight exchanged on 0 and 1: piece-square -8, development -10"},
};

TEST(Evaluate, ScoresPositionsForTheSideToMove) {
  for (const EvaluateCase& c : kEvaluateCases) {
    auto game = SearchRootOf(c.fen);
    EXPECT_EQ(game->Evaluate(), c.score) << c.why;
  }
}

TEST(Evaluate, ChangesNothing) {
  auto game = SearchRootOf("rn2kabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1CN4C1/9/R1BAKABNR b");
  auto before = std::make_unique<CGame>(*game);
  game->Evaluate();
  EXPECT_EQ(0, std::memcmp(game->m_searchPiece, before->m_searchPiece, sizeof game->m_searchPiece));
  EXPECT_EQ(0, std::memcmp(game->m_searchColor, before->m_searchColor, sizeof game->m_searchColor));
  EXPECT_EQ(0, std::memcmp(game->m_pieceCount, before->m_pieceCount, sizeof game->m_pieceCount));
  EXPECT_EQ(game->m_searchSide, before->m_searchSide);
}

// The material term alone, RED to move, from the start position with BLACK defenders removed. Zero or one
// advisor (or elephant) of BLACK raise RED's weights alike; the difference between the two is only the
// missing piece's own weight.
const EvaluateCase kMaterialCases[] = {
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 0, "both sides complete"},
    {"rnb1kabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 14, "one BLACK advisor"},
    {"rnb1k1bnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 11, "no BLACK advisor"},
    {"rn1akabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 10, "one BLACK elephant"},
    {"rn1aka1nr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 7, "no BLACK elephant"},
    {"rn2k2nr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w", 18, "no BLACK advisor nor elephant"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKAB1R w", 14,
     "RED corner 89/88 without its knight: RED's bonus -10 against BLACK's -20, and a knight fewer"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/NRBAKABNR w", 10,
     "RED knight and rook exchanged on 81 and 82: that corner no longer counts"},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABRN w", 10,
     "RED knight and rook exchanged on 89 and 88: that corner no longer counts"},
};

TEST(Evaluate, MaterialTermFollowsDefendersAndCorners) {
  for (const EvaluateCase& c : kMaterialCases) {
    auto game = SearchRootOf(c.fen);
    EXPECT_EQ(game->EvaluateMaterial(), c.score) << c.why;
  }
}

// Any rook and knight of the corner's owner count, and only the owner's: an enemy rook on the corner point
// leaves that corner developed.
TEST(Evaluate, CornerNeedsTheOwnersRookAndKnight) {
  // BLACK's rook from 0 captured RED's rook on 81; RED's knight on 82 is left with a BLACK rook beside it.
  auto game = SearchRootOf("1nbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/rNBAKABNR w");
  // Each side keeps one undeveloped corner (BLACK 8/7, RED 89/88); what is left is RED's missing rook, +5.
  EXPECT_EQ(game->EvaluateMaterial(), 5);
}

// The piece-square term is the plain sum of the table entries, as loading the search board sets it and as
// the evaluation reads it, for either side to move.
TEST(Evaluate, PieceSquareTermIsThePlainSumOfTheTables) {
  for (const char* fen : kBenchPositions) {
    auto game = SearchRootOf(fen);
    int sum = 0;
    for (int s = 0; s < kSquareCount; ++s) {
      const int piece = game->m_searchPiece[s];
      if (game->m_searchColor[s] == BLACK) sum += kPieceSquare[piece][BLACK][s];
      if (game->m_searchColor[s] == RED) sum -= kPieceSquare[piece][RED][s];
    }
    EXPECT_EQ(PieceSquareBalance(game->m_searchPiece, game->m_searchColor), sum) << fen;
    EXPECT_EQ(game->m_pieceSquareBalance, sum) << fen;
    for (int side : {RED, BLACK}) {
      game->m_searchSide = static_cast<int16_t>(side);
      game->m_searchXside = static_cast<int16_t>(1 - side);
      EXPECT_EQ(game->Evaluate(), (side == RED ? -sum : sum) + game->EvaluateMaterial())
          << fen << ", side " << side;
    }
  }
}

// Whether both terms that make and take back keep equal the terms computed from the board.
bool KeptTermsMatchBoard(CGame& game) {
  const int material = game.EvaluateMaterial();  // for the side to move
  return game.m_pieceSquareBalance == PieceSquareBalance(game.m_searchPiece, game.m_searchColor) &&
         game.m_materialBalance == (game.m_searchSide == RED ? -material : material);
}

// Make and take back keep the piece-square term and the material term equal to the board's: every legal
// move two plies deep from each bench position, quiet moves and captures of every kind, the kings'
// included, and the corners' rooks and knights leaving and coming home.
TEST(Evaluate, KeptTermsFollowMakeAndTakeBack) {
  for (const char* fen : kBenchPositions) {
    auto game = SearchRootOf(fen);
    const int16_t atRoot = game->m_pieceSquareBalance;
    auto matchesBoard = [&] { return KeptTermsMatchBoard(*game); };
    game->GenerateMoves();
    for (int i = game->m_genBegin[0]; i < game->m_genEnd[0]; ++i) {
      game->MakeMove(Move{game->m_moveList[i].from, game->m_moveList[i].to});
      ASSERT_TRUE(matchesBoard()) << fen << ", move " << i;
      game->GenerateMoves();
      for (int j = game->m_genBegin[1]; j < game->m_genEnd[1]; ++j) {
        game->MakeMove(Move{game->m_moveList[j].from, game->m_moveList[j].to});
        ASSERT_TRUE(matchesBoard()) << fen << ", moves " << i << " " << j;
        game->UnmakeMove();
      }
      game->UnmakeMove();
      ASSERT_TRUE(matchesBoard()) << fen << ", move " << i << " taken back";
    }
    EXPECT_EQ(game->m_pieceSquareBalance, atRoot) << fen;
  }
}

// The score the side to move will have after a move, and the kept terms, found before the move is made,
// are the ones after it: every legal move of the bench positions and one ply into them that takes no king and
// touches no corner point, quiet moves and captures of every kind.
TEST(Evaluate, ScoreAfterAMoveIsFoundBeforeIt) {
  int compared = 0;
  auto compareMoves = [&](CGame& game, const char* fen) {
    const int ply = game.m_ply;
    for (int i = game.m_genBegin[ply]; i < game.m_genEnd[ply]; ++i) {
      const MoveEntry entry = game.m_moveList[i];
      if (game.m_searchPiece[entry.to] == KING || TouchesDevelopmentPoint(entry.from, entry.to)) continue;
      const int16_t before = StaticEvaluationAfter(game, entry.from, entry.to);
      const KeptTerms after = TermsAfter(game, entry.from, entry.to);
      game.MakeMove(Move{entry.from, entry.to});
      ASSERT_EQ(before, game.Evaluate()) << fen << ", move " << entry.from << "-" << entry.to;
      // Each term on its own, as the search sets them when it makes the move with the terms found before.
      ASSERT_EQ(after.pieceSquare, game.m_pieceSquareBalance)
          << fen << ", move " << entry.from << "-" << entry.to;
      ASSERT_EQ(after.material, game.m_materialBalance) << fen << ", move " << entry.from << "-" << entry.to;
      game.UnmakeMove();
      ++compared;
    }
  };
  for (const char* fen : kBenchPositions) {
    auto game = SearchRootOf(fen);
    game->GenerateMoves();
    compareMoves(*game, fen);
    for (int i = game->m_genBegin[0]; i < game->m_genEnd[0]; ++i) {
      if (game->MakeMove(Move{game->m_moveList[i].from, game->m_moveList[i].to})) {
        game->UnmakeMove();
        continue;
      }
      game->GenerateMoves();
      compareMoves(*game, fen);
      game->UnmakeMove();
    }
  }
  EXPECT_GT(compared, 10000);
}

// Walks every line of captures up to depth plies from the search board, asserting the kept terms at
// each node and after each take back; counts the captures of advisors and elephants.
void WalkCaptureLines(CGame& game, int depth, int& defendersTaken) {
  ASSERT_TRUE(KeptTermsMatchBoard(game));
  if (depth == 0 || !game.GenerateCaptures()) return;
  const int ply = game.m_ply;
  for (int i = game.m_genBegin[ply]; i < game.m_genEnd[ply]; ++i) {
    const Move move{game.m_moveList[i].from, game.m_moveList[i].to};
    const int taken = game.m_searchPiece[move.to];
    defendersTaken += taken == ADVISOR || taken == ELEPHANT;
    if (!game.MakeMove(move)) WalkCaptureLines(game, depth - 1, defendersTaken);
    game.UnmakeMove();
    ASSERT_TRUE(KeptTermsMatchBoard(game)) << "capture " << move.from << "-" << move.to << " taken back";
  }
}

// The material term changes with every capture, and with the second advisor or elephant of a colour it
// raises the other colour's weights: along every capture line of the bench positions, and of positions
// where both colours can take defenders again and again, it stays equal to the board's.
TEST(Evaluate, MaterialTermFollowsCaptureLines) {
  std::vector<std::string> fens(std::begin(kBenchPositions), std::end(kBenchPositions));
  fens.push_back("2bakab2/9/3R1R3/4p4/9/9/4P4/3r1r3/9/2BAKAB2 w");
  fens.push_back("2bakab2/9/3R1R3/4p4/9/9/4P4/3r1r3/9/2BAKAB2 b");
  int defendersTaken = 0;
  for (const std::string& fen : fens) {
    auto game = SearchRootOf(fen);
    WalkCaptureLines(*game, 5, defendersTaken);
    ASSERT_FALSE(HasFatalFailure()) << fen;
  }
  EXPECT_GT(defendersTaken, 0);
}

TEST(PieceSquare, TablesAreSymmetricAndInRange) {
  for (int kind = PAWN; kind <= KING; ++kind) {
    for (int s = 0; s < kSquareCount; ++s) {
      const int row = s / 9;
      const int column = s % 9;
      const int8_t black = kPieceSquare[kind][BLACK][s];
      EXPECT_EQ(kPieceSquare[kind][RED][s], kPieceSquare[kind][BLACK][9 * (9 - row) + column])
          << "RED is BLACK upside down, kind " << kind << " square " << s;
      EXPECT_EQ(black, kPieceSquare[kind][BLACK][9 * row + 8 - column])
          << "left-right symmetry, kind " << kind << " square " << s;
      EXPECT_EQ(kPieceSquare[kind][RED][s], kPieceSquare[kind][BLACK][89 - s]) << kind << " " << s;
      EXPECT_GE(black, 0);
      EXPECT_LE(black, 94);
    }
  }
}

TEST(PieceSquare, ValuesOfKnownPoints) {
  struct Point {
    int kind, color, square, value;
  };
  const Point kPoints[] = {
      {KNIGHT, RED, 65, 43},  {KNIGHT, RED, 82, 35},   {KNIGHT, BLACK, 13, 20},   {ROOK, BLACK, 0, 89},
      {ROOK, BLACK, 1, 92},   {ROOK, RED, 46, 94},     {CANNON, BLACK, 22, 55},   {PAWN, BLACK, 31, 15},
      {PAWN, RED, 49, 10},    {PAWN, RED, 4, 14},      {KING, RED, 85, 35},       {KING, BLACK, 22, 1},
      {ADVISOR, RED, 76, 22}, {ELEPHANT, RED, 67, 28}, {ELEPHANT, BLACK, 38, 22},
  };
  for (const Point& p : kPoints) {
    EXPECT_EQ(kPieceSquare[p.kind][p.color][p.square], p.value)
        << "kind " << p.kind << " colour " << p.color << " square " << p.square;
  }
}

}  // namespace
