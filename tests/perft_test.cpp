// Leaf counts of the legal-move tree, from the start and from varied positions, against reference
// figures of an independent Xiangqi engine (tools/perft_reference.py).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "rules/game.h"
#include "rules/notation.h"
#include "tests/test_support.h"

namespace {

TEST(Perft, StartPosition) {
  const uint64_t expected[] = {1, 44, 1920, 79666};
  for (int depth = 0; depth <= 3; ++depth) {
    EXPECT_EQ(SearchRootOf(kStartFen)->Perft(depth), expected[depth]) << "depth " << depth;
  }
}

// At depth 4 the repetition rule bars the fourth move of a shuffle that returns two pieces (for instance
// R a0a1, r a9a8, R a1a0, r a8a9), so the count is below that of rules without it (3290240).
TEST(Perft, StartPositionDepthFourAppliesTheRepetitionRule) {
  EXPECT_EQ(SearchRootOf(kStartFen)->Perft(4), 3288945u);
}

TEST(Perft, LeavesTheSearchBoardAsItWas) {
  auto game = SearchRootOf("r1bakabnr/9/1cn4c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R w - - 0 1");
  const auto before = std::make_unique<CGame>(*game);
  game->Perft(3);
  EXPECT_EQ(0, std::memcmp(game->m_searchPiece, before->m_searchPiece, sizeof game->m_searchPiece));
  EXPECT_EQ(0, std::memcmp(game->m_searchColor, before->m_searchColor, sizeof game->m_searchColor));
  EXPECT_EQ(0, std::memcmp(game->m_pieceCount, before->m_pieceCount, sizeof game->m_pieceCount));
  EXPECT_EQ(game->m_ply, 0);
  EXPECT_EQ(game->m_historyDepth, before->m_historyDepth);
  EXPECT_EQ(game->m_searchSide, before->m_searchSide);
}

struct PerftCase {
  const char* fen;
  uint64_t leaves;  // depth 3
};

// Depth 3 from positions without history: the repetition rule cannot bar anything before the fourth
// move, so the counts equal those of standard Xiangqi rules. Openings, middlegames from random play,
// endgames with few pieces, the side to move in check, stalemates, cannon screens, pinned pieces and
// kings on one file with a single piece between them.
const PerftCase kPerftCases[] = {
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1", 79666},
    {"rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR b - - 0 1", 79666},
    {"r1bakabnr/9/1cn4c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C1N2/9/RNBAKAB1R w - - 0 1", 46711},
    {"4k4/9/9/9/9/9/9/9/9/3K5 w - - 0 1", 5},
    {"3k5/9/9/3n5/9/9/9/9/9/3K5 w - - 0 1", 24},
    {"3k5/9/9/9/9/9/9/3R5/9/3K5 b - - 0 1", 30},
    {"4k4/4a4/9/9/9/9/9/4C4/9/3K5 b - - 0 1", 257},
    {"3ak4/4a4/9/9/4C4/9/9/4C4/9/3K5 b - - 0 1", 78},
    {"3k5/9/4N4/9/9/9/9/9/9/4K4 b - - 0 1", 23},
    {"3k5/9/9/4P4/9/2p6/9/9/9/4K4 w - - 0 1", 125},
    {"4k4/9/9/9/9/9/9/9/4r4/3K5 w - - 0 1", 0},
    {"4k4/9/9/9/4c4/4P4/9/9/9/4K4 w - - 0 1", 82},
    {"3akab2/9/4b4/9/9/9/9/4B4/4A4/3AK1B2 w - - 0 1", 401},
    {"4k4/4P4/9/9/9/9/9/9/9/3K5 b - - 0 1", 9},
    {"3k5/4P4/9/9/9/9/9/9/9/4K4 b - - 0 1", 0},
    {"5k3/9/9/9/9/9/9/4n4/9/3K5 w - - 0 1", 47},
    {"3k5/9/9/9/9/9/9/9/3p5/4K4 w - - 0 1", 6},
    {"2b1k4/9/9/9/9/9/9/9/4p4/3K5 w - - 0 1", 0},
    {"3k5/9/9/9/9/9/9/4c4/4N4/4K4 w - - 0 1", 595},
    {"3k5/9/9/9/9/9/9/4c4/4NR3/4K4 w - - 0 1", 1003},
    {"4k4/9/9/9/4R4/9/9/9/9/4K4 b - - 0 1", 32},
    {"2bakab2/9/4n4/9/9/9/9/4N4/9/2BAKAB2 w - - 0 1", 961},
    {"r3k3r/4a4/4b4/4C4/9/9/4c4/4B4/4A4/R3K3R w - - 0 1", 47762},
    {"2bakab2/9/1c2n2c1/9/9/9/9/1C2N2C1/9/2BAKAB2 b - - 0 1", 25357},
    {"2b6/3k5/5a3/8R/7r1/2p6/2P3P1P/4p4/4A4/1N2KA3 w - - 0 1", 11693},
    {"1rbakab2/1c7/7Cr/p1p1p1p2/7cp/P1P6/4P1P1P/B7B/8R/RN1AKA1N1 b - - 0 1", 62824},
    {"2b6/9/3k4b/9/4p2R1/6B2/5c1r1/6c1B/r8/3AKA3 w - - 0 1", 9284},
    {"2bk1a1nr/9/7r1/p1p1p1p1p/6b2/9/P1P1cCP1P/9/8R/1NBAK1B2 w - - 0 1", 29140},
    {"r1ba1kb2/8r/9/2p1p4/p3P3p/9/P1P2cn1P/4B3R/9/R2AKA1N1 b - - 0 1", 40909},
    {"2ba1k1n1/4a4/9/6p2/9/2P1P1Pp1/9/8B/1N7/3K5 w - - 0 1", 1259},
    {"8r/3k5/b3R3n/p5p2/2p5p/P8/2P3P2/3A4B/5R3/4Kc3 b - - 0 1", 19819},
    {"rnb1kab1r/3C5/3a4n/p1p1p1p1p/9/9/P3P1N1P/1C2B4/1R7/2BAKA2R w - - 0 1", 42658},
    {"3ak3r/5R3/b7b/9/2p6/R7p/2P1p1p2/9/4A3N/2BAK1B2 w - - 0 1", 27172},
    {"2b1k1bn1/9/9/p8/4p4/6B2/9/r4A3/4K4/2r6 w - - 0 1", 633},
    {"4k1b2/9/b8/6p1r/8p/p2n2P2/4P3P/B8/7cN/2R1KAB2 b - - 0 1", 28715},
    {"2ba1k3/2n6/1r4r1b/4p1p1p/p8/2P3P1P/4P4/B5N2/4K4/3A1A3 b - - 0 1", 17393},
    {"2bk5/5R3/7cr/6p1p/6b2/4P3P/r8/4BN3/4A4/2B1KA1NR b - - 0 1", 44028},
    {"3k1a3/4a4/b8/8P/4R4/P3P4/2P3P2/4B4/9/2B1K4 b - - 0 1", 707},
    {"2b2r3/5k3/8b/4p4/p1p3p1r/8n/P1N6/3ABN3/R8/3A1K3 w - - 0 1", 10880},
    {"6b2/4ak3/4ba3/3R5/P7P/4P4/2R6/8N/4A4/2BK5 w - - 0 1", 15411},
    {"2ba5/4k4/4b4/4p4/2c6/6Br1/8r/9/5K3/2BN5 w - - 0 1", 4222},
    {"r1bk1abn1/5r3/3c5/p1R1p1p1p/9/2P1P4/P1N3P1P/B3C2c1/4K4/R2A1ABN1 w - - 0 1", 56257},
    {"2bak2n1/9/8b/7Rp/9/9/P1P5P/9/4c4/4K1R2 b - - 0 1", 9400},
    {"3a5/4a4/3r1k3/9/2p3b2/p3P1P2/9/4B3B/1n2K4/5A1N1 b - - 0 1", 5034},
    {"4ka3/5n3/3a5/9/2b1p3r/4P4/R8/7N1/9/3AK1B2 w - - 0 1", 16522},
    {"1n1a5/9/5k3/3c4p/p1r6/3p2B1P/P3P4/9/9/4KA3 b - - 0 1", 9239},
    {"2C4n1/4k4/9/1n2p4/c5p2/4P1p2/P1p6/4R1N2/9/4K1B2 w - - 0 1", 29744},
    {"1n1akabn1/8r/b8/2p1C1p2/5C2p/2P1P4/6PcP/4B3R/4A4/r3K1c2 w - - 0 1", 2957},
    {"rn1akabn1/5C3/4b3r/p1p1p1p1p/2c6/9/P1P1P1P1P/1C2B3R/R8/2B1K2c1 w - - 0 1", 107137},
};

TEST(Perft, MatchesReferenceCountsAtDepthThree) {
  for (const PerftCase& c : kPerftCases) EXPECT_EQ(SearchRootOf(c.fen)->Perft(3), c.leaves) << c.fen;
}

}  // namespace
