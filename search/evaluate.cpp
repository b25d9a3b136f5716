// The static evaluation: the piece-square tables, and the material-balance and development term.
#include <bit>
#include <cstdint>
#include <cstring>

#include "rules/game.h"

namespace {

// BLACK's half of the piece-square tables, rows 0 to 9 from BLACK's back rank, columns from the left.
constexpr int8_t kBlackPieceSquare[7][kSquareCount] = {
    // PAWN
    {
        0,  0,  0,  0,  0,  0,  0,  0,  0,   //
        0,  0,  0,  0,  0,  0,  0,  0,  0,   //
        0,  0,  0,  0,  0,  0,  0,  0,  0,   //
        10, 0,  12, 0,  15, 0,  12, 0,  10,  //
        10, 0,  13, 0,  10, 0,  13, 0,  10,  //
        20, 20, 20, 20, 20, 20, 20, 20, 20,  //
        20, 21, 21, 22, 22, 22, 21, 21, 20,  //
        20, 21, 21, 23, 23, 23, 21, 21, 20,  //
        20, 21, 21, 23, 22, 23, 21, 21, 20,  //
        11, 12, 13, 14, 14, 14, 13, 12, 11,  //
    },
    // ADVISOR
    {
        0, 0, 0, 20, 0,  20, 0, 0, 0,  //
        0, 0, 0, 0,  22, 0,  0, 0, 0,  //
        0, 0, 0, 19, 0,  19, 0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
    },
    // ELEPHANT
    {
        0,  0, 25, 0, 0,  0, 25, 0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        23, 0, 0,  0, 28, 0, 0,  0, 23,  //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 22, 0, 0,  0, 22, 0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
        0,  0, 0,  0, 0,  0, 0,  0, 0,   //
    },
    // KNIGHT
    {
        40, 35, 40, 40, 40, 40, 40, 35, 40,  //
        40, 41, 42, 40, 20, 40, 42, 41, 40,  //
        40, 42, 43, 40, 40, 40, 43, 42, 40,  //
        40, 42, 43, 43, 43, 43, 43, 42, 40,  //
        40, 43, 44, 44, 44, 44, 44, 43, 40,  //
        40, 43, 44, 44, 44, 44, 44, 43, 40,  //
        40, 43, 44, 44, 44, 44, 44, 43, 40,  //
        40, 43, 44, 44, 44, 44, 44, 43, 40,  //
        40, 41, 42, 42, 42, 42, 42, 41, 40,  //
        40, 40, 40, 40, 40, 40, 40, 40, 40,  //
    },
    // CANNON
    {
        50, 50, 50, 50, 50, 50, 50, 50, 50,  //
        50, 50, 50, 50, 50, 50, 50, 50, 50,  //
        50, 51, 53, 53, 55, 53, 53, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 51, 51, 51, 51, 51, 51, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 51, 50, 50, 50, 50, 50, 51, 50,  //
        50, 50, 50, 50, 50, 50, 50, 50, 50,  //
    },
    // ROOK
    {
        89, 92, 90, 90, 90, 90, 90, 92, 89,  //
        91, 92, 90, 93, 90, 93, 90, 92, 91,  //
        90, 92, 90, 91, 90, 91, 90, 92, 90,  //
        90, 91, 90, 91, 90, 91, 90, 91, 90,  //
        90, 94, 90, 94, 90, 94, 90, 94, 90,  //
        90, 93, 90, 91, 90, 91, 90, 93, 90,  //
        90, 91, 90, 91, 90, 91, 90, 91, 90,  //
        90, 91, 90, 90, 90, 90, 90, 91, 90,  //
        90, 92, 91, 91, 90, 91, 91, 92, 90,  //
        90, 90, 90, 90, 90, 90, 90, 90, 90,  //
    },
    // KING
    {
        0, 0, 0, 30, 35, 30, 0, 0, 0,  //
        0, 0, 0, 15, 15, 15, 0, 0, 0,  //
        0, 0, 0, 1,  1,  1,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
        0, 0, 0, 0,  0,  0,  0, 0, 0,  //
    },
};

struct PieceSquareTables {
  int8_t value[7][2][kSquareCount];
};

// RED's table of a kind is BLACK's turned upside down: row r of RED is row 9 - r of BLACK.
constexpr PieceSquareTables MakePieceSquare() {
  PieceSquareTables tables{};
  for (int kind = 0; kind < 7; ++kind) {
    for (int s = 0; s < kSquareCount; ++s) {
      const int row = s / 9;
      const int column = s % 9;
      tables.value[kind][BLACK][s] = kBlackPieceSquare[kind][s];
      tables.value[kind][RED][s] = kBlackPieceSquare[kind][9 * (9 - row) + column];
    }
  }
  return tables;
}

constexpr PieceSquareTables kTables = MakePieceSquare();

// The piece-square pass reads the board in rows of 96 points, the 90 of the board and 6 empty ones, so
// that a loop over them splits evenly into vector blocks of 16 or 32 bytes. Per kind and colour a row
// holds the kind's value on each point, 0 on the 6 extra ones.
constexpr int kPaddedSquares = 96;

struct PaddedTables {
  uint8_t value[7][2][kPaddedSquares];
};

constexpr PaddedTables MakePaddedTables() {
  PaddedTables tables{};
  for (int kind = 0; kind < 7; ++kind) {
    for (int s = 0; s < kSquareCount; ++s) {
      tables.value[kind][BLACK][s] = static_cast<uint8_t>(kTables.value[kind][BLACK][s]);
      tables.value[kind][RED][s] = static_cast<uint8_t>(kTables.value[kind][RED][s]);
    }
  }
  return tables;
}

constexpr PaddedTables kPaddedTables = MakePaddedTables();

}  // namespace

// BLACK's piece-square total minus RED's. Each point picks its piece's value from the rows of the seven
// kinds and keeps it when the point holds a piece of that colour. Every step is a compare and a mask, with
// no branch and no table index taken from the board, so that compilers turn the loop over the points into
// vector code.
int PortablePieceSquareBalance(const uint8_t* piece, const uint8_t* color) {
  uint8_t pieces[kPaddedSquares];
  uint8_t colors[kPaddedSquares];
  std::memcpy(pieces, piece, kSquareCount);
  std::memcpy(colors, color, kSquareCount);
  std::memset(pieces + kSquareCount, EMPTY, kPaddedSquares - kSquareCount);
  std::memset(colors + kSquareCount, EMPTY, kPaddedSquares - kSquareCount);
  // At most 32 pieces of at most 94 each: the totals fit 16 bits.
  uint16_t blackTotal = 0;
  uint16_t redTotal = 0;
  for (int s = 0; s < kPaddedSquares; ++s) {
    const uint8_t kind = pieces[s];
    uint8_t black = 0;
    uint8_t red = 0;
    for (int k = 0; k < 7; ++k) {
      const auto isKind = static_cast<uint8_t>(-static_cast<uint8_t>(kind == k));
      black |= isKind & kPaddedTables.value[k][BLACK][s];
      red |= isKind & kPaddedTables.value[k][RED][s];
    }
    black &= static_cast<uint8_t>(-static_cast<uint8_t>(colors[s] == BLACK));
    red &= static_cast<uint8_t>(-static_cast<uint8_t>(colors[s] == RED));
    blackTotal = static_cast<uint16_t>(blackTotal + black);
    redTotal = static_cast<uint16_t>(redTotal + red);
  }
  return blackTotal - redTotal;
}

namespace {

#if defined(__GNUC__) && defined(__x86_64__)
// The same total 32 points at a time, in the AVX2 instruction set, chosen at start-up where the processor
// has it: the portable loop gets 16-byte vectors only and makes the whole search about 15% slower. A point
// takes the padded row of its piece and the half of its colour. The board's 90 points are
// read as two blocks of 32 and a last block of 32 that starts at square 58 and so overlaps the second by
// 6 points, which it leaves out.
constexpr int kBlockWidth = 32;
using ByteVector = uint8_t __attribute__((vector_size(kBlockWidth)));
using SignedByteVector = int8_t __attribute__((vector_size(kBlockWidth)));
using WordVector = int16_t __attribute__((vector_size(2 * kBlockWidth)));

constexpr int kBlockCount = 3;
constexpr int kBlockStart[kBlockCount] = {0, 32, 58};
constexpr int kOverlap = 6;  // points of the last block that the second already counted

struct alignas(32) BlockMask {
  uint8_t keep[kBlockWidth];
};

constexpr BlockMask MakeLastBlockMask() {
  BlockMask mask{};
  for (int i = kOverlap; i < kBlockWidth; ++i) mask.keep[i] = 0xff;
  return mask;
}
constexpr BlockMask kLastBlockMask = MakeLastBlockMask();

[[gnu::target("avx2")]] int VectorPieceSquareBalance(const uint8_t* piece, const uint8_t* color) {
  WordVector total{};
  for (int b = 0; b < kBlockCount; ++b) {
    const int start = kBlockStart[b];
    ByteVector pieces, colors;
    std::memcpy(&pieces, piece + start, sizeof pieces);
    std::memcpy(&colors, color + start, sizeof colors);
    ByteVector black{};
    ByteVector red{};
    for (int kind = 0; kind < 7; ++kind) {
      // Squares 32 to 63 hold no palace point: no advisor or king can stand there.
      if (b == 1 && (kind == ADVISOR || kind == KING)) continue;
      const ByteVector isKind = reinterpret_cast<ByteVector>(pieces == static_cast<uint8_t>(kind));
      ByteVector blackValue, redValue;
      std::memcpy(&blackValue, &kPaddedTables.value[kind][BLACK][start], sizeof blackValue);
      std::memcpy(&redValue, &kPaddedTables.value[kind][RED][start], sizeof redValue);
      black |= isKind & blackValue;
      red |= isKind & redValue;
    }
    black &= reinterpret_cast<ByteVector>(colors == static_cast<uint8_t>(BLACK));
    red &= reinterpret_cast<ByteVector>(colors == static_cast<uint8_t>(RED));
    // At most 94 each, and only one of the two is non-zero on a point: the difference fits a signed byte.
    if (b == kBlockCount - 1) {
      ByteVector keep;
      std::memcpy(&keep, kLastBlockMask.keep, sizeof keep);
      black &= keep;
      red &= keep;
    }
    const SignedByteVector signedValue = reinterpret_cast<SignedByteVector>(black - red);
    total += __builtin_convertvector(signedValue, WordVector);
  }
  int sum = 0;
  for (int i = 0; i < kBlockWidth; ++i) sum += total[i];
  return sum;
}

#if defined(__AVX2__)
inline int PieceSquareBalance(const uint8_t* piece, const uint8_t* color) {
  return VectorPieceSquareBalance(piece, color);
}
#else
const bool kHasAvx2 = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();

inline int PieceSquareBalance(const uint8_t* piece, const uint8_t* color) {
  return kHasAvx2 ? VectorPieceSquareBalance(piece, color) : PortablePieceSquareBalance(piece, color);
}
#endif
#else
inline int PieceSquareBalance(const uint8_t* piece, const uint8_t* color) {
  return PortablePieceSquareBalance(piece, color);
}
#endif

// The material term of one colour: its pieces times their weights. The weights are set up afresh from
// the start values at every call (pawn -2, advisor -3, elephant -3, knight -4, cannon -4, rook -5) and
// rise when the other colour lacks defenders: fewer than two advisors add 4 to the rook, 2 to the knight
// and 1 to the pawn weight; fewer than two elephants add 2 to the rook, 2 to the cannon and 1 to the pawn
// weight. The start values are negative: what a piece is worth comes from the piece-square tables.
inline int MaterialOf(const int8_t (&own)[7], const int8_t (&other)[7]) {
  const int advisorsShort = other[ADVISOR] < 2;
  const int elephantsShort = other[ELEPHANT] < 2;
  const int pawnWeight = -2 + advisorsShort + elephantsShort;
  const int knightWeight = -4 + 2 * advisorsShort;
  const int cannonWeight = -4 + 2 * elephantsShort;
  const int rookWeight = -5 + 4 * advisorsShort + 2 * elephantsShort;
  return own[PAWN] * pawnWeight - 3 * (own[ADVISOR] + own[ELEPHANT]) + own[KNIGHT] * knightWeight +
         own[CANNON] * cannonWeight + own[ROOK] * rookWeight;
}

// Two neighbouring points of the board as one 16-bit value, and the value of two given bytes.
inline uint16_t PairAt(const uint8_t* bytes, int square) {
  uint16_t pair;
  std::memcpy(&pair, bytes + square, sizeof pair);
  return pair;
}

constexpr uint16_t Pair(int first, int second) {
  return std::endian::native == std::endian::little ? static_cast<uint16_t>(first | second << 8)
                                                    : static_cast<uint16_t>(first << 8 | second);
}

// A corner is undeveloped when its rook point holds a rook and its knight point a knight, both of the
// corner's owner (any rook and knight, not only the ones that started there). Each costs its owner 10.
// The result is BLACK's bonus minus RED's.
inline int DevelopmentBalance(const uint8_t* piece, const uint8_t* color) {
  constexpr uint16_t kRookKnight = Pair(ROOK, KNIGHT);
  constexpr uint16_t kKnightRook = Pair(KNIGHT, ROOK);
  constexpr uint16_t kBlackPair = Pair(BLACK, BLACK);
  constexpr uint16_t kRedPair = Pair(RED, RED);
  const int black = (PairAt(piece, 0) == kRookKnight && PairAt(color, 0) == kBlackPair) +
                    (PairAt(piece, 7) == kKnightRook && PairAt(color, 7) == kBlackPair);
  const int red = (PairAt(piece, 81) == kRookKnight && PairAt(color, 81) == kRedPair) +
                  (PairAt(piece, 88) == kKnightRook && PairAt(color, 88) == kRedPair);
  return -10 * (black - red);
}

}  // namespace

const int8_t (&kPieceSquare)[7][2][kSquareCount] = kTables.value;

int16_t CGame::Evaluate() {
  int sum = PieceSquareBalance(m_searchPiece, m_searchColor);
  if (m_searchSide == RED) sum = -sum;
  return static_cast<int16_t>(sum + EvaluateMaterial());
}

int16_t CGame::EvaluateMaterial() {
  const int side = m_searchSide;
  const int xside = m_searchXside;
  const int development = DevelopmentBalance(m_searchPiece, m_searchColor);
  const int term = (side == BLACK ? development : -development) +
                   MaterialOf(m_pieceCount[side], m_pieceCount[xside]) -
                   MaterialOf(m_pieceCount[xside], m_pieceCount[side]);
  return static_cast<int16_t>(term);
}
