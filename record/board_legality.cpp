#include "record/board_legality.h"

#include <cstdlib>
#include <cstring>

#include "rules/board_checks.h"
#include "rules/tables.h"

namespace {

int Sign(int value) {
  return (value > 0) - (value < 0);
}

// The number of pieces strictly between two points of one rank or file.
int PiecesBetween(const CGame& game, int from, int to) {
  const int rowStep = Sign(to / 9 - from / 9), columnStep = Sign(to % 9 - from % 9);
  const int step = 9 * rowStep + columnStep;
  int count = 0;
  for (int s = from + step; s != to; s += step) count += game.m_piece[s] != EMPTY;
  return count;
}

// Whether the piece on from may step to to by the way its kind moves, the points between included, as
// the move generator has it. The destination's point mask (palace, own half, pawn points) is read first.
bool MovesSo(const CGame& game, int from, int to) {
  const int kind = game.m_piece[from];
  const int color = game.m_color[from];
  const int mask = color == BLACK ? kLegalMask[to] : kLegalMask[89 - to];
  if (!(mask & kPieceMask[kind])) return false;
  const int rows = to / 9 - from / 9, columns = to % 9 - from % 9;
  const int absRows = std::abs(rows), absColumns = std::abs(columns);
  switch (kind) {
    case ROOK:
      return (rows == 0 || columns == 0) && PiecesBetween(game, from, to) == 0;
    case CANNON: {
      if (rows != 0 && columns != 0) return false;
      const int screens = PiecesBetween(game, from, to);
      return game.m_piece[to] == EMPTY ? screens == 0 : screens == 1;
    }
    case KNIGHT: {
      if (!((absRows == 2 && absColumns == 1) || (absRows == 1 && absColumns == 2))) return false;
      const int leg = absRows == 2 ? from + 9 * Sign(rows) : from + Sign(columns);
      return game.m_piece[leg] == EMPTY;
    }
    case ELEPHANT:
      return absRows == 2 && absColumns == 2 && game.m_piece[(from + to) / 2] == EMPTY;
    case ADVISOR:
      return absRows == 1 && absColumns == 1;
    case KING:
      return absRows + absColumns == 1;
    case PAWN: {
      const int forward = color == RED ? -1 : 1;
      return (rows == forward && columns == 0) || (rows == 0 && absColumns == 1);
    }
    default:
      return false;
  }
}

}  // namespace

BoardMoveVerdict JudgeMoveOnBoard(CGame& game, Move move) {
  if (!BothKingsStand(game.m_piece, game.m_color)) return BoardMoveVerdict::GAME_ENDED;
  if (game.m_moveCount >= kMaxGameMoves) return BoardMoveVerdict::GAME_TOO_LONG;
  const int from = move.from, to = move.to;
  if (from < 0 || from >= kSquareCount || to < 0 || to >= kSquareCount || from == to)
    return BoardMoveVerdict::NOT_OWN_PIECE;
  if (game.m_color[from] != game.m_side || game.m_color[to] == game.m_side)
    return BoardMoveVerdict::NOT_OWN_PIECE;
  if (!MovesSo(game, from, to)) return BoardMoveVerdict::CANNOT_MOVE_SO;
  if (game.m_piece[to] == KING) return BoardMoveVerdict::LEGAL;
  // The attack test reads only the search board's two arrays.
  std::memcpy(game.m_searchPiece, game.m_piece, sizeof game.m_piece);
  std::memcpy(game.m_searchColor, game.m_color, sizeof game.m_color);
  const int16_t side = game.m_side;
  const bool exposed = game.AskWithPieceMoved(from, to, [&] { return game.IsKingAttacked(side); });
  return exposed ? BoardMoveVerdict::KING_LEFT_ATTACKED : BoardMoveVerdict::LEGAL;
}
