// The legality of one move on the board of a real game, without generating the side's other moves: the
// fast test that reading a game record runs on every move.
#pragma once

#include "rules/game.h"

enum class BoardMoveVerdict {
  LEGAL,
  NOT_OWN_PIECE,       // the from-point holds no piece of the side to move, or the to-point holds one
  CANNOT_MOVE_SO,      // not the piece's way of moving, or blocked
  KING_LEFT_ATTACKED,  // the move leaves the mover's king attacked, the kings facing included
  GAME_ENDED,          // a king has been taken
  GAME_TOO_LONG,       // the game has reached its longest length
};

// Judges a move of the side to move in the game's real position as GenerateMoves without the repetition
// rule does: a move onto the enemy king is always legal, any other must leave the mover's king safe. Uses
// the search board as its scratch board; the real game is not changed.
BoardMoveVerdict JudgeMoveOnBoard(CGame& game, Move move);
