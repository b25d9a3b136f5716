#include "record/record_refusal.h"

#include "rules/board_checks.h"
#include "rules/game.h"

std::string CRecordRefusal::ReasonText() const {
  std::string text;
  switch (reason) {
    case UNREADABLE_MOVE:
      text = "this is no move in Chinese, WXF, ICCS or coordinate notation";
      break;
    case NO_SUCH_PIECE:
      text = "there is no such piece";
      break;
    case NOT_TANDEM:
      text = "no file holds more than one such piece, so none is a front or rear piece";
      break;
    case AMBIGUOUS:
      text = "more than one piece fits the text and could make the move";
      break;
    case CANNOT_MOVE_SO:
      text = "the piece cannot move so";
      break;
    case KING_LEFT_ATTACKED:
      text = "the move leaves the mover's king attacked";
      break;
    case GAME_ENDED:
      text = "a king has been taken: no move can follow";
      break;
    case GAME_TOO_LONG:
      text = "the game is longer than the longest game the program plays";
      break;
    case BAD_FEN:
      text = "the start position is not playable";
      break;
    case BAD_PGN:
      text = "the PGN text is damaged";
      break;
    case NO_GAME:
      text = "the text holds no game";
      break;
    case BAD_ENCODING:
      text = "the bytes are not text in UTF-8, GB18030 or UTF-16";
      break;
    case REASON_COUNT:
      break;
  }
  if (!detail.empty()) text += ": " + detail;
  return text;
}

std::string CRecordRefusal::Text() const {
  std::string where;
  if (game > 0) where = "game " + std::to_string(game);
  if (moveNumber > 0) {
    if (!where.empty()) where += ", ";
    where += "move " + std::to_string(moveNumber);
    if (color == RED || color == BLACK) where += std::string(" (") + ColorName(color) + ")";
  }
  if (!moveText.empty()) {
    if (!where.empty()) where += " ";
    where += moveText;
  }
  return where.empty() ? ReasonText() : where + ": " + ReasonText();
}
