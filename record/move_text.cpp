#include "record/move_text.h"

#include <cctype>

#include "record/chinese_notation.h"
#include "record/coordinate_notation.h"
#include "record/wxf_notation.h"

std::string MoveToText(const CGame& game, Move move, Notation notation) {
  switch (notation) {
    case Notation::CHINESE:
      return ChineseMoveText(game, move, false);
    case Notation::CHINESE_TRADITIONAL:
      return ChineseMoveText(game, move, true);
    case Notation::WXF:
      return WxfMoveText(game, move);
    case Notation::ICCS:
      return IccsMoveText(move);
    case Notation::COORDINATES:
      return CoordinateMoveText(move, false);
    case Notation::COORDINATES_1_10:
      return CoordinateMoveText(move, true);
  }
  return "??";
}

bool TextToMove(CGame& game, std::string_view text, Notation notation, Move* move, CRecordRefusal* why) {
  switch (notation) {
    case Notation::CHINESE:
    case Notation::CHINESE_TRADITIONAL:
      return ReadChineseMove(game, text, move, why);
    case Notation::WXF:
      return ReadWxfMove(game, text, move, why);
    case Notation::ICCS:
    case Notation::COORDINATES:
      return ReadCoordinateMove(game, text, false, move, why);
    case Notation::COORDINATES_1_10:
      return ReadCoordinateMove(game, text, true, move, why);
  }
  return false;
}

std::optional<Notation> RecogniseNotation(std::string_view text, bool ranksFrom1) {
  if (text.empty()) return std::nullopt;
  if (static_cast<unsigned char>(text[0]) >= 0x80) {
    if (LooksLikeChineseMove(text)) return Notation::CHINESE;
    return std::nullopt;
  }
  if (LooksLikeWxfMove(text)) return Notation::WXF;
  Move move;
  if (ParseCoordinates(text, ranksFrom1, &move)) {
    if (ranksFrom1) return Notation::COORDINATES_1_10;
    return text.find('-') != std::string_view::npos || std::isupper(static_cast<unsigned char>(text[0]))
               ? Notation::ICCS
               : Notation::COORDINATES;
  }
  return std::nullopt;
}

bool TextToMoveInAnyNotation(CGame& game, std::string_view text, Move* move, CRecordRefusal* why,
                             bool ranksFrom1) {
  const std::optional<Notation> notation = RecogniseNotation(text, ranksFrom1);
  if (!notation) {
    if (why) {
      *why = CRecordRefusal{};
      why->reason = CRecordRefusal::UNREADABLE_MOVE;
      why->moveText = std::string(text);
      why->color = game.m_side;
    }
    return false;
  }
  return TextToMove(game, text, *notation, move, why);
}

const char* FormatTagValue(Notation notation) {
  switch (notation) {
    case Notation::CHINESE:
    case Notation::CHINESE_TRADITIONAL:
      return "Chinese";
    case Notation::WXF:
      return "WXF";
    default:
      return "ICCS";
  }
}

std::optional<Notation> NotationOfFormatTag(std::string_view value) {
  std::string lower;
  for (char c : value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "chinese") return Notation::CHINESE;
  if (lower == "wxf") return Notation::WXF;
  if (lower == "iccs") return Notation::ICCS;
  return std::nullopt;
}
