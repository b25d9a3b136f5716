// The search: move ordering in the capture search, the alpha-beta window, and the deepening driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "book/opening_book.h"
#include "rules/game.h"
#include "rules/notation.h"
#include "tests/test_support.h"

namespace {

// Runs the deepening without the book and collects the reports of the finished iterations.
std::vector<SearchIteration> ThinkWithoutBook(CGame& game, int16_t depth) {
  std::vector<SearchIteration> iterations;
  game.Think(depth, false, [&](const SearchIteration& it) { iterations.push_back(it); });
  return iterations;
}

// Places a piece on the real board; for positions a FEN may not hold (the side not to move in check).
void Put(CGame& game, int square, int piece, int color) {
  game.m_piece[square] = static_cast<uint8_t>(piece);
  game.m_color[square] = static_cast<uint8_t>(color);
}

struct SortCase {
  std::vector<int16_t> scores;  // in list order, entries a, b, c, ...
  std::vector<int> order;       // the entries after sorting, as indices into scores
  const char* why;
};

const SortCase kSortCases[] = {
    {{396, 600, 95, 396}, {1, 3, 0, 2}, "b, d, a, c: equal scores end in reverse list order"},
    {{200, 200, 200}, {2, 1, 0}, "three equal scores come out reversed"},
    {{396}, {0}, "one entry is left as it is"},
    {{600, 95}, {0, 1}, "two entries in order stay"},
    {{95, 600}, {1, 0}, "two entries out of order are exchanged"},
    {{95, 95}, {1, 0}, "two equal entries are exchanged"},
    {{95, 1396, 600, 95}, {1, 2, 3, 0}, "a boosted entry first, then the two equal lowest reversed"},
};

TEST(QuickSortMoves, OrdersByScoreWithTheExactPartition) {
  constexpr int16_t kLo = 5;  // a range that does not start at the bottom of the list
  for (const SortCase& c : kSortCases) {
    auto game = std::make_unique<CGame>();
    const int16_t hi = static_cast<int16_t>(kLo + c.scores.size() - 1);
    game->m_moveList[kLo - 1] = MoveEntry{80, 81, 9999};
    game->m_moveList[hi + 1] = MoveEntry{82, 83, -9999};
    for (size_t i = 0; i < c.scores.size(); ++i) {
      game->m_moveList[kLo + i] =
          MoveEntry{static_cast<int16_t>(i), static_cast<int16_t>(50 + i), c.scores[i]};
    }
    game->QuickSortMoves(kLo, hi);
    for (size_t i = 0; i < c.order.size(); ++i) {
      const MoveEntry& entry = game->m_moveList[kLo + i];
      EXPECT_EQ(entry.from, c.order[i]) << c.why << ", position " << i;
      EXPECT_EQ(entry.to, 50 + c.order[i]) << c.why << ": entries move whole";
      EXPECT_EQ(entry.score, c.scores[c.order[i]]) << c.why;
    }
    EXPECT_EQ(game->m_moveList[kLo - 1].score, 9999) << c.why << ": below the range untouched";
    EXPECT_EQ(game->m_moveList[hi + 1].score, -9999) << c.why << ": above the range untouched";
  }
}

// The move ordering's quicksort in its plain form, partition steps only: QuickSortMoves must leave every
// list as this does, equal scores included, whatever shortcuts it takes for short lists.
void PlainQuickSort(std::vector<MoveEntry>& list, int lo, int hi) {
  if (lo >= hi) return;
  const int16_t pivot = list[(lo + hi) / 2].score;
  int i = lo;
  int j = hi;
  do {
    while (list[i].score > pivot) ++i;
    while (list[j].score < pivot) --j;
    if (i <= j) std::swap(list[i++], list[j--]);
  } while (i <= j);
  if (lo < j) PlainQuickSort(list, lo, j);
  if (i < hi) PlainQuickSort(list, i, hi);
}

// Every ranking of up to six entries (the scores 0 to n - 1 in every arrangement, which gives every
// pattern of ties), and longer lists drawn from a few capture scores so that ties are common.
TEST(QuickSortMoves, LeavesEveryListAsThePlainPartitionDoes) {
  std::vector<std::vector<int16_t>> lists;
  for (int n = 1; n <= 6; ++n) {
    int arrangements = 1;
    for (int k = 0; k < n; ++k) arrangements *= n;
    for (int arrangement = 0; arrangement < arrangements; ++arrangement) {
      std::vector<int16_t> scores;
      for (int k = 0, digits = arrangement; k < n; ++k, digits /= n) {
        scores.push_back(static_cast<int16_t>(digits % n));
      }
      lists.push_back(scores);
    }
  }
  std::mt19937 random(20240611);
  const int16_t kCaptureScores[] = {95, 96, 196, 396, 600, 1396};
  for (int n = 7; n <= 24; ++n) {
    for (int draw = 0; draw < 200; ++draw) {
      std::vector<int16_t> scores;
      for (int k = 0; k < n; ++k) scores.push_back(kCaptureScores[random() % std::size(kCaptureScores)]);
      lists.push_back(scores);
    }
  }

  constexpr int16_t kLo = 7;
  auto game = std::make_unique<CGame>();
  for (const std::vector<int16_t>& scores : lists) {
    std::vector<MoveEntry> expected;
    for (size_t k = 0; k < scores.size(); ++k) {
      expected.push_back(MoveEntry{static_cast<int16_t>(k), static_cast<int16_t>(50 + k), scores[k]});
    }
    std::copy(expected.begin(), expected.end(), game->m_moveList + kLo);
    PlainQuickSort(expected, 0, static_cast<int>(expected.size()) - 1);
    game->QuickSortMoves(kLo, static_cast<int16_t>(kLo + scores.size() - 1));
    std::string listed;
    for (int16_t score : scores) listed += std::to_string(score) + " ";
    for (size_t k = 0; k < expected.size(); ++k) {
      ASSERT_EQ(game->m_moveList[kLo + k].from, expected[k].from) << "scores " << listed << "position " << k;
      ASSERT_EQ(game->m_moveList[kLo + k].to, expected[k].to) << "scores " << listed << "position " << k;
    }
  }
}

TEST(SortMoves, PutsTheSecondOfTwoEqualStartCapturesFirst) {
  auto game = SearchRootOf(kStartFen);
  ASSERT_TRUE(game->GenerateCaptures());
  ASSERT_EQ(game->m_genEnd[0], 2);
  EXPECT_EQ((Move{game->m_moveList[0].from, game->m_moveList[0].to}), (Move{64, 1}));
  game->SortMoves();
  EXPECT_EQ((Move{game->m_moveList[0].from, game->m_moveList[0].to}), (Move{70, 7}));
  EXPECT_EQ((Move{game->m_moveList[1].from, game->m_moveList[1].to}), (Move{64, 1}));
}

TEST(BoostPvMove, RaisesTheRememberedCaptureOrClearsTheFlag) {
  auto game = SearchRootOf(kStartFen);
  ASSERT_TRUE(game->GenerateCaptures());

  game->m_pv[0] = Move{70, 7};
  game->m_followPv = 0;  // set again by the operation when it finds the move
  game->BoostPvMove();
  EXPECT_TRUE(game->m_followPv);
  EXPECT_EQ(game->m_moveList[0].score, 396);
  EXPECT_EQ(game->m_moveList[1].score, 1396);
  game->SortMoves();
  EXPECT_EQ((Move{game->m_moveList[0].from, game->m_moveList[0].to}), (Move{70, 7}));

  auto other = SearchRootOf(kStartFen);
  ASSERT_TRUE(other->GenerateCaptures());
  other->m_pv[0] = Move{64, 2};  // same from-square, another to-square: not a match
  other->m_followPv = 1;
  other->BoostPvMove();
  EXPECT_FALSE(other->m_followPv);
  EXPECT_EQ(other->m_moveList[0].score, 396);
  EXPECT_EQ(other->m_moveList[1].score, 396);
}

// RED is in check from the cannon on 13 (through its own pawn on 22) and has three moves: the pawn to 23,
// the pawn to 21, and the pawn taking the cannon. The depth-1 search plays out like this:
//   A 22-23: BLACK stands pat at -12 and has no capture; A scores 12 and is the best move.
//   B 22-21: BLACK's window is (-20000, -12); standing pat at -12 reaches beta, so the node returns at once
//            (it would have a capture, the king taking the pawn). B scores 12: not better than A.
//   C 22x13: BLACK stands pat at -59, which raises its alpha. Its one capture, the knight 32 taking the pawn
//            on 13, leaves RED at 60, at least RED's beta 59, so that node returns 60 at once. The capture
//            scores -60 for BLACK, below the -59 of standing pat, and it is what the node returns.
//            C scores 60 and becomes the best move.
// Four moves are made in all: the three root moves and the one capture.
TEST(AlphaBeta, WindowAndSignsOfTheCaptureSearch) {
  const char* kFen = "9/3kc4/4P4/5n3/9/9/9/4KR3/9/9 w";
  const Move kA{22, 23}, kB{22, 21}, kC{22, 13}, kX{32, 13};

  auto game = SearchRootOf(kFen);
  ASSERT_TRUE(game->GenerateMoves());
  ASSERT_EQ(game->m_genEnd[0], 3);
  const Move listed[3] = {{game->m_moveList[0].from, game->m_moveList[0].to},
                          {game->m_moveList[1].from, game->m_moveList[1].to},
                          {game->m_moveList[2].from, game->m_moveList[2].to}};
  EXPECT_EQ(listed[0], kA);
  EXPECT_EQ(listed[1], kB);
  EXPECT_EQ(listed[2], kC);
  // The fixture's static scores, each for the side to move after the moves.
  const struct {
    std::vector<Move> moves;
    int16_t score;
  } kStandPat[] = {{{kA}, -12}, {{kB}, -12}, {{kC}, -59}, {{kC, kX}, 60}};
  for (const auto& s : kStandPat) {
    for (const Move& m : s.moves) game->MakeMove(m);
    EXPECT_EQ(game->Evaluate(), s.score);
    for (size_t i = 0; i < s.moves.size(); ++i) game->UnmakeMove();
  }

  auto searched = GameFromFen(kFen);
  const auto iterations = ThinkWithoutBook(*searched, 1);
  ASSERT_EQ(iterations.size(), 1u);
  EXPECT_EQ(iterations[0].score, 60);
  EXPECT_EQ(iterations[0].nodes, 4u);
  EXPECT_EQ(searched->m_bestMove, kC);
  EXPECT_EQ(searched->m_pv[1], kX);
}

TEST(AlphaBeta, FirstOfEquallyScoredRootMovesStaysChosen) {
  // A mirror-symmetric position: RED's pawn on 4 may step to 5 or to 3, which score the same; every king
  // move scores less. The pawn's step to the right is listed first and stays chosen.
  auto game = GameFromFen("4P4/4k4/9/9/9/4p4/9/9/9/4K4 w");
  const auto iterations = ThinkWithoutBook(*game, 1);
  ASSERT_EQ(iterations.size(), 1u);
  EXPECT_EQ(game->m_bestMove, (Move{4, 5}));

  auto mirrored = SearchRootOf("4P4/4k4/9/9/9/4p4/9/9/9/4K4 w");
  int16_t scores[2];
  const Move steps[2] = {{4, 5}, {4, 3}};
  for (int i = 0; i < 2; ++i) {
    mirrored->MakeMove(steps[i]);
    mirrored->m_genBegin[1] = 0;
    scores[i] = static_cast<int16_t>(-mirrored->Quiescence(-20000, 20000));
    mirrored->UnmakeMove();
  }
  EXPECT_EQ(scores[0], scores[1]);
  EXPECT_EQ(scores[0], iterations[0].score);
}

struct QuiescenceCase {
  const char* fen;
  int16_t alpha, beta;
  int16_t score;
  bool searchesCaptures;
  const char* why;
};

// BLACK stands pat at 119. Its one capture, the rook from 9 taking the pawn on 0, brings the rook home
// beside the knight on 1: that corner counts as undeveloped again, and BLACK is left at 118.
const QuiescenceCase kQuiescenceCases[] = {
    {"Pn2k4/r8/9/9/9/9/9/9/9/3K5 b", -20000, 20000, 118, true,
     "the best capture's score, although standing pat scores more"},
    {"Pn2k4/r8/9/9/9/9/9/9/9/3K5 b", -20000, 119, 119, false, "stand-pat score at beta: returned at once"},
    {"Pn2k4/r8/9/9/9/9/9/9/9/3K5 b", -20000, 50, 119, false, "stand-pat score above beta: returned at once"},
    {"1n2k4/r8/9/9/9/9/9/9/9/3K5 b", -20000, 20000, 130, false, "no capture: the stand-pat score"},
};

TEST(Quiescence, StandPatCapturesAndTheFollowFlag) {
  for (const QuiescenceCase& c : kQuiescenceCases) {
    auto game = SearchRootOf(c.fen);
    const int16_t standPat = game->Evaluate();
    game->m_pv[0] = Move{88, 89};
    game->m_followPv = 1;
    game->m_searchNodes = 0;
    EXPECT_EQ(game->Quiescence(c.alpha, c.beta), c.score) << c.why << " (stand pat " << standPat << ")";
    if (c.searchesCaptures) {
      EXPECT_EQ(game->m_pv[0], (Move{9, 0})) << c.why;
      EXPECT_FALSE(game->m_followPv) << c.why << ": the remembered move was not among the captures";
      EXPECT_EQ(game->m_searchNodes, 1u) << c.why;
    } else {
      EXPECT_EQ(game->m_pv[0], (Move{88, 89})) << c.why;
      EXPECT_TRUE(game->m_followPv) << c.why << ": the flag is left alone";
      EXPECT_EQ(game->m_searchNodes, 0u) << c.why;
    }
    EXPECT_EQ(game->m_ply, 0) << c.why;
  }
}

TEST(AlphaBeta, KingCaptureScoresThousandLessThePly) {
  // RED's rook on 13 may take BLACK's king at once: the root move scores 999. (From depth 2 on the rook's
  // earlier-listed step to 14, which leaves BLACK no move, scores 20000 instead.)
  auto game = GameFromFen("4k4/9/9/9/9/9/9/9/9/3K5 w");
  Put(*game, 13, ROOK, RED);
  const auto iterations = ThinkWithoutBook(*game, 1);
  ASSERT_EQ(iterations.size(), 1u);
  EXPECT_EQ(iterations[0].score, 999);
  EXPECT_EQ(game->m_bestMove, (Move{13, 4}));

  // One ply below the root: BLACK's king steps from 4 into the rook's file (a move the search itself never
  // makes, made here by hand), and RED's capture of it scores 998 in the full-width and the capture search.
  auto deeper = GameFromFen("4k4/9/9/9/9/9/9/9/9/3K5 b");
  Put(*deeper, 12, ROOK, RED);
  deeper->LoadSearchBoard();
  deeper->ResetPly();
  deeper->CountPieces();
  ASSERT_FALSE(deeper->MakeMove(Move{4, 3}));
  deeper->m_genBegin[1] = 0;
  EXPECT_EQ(deeper->AlphaBeta(-20000, 20000, 2), 998);
  EXPECT_EQ(deeper->Quiescence(-20000, 20000), 998);
  deeper->UnmakeMove();
  EXPECT_EQ(deeper->m_ply, 0);
}

TEST(Think, NoLegalMoveSearchesDepthOneOnly) {
  const struct {
    const char* fen;
    const char* why;
  } kCases[] = {
      {"3k5/9/9/9/9/9/9/9/r8/r3K4 w", "checkmated by two rooks"},
      {"4k4/9/9/9/9/9/9/9/r8/3K5 w", "stalemated: the rook holds 75, the facing kings bar 85"},
  };
  for (const auto& c : kCases) {
    auto game = GameFromFen(c.fen);
    const auto iterations = ThinkWithoutBook(*game, 4);
    ASSERT_EQ(iterations.size(), 1u) << c.why;
    EXPECT_EQ(iterations[0].depth, 1) << c.why;
    EXPECT_EQ(iterations[0].score, -20000) << c.why;
    EXPECT_EQ(iterations[0].nodes, 0u) << c.why;
    EXPECT_EQ(game->m_bestMove.from, -1) << c.why;
  }
}

TEST(Think, SingleLegalMoveStillRunsEveryIteration) {
  // RED's king on 84 has only 75: 85 would face BLACK's king.
  auto game = GameFromFen("4k4/9/9/9/9/9/9/9/9/3K5 w");
  const auto iterations = ThinkWithoutBook(*game, 4);
  ASSERT_EQ(iterations.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(iterations[i].depth, i + 1);
    EXPECT_EQ(iterations[i].bestMove, (Move{84, 75}));
  }
  EXPECT_EQ(game->m_bestMove, (Move{84, 75}));
}

TEST(Think, MateInOneScoresTwentyThousandFromDepthTwo) {
  // BLACK's king on 4 may go only to 5 (3 faces RED's king, 13 is held by the rook on 9); the rook on 80
  // mates on 8.
  auto game = GameFromFen("4k4/R8/9/9/9/9/9/9/8R/3K5 w");
  const auto iterations = ThinkWithoutBook(*game, 4);
  ASSERT_EQ(iterations.size(), 4u);
  EXPECT_LT(iterations[0].score, 700);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(iterations[i].score, 20000) << "depth " << i + 1;

  // The depth-2 choice leaves BLACK without a legal move.
  auto replay = GameFromFen("4k4/R8/9/9/9/9/9/9/8R/3K5 w");
  replay->LoadSearchBoard();
  replay->ResetPly();
  replay->MakeMove(iterations[1].bestMove);
  replay->m_genBegin[1] = 0;
  EXPECT_FALSE(replay->GenerateMoves()) << iterations[1].bestMove.from << "-" << iterations[1].bestMove.to;
}

TEST(Think, TheLongestGameGetsNoMove) {
  // The rooks of the left corners go out and back (no rule test) until the game has its longest length:
  // the side to move then has no legal move, though its pieces could still go somewhere.
  auto game = std::make_unique<CGame>();
  game->NewGame();
  const int16_t kCycle[][2] = {{89, 80}, {0, 9}, {80, 89}, {9, 0}};
  for (int i = 0; i < kMaxGameMoves; ++i) {
    ASSERT_EQ(game->PlayMove(kCycle[i % 4][0], kCycle[i % 4][1]), 0);
    game->SwapSides();
  }
  ASSERT_EQ(game->HasLegalMove(), 0);
  EXPECT_TRUE(ThinkWithoutBook(*game, 4).empty());
  EXPECT_EQ(game->m_bestMove, kNoMove);
  game->m_bestMove = Move{70, 67};
  game->Think();
  EXPECT_EQ(game->m_bestMove, kNoMove);
}

TEST(Think, LeavesTheSearchBoardAsTheRealGame) {
  auto game = GameFromFen("r3kab2/4a4/1c2b1n2/2n1r3p/p3pcp2/P3P3P/2N3P2/C3BCN2/4A3R/3RKAB2 w");
  ThinkWithoutBook(*game, 4);
  EXPECT_NE(game->m_bestMove.from, -1);
  EXPECT_EQ(game->m_ply, 0);
  EXPECT_EQ(game->m_historyDepth, game->m_moveCount);
  EXPECT_EQ(game->m_searchSide, game->m_side);
  EXPECT_EQ(game->m_searchXside, game->m_xside);
  EXPECT_EQ(0, std::memcmp(game->m_searchPiece, game->m_piece, sizeof game->m_piece));
  EXPECT_EQ(0, std::memcmp(game->m_searchColor, game->m_color, sizeof game->m_color));
  int8_t counts[2][7];
  std::memcpy(counts, game->m_pieceCount, sizeof counts);
  game->CountPieces();
  EXPECT_EQ(0, std::memcmp(counts, game->m_pieceCount, sizeof counts));
}

TEST(Think, RememberedCapturesLiveOnIntoTheNextSearch) {
  const char* kFen = "r3kab2/4a4/1c2b1n2/2n1r3p/p3pcp2/P3P3P/2N3P2/C3BCN2/4A3R/3RKAB2 w";
  auto game = GameFromFen(kFen);
  game->m_pv[kMaxPly - 1] = Move{3, 4};  // a ply no search reaches
  ThinkWithoutBook(*game, 3);
  const uint64_t firstNodes = game->m_searchNodes;
  ThinkWithoutBook(*game, 3);
  const uint64_t secondNodes = game->m_searchNodes;

  auto fresh = GameFromFen(kFen);
  ThinkWithoutBook(*fresh, 3);
  EXPECT_EQ(fresh->m_searchNodes, firstNodes) << "the same start gives the same search";
  EXPECT_NE(secondNodes, firstNodes) << "the second search starts from the first one's captures";
  EXPECT_EQ(game->m_pv[kMaxPly - 1], (Move{3, 4}));
}

TEST(Think, BusyIndicationAroundASearchButNotAroundABookMove) {
  std::vector<bool> busyCalls;
  SearchLimits limits;
  limits.showBusy = [&](bool busy) { busyCalls.push_back(busy); };
  auto game = GameFromFen("4k4/9/9/9/9/9/9/9/9/3K5 w");
  game->Think(2, false, {}, &limits);
  EXPECT_EQ(busyCalls, (std::vector<bool>{true, false}));

  SetBookFile(std::string(NARDU_SOURCE_DIR) + "/res/BOOK.DAT");
  ASSERT_TRUE(LoadBook());
  busyCalls.clear();
  auto opening = std::make_unique<CGame>();
  opening->NewGame();
  opening->PlayMove(70, 67);  // H2E2, the book's first move; before any move the book proposes nothing
  opening->SwapSides();
  opening->m_searchNodes = 12345;
  opening->Think(kSearchDepth, true, {}, &limits);
  EXPECT_EQ(opening->m_bestMove, (Move{1, 20})) << "B9C7, the book's answer";
  EXPECT_TRUE(busyCalls.empty());
  EXPECT_EQ(opening->m_searchNodes, 12345u) << "a book move searches nothing";
  SetBookFile("");
}

// The search's signature: the moves made over all four iterations and the move chosen. It changes only
// when the search, or the rules below it, visit another tree.
TEST(Think, SearchSignature) {
  const struct {
    const char* fen;
    uint64_t nodes;
    Move best;
  } kCases[] = {
      {kStartFen, 69981, {82, 65}},
      {"3a1k3/4a1P2/4b4/9/2b6/9/1n7/3A5/4A4/3K2B2 b", 1608, {5, 4}},
      {"2b1k4/3Pa4/4b1n2/p3p4/9/P3P4/5Cn2/8c/3N5/3AK4 b", 16438, {13, 5}},
      {"4k1b2/7C1/1R2b4/p2n4r/6p1p/P4p3/3p2P1c/1N2B4/4A1N2/3A1KB2 w", 52775, {16, 7}},
  };
  for (const auto& c : kCases) {
    auto game = GameFromFen(c.fen);
    const auto iterations = ThinkWithoutBook(*game, 4);
    ASSERT_EQ(iterations.size(), 4u) << c.fen;
    EXPECT_EQ(iterations[3].nodes, c.nodes) << c.fen;
    EXPECT_EQ(game->m_bestMove, c.best) << c.fen;
  }
}

// What a search cut short by its limits comes to, against the same search without limits.
struct LimitedSearch {
  std::vector<SearchIteration> iterations;
  Move best;
  uint64_t nodes;
};
LimitedSearch ThinkWithLimits(const char* fen, int16_t depth, const SearchLimits& limits) {
  auto game = GameFromFen(fen);
  LimitedSearch result;
  game->Think(
      depth, false, [&](const SearchIteration& it) { result.iterations.push_back(it); }, &limits);
  result.best = game->m_bestMove;
  result.nodes = game->m_searchNodes;
  EXPECT_EQ(game->m_ply, 0) << fen;
  EXPECT_EQ(0, std::memcmp(game->m_searchPiece, game->m_piece, sizeof game->m_piece)) << fen;
  return result;
}

TEST(Think, LimitsCutTheDeepeningButNeverLetACutIterationDecide) {
  const char* kFen = "4k1b2/7C1/1R2b4/p2n4r/6p1p/P4p3/3p2P1c/1N2B4/4A1N2/3A1KB2 w";
  auto free = GameFromFen(kFen);
  const std::vector<SearchIteration> full = ThinkWithoutBook(*free, 4);
  ASSERT_EQ(full.size(), 4u);
  // A cut iteration has written its first root move at least; the case needs depth 3 to choose another.
  auto root = SearchRootOf(kFen);
  root->GenerateMoves();
  ASSERT_NE(full[2].bestMove, (Move{root->m_moveList[0].from, root->m_moveList[0].to}));

  // Limits that never cut leave the search as it is: the same iterations, the same moves.
  SearchLimits none;
  none.shouldAbort = [] { return false; };
  none.startNext = [](const SearchIteration&) { return true; };
  const LimitedSearch same = ThinkWithLimits(kFen, 4, none);
  ASSERT_EQ(same.iterations.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(same.iterations[i].nodes, full[i].nodes) << i;
    EXPECT_EQ(same.iterations[i].bestMove, full[i].bestMove) << i;
  }

  // A node limit inside depth 4: the search stops at exactly that many moves, with depth 3's move.
  SearchLimits nodes;
  nodes.maxNodes = full[2].nodes + (full[3].nodes - full[2].nodes) / 2;
  const LimitedSearch cut = ThinkWithLimits(kFen, 4, nodes);
  EXPECT_EQ(cut.iterations.size(), 3u);
  EXPECT_EQ(cut.nodes, nodes.maxNodes);
  EXPECT_EQ(cut.best, full[2].bestMove);

  // Even a limit that cuts at once lets the first iteration finish, so that there is a move.
  SearchLimits now;
  now.maxNodes = 1;
  now.shouldAbort = [] { return true; };
  const LimitedSearch first = ThinkWithLimits(kFen, 4, now);
  EXPECT_EQ(first.iterations.size(), 1u);
  EXPECT_EQ(first.best, full[0].bestMove);

  // The deepening ends where startNext says so.
  SearchLimits two;
  two.startNext = [](const SearchIteration& it) { return it.depth < 2; };
  const LimitedSearch shallow = ThinkWithLimits(kFen, 4, two);
  EXPECT_EQ(shallow.iterations.size(), 2u);
  EXPECT_EQ(shallow.best, full[1].bestMove);
}

TEST(Think, RootMovesLimitTheRootToTheLegalOnes) {
  const char* kFen = "r3kab2/4a4/1c2b1n2/2n1r3p/p3pcp2/P3P3P/2N3P2/C3BCN2/4A3R/3RKAB2 w";
  auto free = GameFromFen(kFen);
  ThinkWithoutBook(*free, 3);
  const Move chosen = free->m_bestMove;
  struct Case {
    std::vector<Move> moves;
    Move best;
    const char* why;
  };
  auto legal = GameFromFen(kFen);
  legal->LoadSearchBoard();
  legal->ResetPly();
  legal->GenerateMoves();
  std::vector<Move> notChosen;
  for (int i = legal->m_genBegin[0]; i < legal->m_genEnd[0]; ++i) {
    const Move move{legal->m_moveList[i].from, legal->m_moveList[i].to};
    if (move != chosen) notChosen.push_back(move);
  }
  ASSERT_GE(notChosen.size(), 2u);
  const Case cases[] = {
      {{notChosen[0]}, notChosen[0], "one move: it is the answer"},
      {{Move{0, 1}, notChosen[1]}, notChosen[1], "a move that is not legal here is left out"},
      {{Move{0, 1}}, chosen, "no legal move named: the whole root"},
  };
  for (const Case& c : cases) {
    SearchLimits limits;
    limits.rootMoves = c.moves.data();
    limits.rootMoveCount = static_cast<int>(c.moves.size());
    EXPECT_EQ(ThinkWithLimits(kFen, 3, limits).best, c.best) << c.why;
  }
}

}  // namespace
