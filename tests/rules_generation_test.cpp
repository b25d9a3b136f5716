// The generator's lists against a plain walk that offers every candidate to AddMove (which makes, tests
// and takes back each one), over random games whose histories make the repetition rule bite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "rules/game.h"
#include "rules/notation.h"
#include "rules/tables.h"
#include "tests/moves_by_piece.h"

namespace {

// The generation walk, step by step as the rules describe it, with every candidate offered to AddMove.
void PlainGenerate(CGame& game, bool capturesOnly) {
  const int ply = game.m_ply;
  game.m_genEnd[ply] = game.m_genBegin[ply];
  const int side = game.m_searchSide;
  const int xside = game.m_searchXside;
  for (int s = 0; s < kSquareCount; ++s) {
    if (game.m_searchColor[s] != side) continue;
    const int kind = game.m_searchPiece[s];
    for (int d = 0; d < 8 && kMoveOffsets[kind][d] != 0; ++d) {
      int m = kMailboxIndex[s];
      bool screen = false;
      const int limit = (kind == ROOK || kind == CANNON) ? 9 : 1;
      for (int step = 0; step < limit; ++step) {
        m += (kind == PAWN && side == RED) ? -kMoveOffsets[PAWN][d] : kMoveOffsets[kind][d];
        const int t = kMailbox[m];
        if (t == -1) break;
        const int mask = side == BLACK ? kLegalMask[t] : kLegalMask[89 - t];
        if (!(mask & kPieceMask[kind])) break;
        const auto from = static_cast<int16_t>(s);
        const auto to = static_cast<int16_t>(t);
        if (!screen) {
          if (game.m_searchColor[t] != side && (!capturesOnly || game.m_searchColor[t] == xside)) {
            if (kind == ELEPHANT) {
              if (game.m_searchColor[s + kElephantEye[d]] == EMPTY) game.AddMove(from, to);
            } else if (kind == KNIGHT) {
              if (game.m_searchColor[s + kKnightLeg[d]] == EMPTY) game.AddMove(from, to);
            } else if (kind == CANNON) {
              if (game.m_searchColor[t] == EMPTY) game.AddMove(from, to);
            } else {
              game.AddMove(from, to);
            }
          }
          if (game.m_searchColor[t] == EMPTY) continue;
          if (kind == CANNON) {
            screen = true;
            continue;
          }
          break;
        }
        if (game.m_searchColor[t] == EMPTY) continue;
        if (game.m_searchColor[t] == xside) game.AddMove(from, to);
        break;
      }
    }
  }
  game.m_genEnd[ply + 1] = game.m_genEnd[ply];
  game.m_genBegin[ply + 1] = game.m_genEnd[ply];
}

std::vector<MoveEntry> ListOf(const CGame& game) {
  return std::vector<MoveEntry>(game.m_moveList + game.m_genBegin[game.m_ply],
                                game.m_moveList + game.m_genEnd[game.m_ply]);
}

// Compares both generators at the current ply, for all moves and for captures, and the moves handed over
// piece by piece with the full list; returns the full list.
std::vector<MoveEntry> CompareAtThisPly(CGame& game, const std::string& where) {
  std::vector<MoveEntry> lists[2][2];
  for (int capturesOnly = 0; capturesOnly < 2; ++capturesOnly) {
    PlainGenerate(game, capturesOnly);
    lists[0][capturesOnly] = ListOf(game);
    if (capturesOnly) {
      game.GenerateCaptures();
    } else {
      game.GenerateMoves();
    }
    lists[1][capturesOnly] = ListOf(game);
    const auto& plain = lists[0][capturesOnly];
    const auto& fast = lists[1][capturesOnly];
    EXPECT_EQ(plain.size(), fast.size()) << where << (capturesOnly ? " (captures)" : "");
    for (size_t i = 0; i < std::min(plain.size(), fast.size()); ++i) {
      const bool same =
          plain[i].from == fast[i].from && plain[i].to == fast[i].to && plain[i].score == fast[i].score;
      EXPECT_TRUE(same) << where << (capturesOnly ? " (captures)" : "") << " entry " << i << ": plain "
                        << plain[i].from << "-" << plain[i].to << "/" << plain[i].score << ", generator "
                        << fast[i].from << "-" << fast[i].to << "/" << fast[i].score;
      if (!same) break;
    }
  }
  // From the second ply of a line on, the side to move's own move before the last one was legal, so its
  // king was safe before the last move: the captures judged with that knowledge are the same.
  if (game.m_ply >= 2) {
    game.GenerateCaptures(true);
    EXPECT_TRUE(SameEntries(ListOf(game), lists[0][1])) << where << " (captures after a safe king)";
  }
  bool byPieceOk = false;
  const std::vector<MoveEntry> byPiece = MovesByPiece(game, &byPieceOk);
  EXPECT_TRUE(byPieceOk && SameEntries(byPiece, lists[1][0])) << where << " (piece by piece)";
  return lists[1][0];
}

// Random games on the search board, stacked in the history as a search stacks them. Half the time a side
// moves the piece it moved two plies ago back to where it came from, so that cycles close and the rule
// (with its flight exception) decides; captures and checks come from random play.
TEST(GenerationCrossCheck, GeneratorMatchesPlainWalkOverRandomGames) {
  const char* starts[] = {
      kStartFen,
      "4k4/9/9/8R/r8/9/9/9/9/3K5 w - - 0 1",
      "2bakab2/9/4n4/9/9/9/9/4N4/9/2BAKAB2 w - - 0 1",
      "r3k3r/4a4/4b4/4C4/9/9/4c4/4B4/4A4/R3K3R w - - 0 1",
      "1n1akabn1/8r/b8/2p1C1p2/5C2p/2P1P4/6PcP/4B3R/4A4/r3K1c2 w - - 0 1",
      "3k5/9/9/3n5/9/9/9/7C1/9/3K5 w - - 0 1",
      "5k3/9/9/9/9/9/9/9/2nR5/4K4 w - - 0 1",
      "2C4n1/4k4/9/1n2p4/c5p2/4P1p2/P1p6/4R1N2/9/4K1B2 w - - 0 1",
      "r1bk1abn1/5r3/3c5/p1R1p1p1p/9/2P1P4/P1N3P1P/B3C2c1/4K4/R2A1ABN1 w - - 0 1",
  };
  std::mt19937 random(20261218);
  int barredSeen = 0;
  int checksSeen = 0;
  for (const char* fen : starts) {
    for (int game = 0; game < 12; ++game) {
      auto g = std::make_unique<CGame>();
      ASSERT_TRUE(LoadFen(*g, fen)) << fen;
      // Some games start on top of a longer history of the real game, so that the window is full.
      g->m_moveCount = static_cast<int16_t>(game % 3 == 0 ? 0 : 40 + game);
      g->LoadSearchBoard();
      g->ResetPly();
      for (int ply = 0; ply < 120; ++ply) {
        const std::string where =
            std::string(fen) + " game " + std::to_string(game) + " ply " + std::to_string(ply);
        const std::vector<MoveEntry> moves = CompareAtThisPly(*g, where);
        if (::testing::Test::HasFailure()) return;
        if (moves.empty()) break;
        if (g->m_ply >= 2 && g->IsKingAttacked(g->m_searchSide)) ++checksSeen;
        // Count the returns that the repetition rule bars (the king being safe).
        if (g->m_ply >= 2) {
          const HistoryRecord own = g->m_moveHistory[g->m_historyDepth - 2];
          if (g->m_searchColor[own.to] == g->m_searchSide && g->m_searchColor[own.from] == EMPTY) {
            g->MakeMove(Move{own.to, own.from});
            if (!g->IsKingAttacked(g->m_searchXside) && g->BreaksRepetitionRule(g->m_searchXside))
              ++barredSeen;
            g->UnmakeMove();
          }
        }
        MoveEntry pick = moves[random() % moves.size()];
        if (g->m_ply >= 2 && random() % 2 == 0) {
          const HistoryRecord& own = g->m_moveHistory[g->m_historyDepth - 2];
          for (const MoveEntry& e : moves) {
            if (e.from == own.to && e.to == own.from) pick = e;
          }
        }
        if (g->m_searchPiece[pick.to] == KING) break;
        g->MakeMove(Move{pick.from, pick.to});
      }
    }
  }
  EXPECT_GT(barredSeen, 50) << "the histories should make the repetition rule bar moves";
  EXPECT_GT(checksSeen, 50) << "random play should give checks";
}

// A last move that clears a black knight's leg point checks the red king; a red capture from that point
// exposes the king, unless it takes the knight. Captures judged with the king known to be safe before
// the last move must see both.
TEST(GenerationCrossCheck, CapturesAroundAKnightLegAfterTheLastMove) {
  struct Case {
    const char* fen;  // black to move; the black knight on 66 has its leg for the red king on 75
    Move last;        // black's move
    std::vector<Move> captures;
  };
  const Case cases[] = {
      // The pawn on the leg takes a cannon: red is in check and 36x45 does not help.
      {"3k5/9/9/9/R8/p8/9/3n5/2Cp5/4K4 b - - 0 1", Move{75, 74}, {}},
      // The red rook on the leg may take the knight, not the pawn on 72.
      {"3k5/9/9/9/9/p8/9/3n5/p2R5/4K4 b - - 0 1", Move{45, 54}, {Move{75, 66}}},
  };
  for (const Case& c : cases) {
    auto game = std::make_unique<CGame>();
    ASSERT_TRUE(LoadFen(*game, c.fen)) << c.fen;
    game->LoadSearchBoard();
    game->ResetPly();
    game->MakeMove(c.last);
    PlainGenerate(*game, true);
    const std::vector<MoveEntry> plain = ListOf(*game);
    std::vector<Move> listed;
    for (const MoveEntry& e : plain) listed.push_back(Move{e.from, e.to});
    EXPECT_EQ(listed, c.captures) << c.fen;
    game->GenerateCaptures(true);
    EXPECT_TRUE(SameEntries(ListOf(*game), plain)) << c.fen;
  }
}

// The red rook stands on 80 after a way of `length - 1` moves that began on 89; its move back home closes
// a cycle of `length` records, barred only when that fits in the window of the 30 newest records. A
// capture anywhere on the way back clears it.
TEST(GenerationCrossCheck, ReturnHomeAtTheEdgeOfTheWindow) {
  struct Case {
    int length;
    int captureAt;  // record index from the oldest that took a piece, -1 none
    bool barred;
  };
  const Case cases[] = {{4, -1, true},  {30, -1, true},  {31, -1, false}, {30, 0, true},
                        {30, 1, false}, {30, 27, false}, {30, 28, false}};
  for (const Case& c : cases) {
    auto game = std::make_unique<CGame>();
    ASSERT_TRUE(LoadFen(*game, "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/8R/RNBAKABN1 w - - 0 1"));
    std::vector<int16_t> way = {89};
    for (int16_t s = 36; static_cast<int>(way.size()) < c.length - 1; ++s) way.push_back(s);
    way.push_back(80);
    for (int k = 0; k + 1 < c.length; ++k) {
      game->m_moveHistory[k] = HistoryRecord{way[k], way[k + 1], k == c.captureAt ? PAWN : EMPTY};
    }
    game->m_moveCount = static_cast<int16_t>(c.length - 1);
    game->LoadSearchBoard();
    game->ResetPly();
    const std::string where =
        "length " + std::to_string(c.length) + " capture " + std::to_string(c.captureAt);
    bool listed = false;
    for (const MoveEntry& e : CompareAtThisPly(*game, where)) listed |= e.from == 80 && e.to == 89;
    EXPECT_EQ(listed, !c.barred) << where;
  }
}

// A search that is done after some pieces stops the generation there: the rest is never asked for, and
// the ply's list ends with the last piece handed over.
TEST(GenerationByPiece, StopsWhenTheSearchIsDone) {
  auto game = std::make_unique<CGame>();
  ASSERT_TRUE(LoadFen(*game, kStartFen));
  game->LoadSearchBoard();
  game->ResetPly();
  game->GenerateMoves();
  const std::vector<MoveEntry> full = ListOf(*game);
  for (int wanted = 1; wanted <= 3; ++wanted) {
    int calls = 0;
    int lastEnd = -1;
    game->GenerateMovesByPiece([&](int, int end) {
      lastEnd = end;
      return ++calls < wanted;
    });
    EXPECT_EQ(calls, wanted);
    EXPECT_EQ(game->m_genEnd[0], lastEnd);
    EXPECT_EQ(game->m_genBegin[1], lastEnd);
    ASSERT_LT(lastEnd, static_cast<int>(full.size()));
    EXPECT_NE(full[lastEnd].from, full[lastEnd - 1].from) << "a piece's moves are handed over whole";
  }
}

}  // namespace
