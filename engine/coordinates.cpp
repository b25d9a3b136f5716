#include "engine/coordinates.h"

#include <cctype>

namespace {

// The first rank's number in the convention.
int FirstRank(Coordinates coordinates) {
  return coordinates == Coordinates::RANKS_1_TO_10 ? 1 : 0;
}

std::string PointText(int square, Coordinates coordinates) {
  const int rank = 9 - square / 9 + FirstRank(coordinates);
  std::string text;
  text.push_back(static_cast<char>('a' + square % 9));
  if (rank >= 10) text.push_back('1');
  text.push_back(static_cast<char>('0' + rank % 10));
  return text;
}

// Reads one point from text at *at: a file letter and a rank of one or two digits.
bool ReadPoint(const std::string& text, size_t* at, Coordinates coordinates, int16_t* square) {
  if (*at >= text.size()) return false;
  const char file = static_cast<char>(std::tolower(static_cast<unsigned char>(text[*at])));
  if (file < 'a' || file > 'i') return false;
  size_t i = *at + 1;
  int rank = 0;
  int digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 2) {
    rank = rank * 10 + (text[i] - '0');
    ++digits;
    ++i;
  }
  // A rank is one digit, or "10"; "02" is not a rank.
  if (digits == 0 || (digits == 2 && rank != 10)) return false;
  rank -= FirstRank(coordinates);
  if (rank < 0 || rank > 9) return false;
  *square = static_cast<int16_t>((9 - rank) * 9 + (file - 'a'));
  *at = i;
  return true;
}

}  // namespace

const char* CoordinatesName(Coordinates coordinates) {
  return coordinates == Coordinates::RANKS_1_TO_10 ? "1-10" : "0-9";
}

Coordinates OtherCoordinates(Coordinates coordinates) {
  return coordinates == Coordinates::RANKS_1_TO_10 ? Coordinates::RANKS_0_TO_9 : Coordinates::RANKS_1_TO_10;
}

std::string MoveText(Move move, Coordinates coordinates) {
  if (move.from < 0 || move.from >= kSquareCount || move.to < 0 || move.to >= kSquareCount) return "(none)";
  return PointText(move.from, coordinates) + PointText(move.to, coordinates);
}

bool ReadMove(const std::string& text, Coordinates coordinates, Move* move) {
  size_t at = 0;
  Move read{};
  if (!ReadPoint(text, &at, coordinates, &read.from) || !ReadPoint(text, &at, coordinates, &read.to)) {
    return false;
  }
  if (at != text.size()) return false;
  *move = read;
  return true;
}
