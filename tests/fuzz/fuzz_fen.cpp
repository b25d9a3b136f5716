// Fuzzes LoadFen: a refused FEN leaves the game exactly as it was; an accepted one gives a sound board
// whose ToFen reads back to the same board, and the rules can be asked about it.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rules/notation.h"
#include "search/static_evaluation.h"
#include "tests/fuzz/fuzz_common.h"
#include "tests/fuzz/reference_evaluation.h"
#include "tests/fuzz/reference_moves.h"
#include "tests/moves_by_piece.h"

namespace {

CGame& PlayedGame() {
  static CGame* game = [] {
    const char kBook[] = "H2E2 H9G7 E2E6 D9E8\n";
    UseBookText("fen", reinterpret_cast<const uint8_t*>(kBook), sizeof kBook - 1);
    auto* played = new CGame;
    PlayOpening(*played);
    return played;
  }();
  return *game;
}

// What a position of a real game looks like: no side has more pieces of a kind than it starts with, and
// advisors, elephants and pawns stand only where they can ever go.
bool PositionCanArise(const CGame& game) {
  static constexpr int kStartCount[7] = {5, 2, 2, 2, 2, 2, 1};
  int count[2][8] = {};
  for (int s = 0; s < kSquareCount; ++s) {
    const int piece = game.m_piece[s];
    if (piece == EMPTY) continue;
    const int color = game.m_color[s];
    ++count[color][piece];
    // Seen from BLACK's side of the board.
    const int own = color == BLACK ? s : 89 - s;
    const int row = own / 9, column = own % 9;
    switch (piece) {
      case ADVISOR:
        if (own != 3 && own != 5 && own != 13 && own != 21 && own != 23) return false;
        break;
      case ELEPHANT:
        if (own != 2 && own != 6 && own != 18 && own != 22 && own != 26 && own != 38 && own != 42)
          return false;
        break;
      case PAWN:
        if (row < 3 || (row < 5 && column % 2 != 0)) return false;
        break;
      default:
        break;
    }
  }
  for (int color : {BLACK, RED}) {
    for (int kind = 0; kind < 7; ++kind) {
      if (count[color][kind] > kStartCount[kind]) return false;
    }
  }
  return true;
}

// The list of the current ply, sorted like the reference's lists.
std::vector<Move> ListedMoves(const CGame& game) {
  std::vector<Move> moves;
  for (int i = game.m_genBegin[game.m_ply]; i < game.m_genEnd[game.m_ply]; ++i) {
    moves.push_back(Move{game.m_moveList[i].from, game.m_moveList[i].to});
  }
  std::sort(moves.begin(), moves.end(),
            [](const Move& a, const Move& b) { return a.from != b.from ? a.from < b.from : a.to < b.to; });
  return moves;
}

// The attack tests, the evaluation and both generators of the search board's current ply against the
// reference: the same moves, captures exactly the moves onto enemy pieces, pieces in square order, the
// ordering score of each move. With kingSafeBeforeLastMove, the side to move's king was not attacked
// before the newest move, and the captures are generated with that knowledge too. Returns the legal moves.
std::vector<Move> CheckGenerators(CGame& game, bool kingSafeBeforeLastMove) {
  const ReferenceBoard board{game.m_searchPiece, game.m_searchColor};
  for (int square = 0; square < kSquareCount; ++square) {
    for (int16_t color : {BLACK, RED}) {
      FUZZ_CHECK(game.IsAttacked(static_cast<int16_t>(square), color) ==
                 ReferenceIsAttacked(board, square, color));
    }
  }
  for (int16_t color : {BLACK, RED}) {
    FUZZ_CHECK(game.IsKingAttacked(color) == ReferenceKingAttacked(board, color));
  }
  // The piece counts follow the board through make and take back, and the evaluation reads them.
  int8_t counts[2][7] = {};
  for (int square = 0; square < kSquareCount; ++square) {
    if (game.m_searchColor[square] != EMPTY) ++counts[game.m_searchColor[square]][game.m_searchPiece[square]];
  }
  FUZZ_CHECK(std::memcmp(counts, game.m_pieceCount, sizeof counts) == 0);
  // So do the colour sets that the generators read.
  for (int square = 0; square < kSquareCount; ++square) {
    for (int color : {BLACK, RED}) {
      const bool inSet = (game.m_colorBits[color][square / 64] >> (square % 64)) & 1;
      FUZZ_CHECK(inSet == (game.m_searchColor[square] == color));
    }
  }
  FUZZ_CHECK(game.Evaluate() == ReferenceEvaluate(game.m_searchPiece, game.m_searchColor, game.m_searchSide));
  // The score after each move that takes no king and touches no corner point, found before it is made.
  for (const Move& move : ReferenceLegalMoves(game.m_searchPiece, game.m_searchColor, game.m_searchSide)) {
    if (game.m_searchPiece[move.to] == KING || TouchesDevelopmentPoint(move.from, move.to)) {
      continue;
    }
    const int16_t before = StaticEvaluationAfter(game, move.from, move.to);
    const KeptTerms after = TermsAfter(game, move.from, move.to);
    game.MakeMove(move);
    FUZZ_CHECK(before == ReferenceEvaluate(game.m_searchPiece, game.m_searchColor, game.m_searchSide));
    FUZZ_CHECK(after.pieceSquare == game.m_pieceSquareBalance && after.material == game.m_materialBalance);
    game.UnmakeMove();
  }
  const std::vector<Move> expected =
      ReferenceLegalMoves(game.m_searchPiece, game.m_searchColor, game.m_searchSide);
  const int ply = game.m_ply;
  FUZZ_CHECK(game.GenerateMoves() == !expected.empty());
  FUZZ_CHECK(ListedMoves(game) == expected);
  for (int i = game.m_genBegin[ply]; i < game.m_genEnd[ply]; ++i) {
    const MoveEntry& entry = game.m_moveList[i];
    if (i > game.m_genBegin[ply]) FUZZ_CHECK(game.m_moveList[i - 1].from <= entry.from);
    const int victim = game.m_searchPiece[entry.to];
    const int score = victim == EMPTY ? 0 : 100 * (victim + 1) - game.m_searchPiece[entry.from];
    FUZZ_CHECK(entry.score == score);
  }
  FUZZ_CHECK(game.m_genBegin[ply + 1] == game.m_genEnd[ply] && game.m_genEnd[ply + 1] == game.m_genEnd[ply]);
  // Piece by piece, the same moves in the same order, each piece's moves at once, with a capture search
  // of each move writing the lists above in between.
  const std::vector<MoveEntry> full(game.m_moveList + game.m_genBegin[ply],
                                    game.m_moveList + game.m_genEnd[ply]);
  bool byPieceOk = false;
  FUZZ_CHECK(SameEntries(MovesByPiece(game, &byPieceOk), full) && byPieceOk);
  std::vector<Move> captures;
  for (const Move& move : expected) {
    if (game.m_searchColor[move.to] != EMPTY) captures.push_back(move);
  }
  FUZZ_CHECK(game.GenerateCaptures() == !captures.empty());
  FUZZ_CHECK(ListedMoves(game) == captures);
  if (kingSafeBeforeLastMove) {
    const std::vector<MoveEntry> judgedOnTheBoard(game.m_moveList + game.m_genBegin[ply],
                                                  game.m_moveList + game.m_genEnd[ply]);
    game.GenerateCaptures(true);
    FUZZ_CHECK(SameEntries(
        std::vector<MoveEntry>(game.m_moveList + game.m_genBegin[ply], game.m_moveList + game.m_genEnd[ply]),
        judgedOnTheBoard));
  }
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string fen(reinterpret_cast<const char*>(data), size);
  static CGame* game = new CGame;
  *game = PlayedGame();
  const GameSnapshot before(*game);

  std::string error;
  if (!LoadFen(*game, fen, &error)) {
    FUZZ_CHECK(GameSnapshot(*game) == before);
    FUZZ_CHECK(!error.empty());
    return 0;
  }

  FUZZ_CHECK(GameIsSound(*game));
  FUZZ_CHECK(PositionCanArise(*game));
  game->LoadSearchBoard();
  FUZZ_CHECK(!game->IsKingAttacked(game->m_xside));
  FUZZ_CHECK(game->m_moveCount == 0 && game->m_state == GAME_HUMAN_TURN);
  for (const std::string& line : game->m_bookLines) FUZZ_CHECK(line.empty());

  // ToFen reads back to the same board and side, and writes itself again.
  const std::string written = ToFen(*game);
  static CGame* reread = new CGame;
  FUZZ_CHECK(LoadFen(*reread, written, &error));
  FUZZ_CHECK(std::memcmp(reread->m_piece, game->m_piece, sizeof game->m_piece) == 0);
  FUZZ_CHECK(std::memcmp(reread->m_color, game->m_color, sizeof game->m_color) == 0);
  FUZZ_CHECK(reread->m_side == game->m_side);
  FUZZ_CHECK(ToFen(*reread) == written);

  // The generators agree with the reference in the position and one move into it (a few of the moves,
  // picked by the input), and leave the search board as they found it.
  const GameSnapshot loaded(*game);
  game->LoadSearchBoard();
  game->ResetPly();
  const std::vector<Move> rootMoves = CheckGenerators(*game, false);
  for (size_t k = 0; k < 3 && !rootMoves.empty(); ++k) {
    const Move move = rootMoves[(data[k % size] + 7 * k) % rootMoves.size()];
    // The position is one in which the side not to move is not in check.
    game->MakeMove(move);
    CheckGenerators(*game, true);
    game->UnmakeMove();
    // The evaluation's kept terms are back as they were.
    FUZZ_CHECK(game->Evaluate() ==
               ReferenceEvaluate(game->m_searchPiece, game->m_searchColor, game->m_searchSide));
  }
  FUZZ_CHECK(std::memcmp(game->m_searchPiece, game->m_piece, sizeof game->m_piece) == 0);
  FUZZ_CHECK(std::memcmp(game->m_searchColor, game->m_color, sizeof game->m_color) == 0);
  FUZZ_CHECK(game->m_ply == 0);

  // The legal moves of the position: generating them leaves the real game alone, every move is a move
  // between squares, and Perft(1) counts exactly those.
  game->LoadSearchBoard();
  game->ResetPly();
  game->GenerateMoves();
  const int legal = game->m_genEnd[0] - game->m_genBegin[0];
  FUZZ_CHECK(legal >= 0);
  for (int i = game->m_genBegin[0]; i < game->m_genEnd[0]; ++i) {
    const MoveEntry& move = game->m_moveList[i];
    FUZZ_CHECK(IsSquareValue(move.from) && IsSquareValue(move.to));
    FUZZ_CHECK(game->m_piece[move.from] != EMPTY && game->m_color[move.from] == game->m_side);
    FUZZ_CHECK(game->m_color[move.to] != game->m_side);
  }
  game->LoadSearchBoard();
  FUZZ_CHECK(game->Perft(1) == static_cast<uint64_t>(legal));
  FUZZ_CHECK(std::memcmp(game->m_searchPiece, game->m_piece, sizeof game->m_piece) == 0);
  FUZZ_CHECK(std::memcmp(game->m_searchColor, game->m_color, sizeof game->m_color) == 0);
  FUZZ_CHECK((game->HasLegalMove() != 0) == (legal > 0));
  FUZZ_CHECK(GameSnapshot(*game) == loaded);
  return 0;
}
