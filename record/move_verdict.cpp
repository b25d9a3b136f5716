#include "record/move_verdict.h"

#include "rules/board_checks.h"
#include "rules/notation.h"

bool RefuseByVerdict(const CGame& game, Move move, BoardMoveVerdict verdict, CRecordRefusal* why) {
  if (!why) return false;
  why->detail.clear();
  switch (verdict) {
    case BoardMoveVerdict::NOT_OWN_PIECE:
      why->reason = CRecordRefusal::NO_SUCH_PIECE;
      why->detail =
          std::string("no ") + ColorName(game.m_side) + " piece that can move on " + SquareName(move.from);
      break;
    case BoardMoveVerdict::CANNOT_MOVE_SO:
      why->reason = CRecordRefusal::CANNOT_MOVE_SO;
      break;
    case BoardMoveVerdict::KING_LEFT_ATTACKED:
      why->reason = CRecordRefusal::KING_LEFT_ATTACKED;
      break;
    case BoardMoveVerdict::GAME_ENDED:
      why->reason = CRecordRefusal::GAME_ENDED;
      break;
    case BoardMoveVerdict::GAME_TOO_LONG:
      why->reason = CRecordRefusal::GAME_TOO_LONG;
      break;
    case BoardMoveVerdict::LEGAL:
      break;
  }
  return false;
}
