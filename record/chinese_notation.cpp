#include "record/chinese_notation.h"

#include "record/relative_move.h"
#include "record/text_encoding.h"

namespace {

// Piece names per kind (PAWN to KING): Simplified, then Traditional; RED, then BLACK.
const char* const kPieceNames[2][2][7] = {
    {{"兵", "仕", "相", "马", "炮", "车", "帅"}, {"卒", "士", "象", "马", "炮", "车", "将"}},
    {{"兵", "仕", "相", "傌", "炮", "俥", "帥"}, {"卒", "士", "象", "馬", "砲", "車", "將"}},
};
const char* const kChineseNumerals[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const kFullWidthDigits[10] = {"", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// The kind a piece character names, or -1.
int KindOfCharacter(char32_t c) {
  switch (c) {
    case U'兵':
    case U'卒':
      return PAWN;
    case U'仕':
    case U'士':
      return ADVISOR;
    case U'相':
    case U'象':
      return ELEPHANT;
    case U'马':
    case U'馬':
    case U'傌':
      return KNIGHT;
    case U'炮':
    case U'砲':
    case U'包':
      return CANNON;
    case U'车':
    case U'車':
    case U'俥':
      return ROOK;
    case U'帅':
    case U'帥':
    case U'将':
    case U'將':
      return KING;
    default:
      return -1;
  }
}

// The value 1-9 of a number written as a Chinese numeral, a full-width or an ASCII digit, or 0.
int NumberOfCharacter(char32_t c) {
  static constexpr char32_t kNumerals[] = U"一二三四五六七八九";
  for (int i = 0; i < 9; ++i) {
    if (c == kNumerals[i]) return i + 1;
  }
  if (c >= U'１' && c <= U'９') return static_cast<int>(c - U'１') + 1;
  if (c >= U'1' && c <= U'9') return static_cast<int>(c - U'1') + 1;
  return 0;
}

char DirectionOfCharacter(char32_t c) {
  switch (c) {
    case U'进':
    case U'進':
      return '+';
    case U'退':
      return '-';
    case U'平':
      return '.';
    default:
      return 0;
  }
}

// 前 后 中 as places; 0 when the character is none of them.
CMoveTelling::Place PlaceOfCharacter(char32_t c) {
  switch (c) {
    case U'前':
      return CMoveTelling::FRONT;
    case U'后':
    case U'後':
      return CMoveTelling::REAR;
    case U'中':
      return CMoveTelling::MIDDLE;
    default:
      return CMoveTelling::ANY;
  }
}

// The characters of a move: four, or five when a place, the piece and its file are all written (前兵七平六);
// spaces left out (the ideographic space among them).
struct CMoveCharacters {
  char32_t c[5];
  int count = 0;
  char32_t operator[](int i) const { return c[i]; }
};

CMoveCharacters CharactersOf(std::string_view text) {
  CMoveCharacters characters;
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCodePoint(text, pos);
    if (c == U' ' || c == U'\t' || c == U'\u3000') continue;
    if (characters.count == 5) {
      characters.count = 0;  // too long to be a move
      return characters;
    }
    characters.c[characters.count++] = c;
  }
  return characters;
}

// The place a first character names: 前 中 后, or 一 … 五 from the front (*ordinal).
CMoveTelling::Place LeadingPlace(char32_t c, int* ordinal) {
  const CMoveTelling::Place place = PlaceOfCharacter(c);
  if (place != CMoveTelling::ANY) return place;
  static constexpr char32_t kOrdinals[] = U"一二三四五";
  for (int i = 0; i < 5; ++i) {
    if (c == kOrdinals[i]) {
      *ordinal = i + 1;
      return CMoveTelling::ORDINAL;
    }
  }
  return CMoveTelling::ANY;
}

// Reads the characters of a Chinese move into a telling; false when they are not one.
bool ParseTelling(const CMoveCharacters& c, CMoveTelling* telling) {
  if (c.count != 4 && c.count != 5) return false;
  CMoveTelling t;
  const int firstKind = KindOfCharacter(c[0]);
  if (c.count == 5) {
    // 前兵七平六: the place, the piece and its file.
    t.place = LeadingPlace(c[0], &t.ordinal);
    t.kind = KindOfCharacter(c[1]);
    t.file = NumberOfCharacter(c[2]);
    if (t.place == CMoveTelling::ANY || t.kind < 0 || t.file == 0) return false;
  } else if (firstKind >= 0) {
    // 炮二平五, or 炮前平五.
    t.kind = firstKind;
    t.place = PlaceOfCharacter(c[1]);
    if (t.place == CMoveTelling::ANY) {
      t.file = NumberOfCharacter(c[1]);
      if (t.file == 0) return false;
    }
  } else {
    // 前炮平五, 中兵进一, 二兵平四, or 前七平六 (a pawn of that file).
    t.place = LeadingPlace(c[0], &t.ordinal);
    if (t.place == CMoveTelling::ANY) return false;
    t.kind = KindOfCharacter(c[1]);
    if (t.place == CMoveTelling::ORDINAL) {
      if (t.kind != PAWN) return false;
    } else if (t.kind < 0) {
      t.kind = EMPTY;
      t.file = NumberOfCharacter(c[1]);
      if (t.file == 0) return false;
    }
  }
  const int last = c.count - 1;
  t.direction = DirectionOfCharacter(c[last - 1]);
  t.number = NumberOfCharacter(c[last]);
  if (t.direction == 0 || t.number == 0) return false;
  *telling = t;
  return true;
}

}  // namespace

std::string ChineseMoveText(const CGame& game, Move move, bool traditional) {
  const CMoveDescription d = DescribeMove(game, move);
  if (d.kind > KING) return "??";
  const int script = traditional ? 1 : 0;
  const int side = d.color == RED ? 0 : 1;
  const char* const* numbers = d.color == RED ? kChineseNumerals : kFullWidthDigits;
  const char* piece = kPieceNames[script][side][d.kind];
  const char* front = "前";
  const char* rear = traditional ? "後" : "后";
  std::string text;
  if (d.tandemCount < 2) {
    text = std::string(piece) + numbers[d.file];
  } else if (d.severalFiles) {
    // Pawns on two files: the place and the file, without the piece.
    text = d.tandemIndex == 0 ? front : d.tandemIndex == d.tandemCount - 1 ? rear : "中";
    text += numbers[d.file];
  } else if (d.tandemCount <= 3) {
    text = d.tandemIndex == 0 ? front : d.tandemIndex == d.tandemCount - 1 ? rear : "中";
    text += piece;
  } else {
    text = std::string(kChineseNumerals[d.tandemIndex + 1]) + piece;
  }
  text += d.direction == '+' ? (traditional ? "進" : "进") : d.direction == '-' ? "退" : "平";
  text += numbers[d.number];
  return text;
}

bool ReadChineseMove(CGame& game, std::string_view text, Move* move, CRecordRefusal* why) {
  if (why) {
    *why = CRecordRefusal{};
    why->moveText = std::string(text);
    why->color = game.m_side;
  }
  CMoveTelling telling;
  if (!ParseTelling(CharactersOf(text), &telling)) {
    if (why) {
      why->reason = CRecordRefusal::UNREADABLE_MOVE;
      why->detail.clear();
    }
    return false;
  }
  return ResolveTelling(game, telling, move, why);
}

bool LooksLikeChineseMove(std::string_view text) {
  CMoveTelling telling;
  return ParseTelling(CharactersOf(text), &telling);
}
