#include "record/coordinate_notation.h"

#include <cctype>

#include "record/board_legality.h"
#include "record/move_verdict.h"

namespace {

// One point: a file letter and a rank of one or two digits; advances pos past it. -1 when none.
int ReadPoint(std::string_view text, size_t& pos, bool ranksFrom1) {
  if (pos >= text.size()) return -1;
  const char file = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos])));
  if (file < 'a' || file > 'i') return -1;
  size_t end = pos + 1;
  int rank = 0, digits = 0;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])) && digits < 2) {
    rank = 10 * rank + (text[end] - '0');
    ++end;
    ++digits;
  }
  if (digits == 0) return -1;
  if (ranksFrom1) --rank;
  if (rank < 0 || rank > 9) return -1;
  pos = end;
  return 9 * (9 - rank) + (file - 'a');
}

}  // namespace

std::string IccsMoveText(Move move) {
  std::string text = CoordinateMoveText(move);
  if (text.size() != 4) return text;
  std::string iccs;
  iccs += static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  iccs += text[1];
  iccs += '-';
  iccs += static_cast<char>(std::toupper(static_cast<unsigned char>(text[2])));
  iccs += text[3];
  return iccs;
}

std::string CoordinateMoveText(Move move, bool ranksFrom1) {
  if (move.from < 0 || move.from >= kSquareCount || move.to < 0 || move.to >= kSquareCount) return "(none)";
  std::string text;
  for (const int square : {move.from, move.to}) {
    text += static_cast<char>('a' + square % 9);
    text += std::to_string(9 - square / 9 + (ranksFrom1 ? 1 : 0));
  }
  return text;
}

bool ParseCoordinates(std::string_view text, bool ranksFrom1, Move* move) {
  size_t pos = 0;
  const int from = ReadPoint(text, pos, ranksFrom1);
  if (from < 0) return false;
  if (pos < text.size() && text[pos] == '-') ++pos;
  const int to = ReadPoint(text, pos, ranksFrom1);
  if (to < 0 || pos != text.size()) return false;
  *move = Move{static_cast<int16_t>(from), static_cast<int16_t>(to)};
  return true;
}

bool ReadCoordinateMove(CGame& game, std::string_view text, bool ranksFrom1, Move* move,
                        CRecordRefusal* why) {
  if (why) {
    *why = CRecordRefusal{};
    why->moveText = std::string(text);
    why->color = game.m_side;
  }
  Move parsed;
  if (!ParseCoordinates(text, ranksFrom1, &parsed)) {
    if (why) {
      why->reason = CRecordRefusal::UNREADABLE_MOVE;
      why->detail.clear();
    }
    return false;
  }
  const BoardMoveVerdict verdict = JudgeMoveOnBoard(game, parsed);
  if (verdict != BoardMoveVerdict::LEGAL) return RefuseByVerdict(game, parsed, verdict, why);
  *move = parsed;
  return true;
}
