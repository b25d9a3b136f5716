#include "engine/fen.h"

#include <cctype>
#include <cstring>
#include <sstream>

namespace {

// The piece code of a FEN letter (either case), or -1.
int PieceOfLetter(char letter) {
  switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'p':
      return PAWN;
    case 'a':
      return ADVISOR;
    case 'b':
    case 'e':
      return ELEPHANT;
    case 'n':
    case 'h':
      return KNIGHT;
    case 'c':
      return CANNON;
    case 'r':
      return ROOK;
    case 'k':
      return KING;
    default:
      return -1;
  }
}

constexpr char kLetters[] = "pabncrk";

bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

bool InPalace(int square, int color) {
  const int row = square / 9, column = square % 9;
  if (column < 3 || column > 5) return false;
  return color == BLACK ? row <= 2 : row >= 7;
}

}  // namespace

bool LoadFen(CGame& game, const std::string& fen, std::string* error) {
  std::istringstream fields(fen);
  std::string board, side;
  if (!(fields >> board)) return Refuse(error, "empty FEN");
  if (!(fields >> side)) return Refuse(error, "no side to move");

  uint8_t piece[kSquareCount], color[kSquareCount];
  std::memset(piece, EMPTY, sizeof piece);
  std::memset(color, EMPTY, sizeof color);
  int row = 0, column = 0;
  for (char ch : board) {
    if (ch == '/') {
      if (column != 9) return Refuse(error, "rank " + std::to_string(row + 1) + " does not have 9 points");
      ++row;
      column = 0;
      if (row > 9) return Refuse(error, "more than 10 ranks");
    } else if (ch >= '1' && ch <= '9') {
      column += ch - '0';
      if (column > 9) return Refuse(error, "rank " + std::to_string(row + 1) + " has more than 9 points");
    } else {
      const int kind = PieceOfLetter(ch);
      if (kind < 0) return Refuse(error, std::string("unknown piece letter '") + ch + "'");
      if (column >= 9) return Refuse(error, "rank " + std::to_string(row + 1) + " has more than 9 points");
      piece[row * 9 + column] = static_cast<uint8_t>(kind);
      color[row * 9 + column] = std::isupper(static_cast<unsigned char>(ch)) ? RED : BLACK;
      ++column;
    }
  }
  if (row != 9 || column != 9) return Refuse(error, "the board does not have 10 ranks of 9 points");

  int16_t sideToMove;
  if (side == "w" || side == "r") {
    sideToMove = RED;
  } else if (side == "b") {
    sideToMove = BLACK;
  } else {
    return Refuse(error, "side to move must be w, r or b, not '" + side + "'");
  }

  int kings[2] = {0, 0};
  for (int s = 0; s < kSquareCount; ++s) {
    if (piece[s] != KING) continue;
    ++kings[color[s]];
    if (!InPalace(s, color[s])) return Refuse(error, "a king stands outside its palace");
  }
  if (kings[RED] != 1 || kings[BLACK] != 1) return Refuse(error, "each side needs exactly one king");

  std::memcpy(game.m_piece, piece, sizeof piece);
  std::memcpy(game.m_color, color, sizeof color);
  game.m_side = sideToMove;
  game.m_xside = static_cast<int16_t>(1 - sideToMove);
  game.m_moveCount = 0;
  game.m_state = GAME_HUMAN_TURN;
  for (auto& line : game.m_bookLines) line.clear();
  return true;
}

std::string ToFen(const CGame& game) {
  std::string fen;
  for (int row = 0; row < 10; ++row) {
    int empty = 0;
    for (int column = 0; column < 9; ++column) {
      const int s = row * 9 + column;
      if (game.m_piece[s] == EMPTY) {
        ++empty;
        continue;
      }
      if (empty) fen += static_cast<char>('0' + empty);
      empty = 0;
      const char letter = kLetters[game.m_piece[s]];
      fen += game.m_color[s] == RED ? static_cast<char>(std::toupper(letter)) : letter;
    }
    if (empty) fen += static_cast<char>('0' + empty);
    if (row < 9) fen += '/';
  }
  fen += game.m_side == RED ? " w" : " b";
  fen += " - - 0 1";
  return fen;
}
