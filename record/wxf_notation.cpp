#include "record/wxf_notation.h"

#include <cctype>

#include "record/relative_move.h"

namespace {

// The kind of a WXF piece letter (either case), or -1.
int KindOfLetter(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'P':
      return PAWN;
    case 'A':
      return ADVISOR;
    case 'E':
    case 'B':
      return ELEPHANT;
    case 'H':
    case 'N':
      return KNIGHT;
    case 'C':
      return CANNON;
    case 'R':
      return ROOK;
    case 'K':
      return KING;
    default:
      return -1;
  }
}

int Digit(char c) {
  return c >= '1' && c <= '9' ? c - '0' : 0;
}

bool ParseTelling(std::string_view text, CMoveTelling* telling) {
  if (text.size() != 4) return false;
  CMoveTelling t;
  const char first = text[0], second = text[1];
  const int kind = KindOfLetter(first);
  if (kind >= 0) {
    t.kind = kind;
    if (second == '+' || second == '-') {
      t.place = second == '+' ? CMoveTelling::WXF_PLUS : CMoveTelling::WXF_MINUS;
    } else {
      t.file = Digit(second);
      if (t.file == 0) return false;
      t.fileMeansMiddle = kind == PAWN;
    }
  } else if ((first == '+' || first == '-') && second == first) {
    // ++ and --: the foremost and the rearmost of four or five pawns.
    t.kind = PAWN;
    t.place = first == '+' ? CMoveTelling::FRONT : CMoveTelling::REAR;
  } else if (Digit(first)) {
    // Pawns on two files: the file, then + - or the file again for the middle one.
    t.kind = PAWN;
    t.file = Digit(first);
    if (second == '+' || second == '-') {
      t.place = second == '+' ? CMoveTelling::WXF_PLUS : CMoveTelling::WXF_MINUS;
    } else if (Digit(second) == t.file) {
      t.place = CMoveTelling::MIDDLE;
    } else {
      return false;
    }
  } else {
    return false;
  }
  switch (text[2]) {
    case '+':
    case '-':
      t.direction = text[2];
      break;
    case '.':
    case '=':
      t.direction = '.';
      break;
    default:
      return false;
  }
  t.number = Digit(text[3]);
  if (t.number == 0) return false;
  *telling = t;
  return true;
}

}  // namespace

std::string WxfMoveText(const CGame& game, Move move) {
  const CMoveDescription d = DescribeMove(game, move);
  if (d.kind > KING) return "??";
  static constexpr char kLetters[] = "PAEHCRK";
  const char letter = kLetters[d.kind];
  const char file = static_cast<char>('0' + d.file);
  const int index = d.tandemIndex, count = d.tandemCount;
  char head[2];
  if (count < 2) {
    head[0] = letter, head[1] = file;
  } else if (d.severalFiles) {
    head[0] = file, head[1] = index == 0 ? '+' : index == count - 1 ? '-' : file;
  } else if (count <= 3) {
    head[0] = letter, head[1] = index == 0 ? '+' : index == count - 1 ? '-' : file;
  } else if (index == 0 || index == count - 1) {
    head[0] = head[1] = index == 0 ? '+' : '-';
  } else {
    head[0] = letter, head[1] = index == 1 ? '+' : index == count - 2 ? '-' : file;
  }
  std::string text(head, 2);
  text += d.direction;
  text += static_cast<char>('0' + d.number);
  return text;
}

bool ReadWxfMove(CGame& game, std::string_view text, Move* move, CRecordRefusal* why) {
  if (why) {
    why->moveText = std::string(text);
    why->color = game.m_side;
  }
  CMoveTelling telling;
  if (!ParseTelling(text, &telling)) {
    if (why) {
      why->reason = CRecordRefusal::UNREADABLE_MOVE;
      why->detail.clear();
    }
    return false;
  }
  return ResolveTelling(game, telling, move, why);
}

bool LooksLikeWxfMove(std::string_view text) {
  CMoveTelling telling;
  return ParseTelling(text, &telling);
}
