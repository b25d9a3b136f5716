// A plain, slow move generator written from the rules of the game alone, with rows and columns instead of
// the padded board and without any of the rule tables: the fuzz targets compare the program's generators
// with it. It knows nothing of the repetition rule, so it answers only for positions whose history cannot
// close a cycle.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rules/game.h"

struct ReferenceBoard {
  const uint8_t* piece;
  const uint8_t* color;

  bool IsEmpty(int row, int column) const { return color[row * 9 + column] == EMPTY; }
};

inline bool OnBoard(int row, int column) {
  return row >= 0 && row < 10 && column >= 0 && column < 9;
}

inline bool InOwnPalace(int row, int column, int color) {
  if (column < 3 || column > 5) return false;
  return color == BLACK ? row <= 2 : row >= 7;
}

inline bool OnOwnHalf(int row, int color) {
  return color == BLACK ? row <= 4 : row >= 5;
}

// Every move of the piece on the square by the way its kind moves, own king's safety not considered.
inline void ReferencePieceMoves(const ReferenceBoard& board, int square, std::vector<Move>& moves) {
  const int kind = board.piece[square];
  const int color = board.color[square];
  const int row = square / 9, column = square % 9;
  auto add = [&](int toRow, int toColumn) {
    if (!OnBoard(toRow, toColumn)) return;
    const int to = toRow * 9 + toColumn;
    if (board.color[to] == color) return;
    moves.push_back(Move{static_cast<int16_t>(square), static_cast<int16_t>(to)});
  };
  static constexpr int kOrthogonal[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  static constexpr int kDiagonal[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  switch (kind) {
    case KING:
      for (const auto& d : kOrthogonal) {
        if (InOwnPalace(row + d[0], column + d[1], color)) add(row + d[0], column + d[1]);
      }
      break;
    case ADVISOR:
      for (const auto& d : kDiagonal) {
        if (InOwnPalace(row + d[0], column + d[1], color)) add(row + d[0], column + d[1]);
      }
      break;
    case ELEPHANT:
      for (const auto& d : kDiagonal) {
        const int toRow = row + 2 * d[0], toColumn = column + 2 * d[1];
        if (!OnBoard(toRow, toColumn) || !OnOwnHalf(toRow, color)) continue;
        if (board.IsEmpty(row + d[0], column + d[1])) add(toRow, toColumn);
      }
      break;
    case KNIGHT:
      for (const auto& d : kOrthogonal) {
        // The leg is the point next to the knight in the jump's long direction.
        if (!OnBoard(row + d[0], column + d[1]) || !board.IsEmpty(row + d[0], column + d[1])) continue;
        if (d[0] == 0) {
          add(row - 1, column + 2 * d[1]);
          add(row + 1, column + 2 * d[1]);
        } else {
          add(row + 2 * d[0], column - 1);
          add(row + 2 * d[0], column + 1);
        }
      }
      break;
    case ROOK:
    case CANNON:
      for (const auto& d : kOrthogonal) {
        bool screen = false;
        for (int r = row + d[0], c = column + d[1]; OnBoard(r, c); r += d[0], c += d[1]) {
          if (!screen) {
            if (board.IsEmpty(r, c)) {
              add(r, c);
              continue;
            }
            if (kind == ROOK) {
              add(r, c);
              break;
            }
            screen = true;
          } else if (!board.IsEmpty(r, c)) {
            add(r, c);
            break;
          }
        }
      }
      break;
    case PAWN: {
      const int forward = color == BLACK ? 1 : -1;
      add(row + forward, column);
      if (!OnOwnHalf(row, color)) {
        add(row, column - 1);
        add(row, column + 1);
      }
      break;
    }
    default:
      break;
  }
}

// Whether the king of the colour could be taken by the other side, or faces the other king on an open file.
inline bool ReferenceKingAttacked(const ReferenceBoard& board, int color) {
  int king = -1, otherKing = -1;
  for (int s = 0; s < kSquareCount; ++s) {
    if (board.piece[s] != KING) continue;
    if (board.color[s] == color) king = s;
    if (board.color[s] == 1 - color) otherKing = s;
  }
  if (king < 0) return true;
  if (otherKing >= 0 && king % 9 == otherKing % 9) {
    bool open = true;
    for (int s = std::min(king, otherKing) + 9; s < std::max(king, otherKing); s += 9) {
      if (board.color[s] != EMPTY) open = false;
    }
    if (open) return true;
  }
  std::vector<Move> replies;
  for (int s = 0; s < kSquareCount; ++s) {
    if (board.color[s] == 1 - color) ReferencePieceMoves(board, s, replies);
  }
  return std::any_of(replies.begin(), replies.end(), [&](const Move& m) { return m.to == king; });
}

// The legal moves of the side to move: a move that takes the enemy king, or one after which the mover's
// king is safe. Sorted, for comparing as sets.
inline std::vector<Move> ReferenceLegalMoves(const uint8_t* piece, const uint8_t* color, int side) {
  uint8_t afterPiece[kSquareCount], afterColor[kSquareCount];
  const ReferenceBoard board{piece, color};
  const ReferenceBoard after{afterPiece, afterColor};
  std::vector<Move> pseudo, legal;
  for (int s = 0; s < kSquareCount; ++s) {
    if (color[s] == side) ReferencePieceMoves(board, s, pseudo);
  }
  for (const Move& move : pseudo) {
    if (piece[move.to] == KING) {
      legal.push_back(move);
      continue;
    }
    std::copy(piece, piece + kSquareCount, afterPiece);
    std::copy(color, color + kSquareCount, afterColor);
    afterPiece[move.to] = afterPiece[move.from];
    afterColor[move.to] = afterColor[move.from];
    afterPiece[move.from] = EMPTY;
    afterColor[move.from] = EMPTY;
    if (!ReferenceKingAttacked(after, side)) legal.push_back(move);
  }
  std::sort(legal.begin(), legal.end(),
            [](const Move& a, const Move& b) { return a.from != b.from ? a.from < b.from : a.to < b.to; });
  return legal;
}

// Whether a piece of the other colour than c attacks the point, as the repetition rule and the king's
// safety ask it: rooks, cannons over one screen and knights with their leg point free as they move; pawns
// attack the points beside and in front of them wherever they stand; a king facing a king on an open line
// attacks it, and next to any other point counts as a pawn.
inline bool ReferenceIsAttacked(const ReferenceBoard& board, int square, int c) {
  const int enemy = 1 - c;
  const int row = square / 9, column = square % 9;
  // Directions from the point: left, right, up, down.
  static constexpr int kRays[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (int i = 0; i < 4; ++i) {
    bool screen = false;
    int step = 0;
    for (int r = row + kRays[i][0], col = column + kRays[i][1]; OnBoard(r, col);
         r += kRays[i][0], col += kRays[i][1], ++step) {
      const int t = r * 9 + col;
      if (board.color[t] == EMPTY) continue;
      if (screen) {
        if (board.color[t] == enemy && board.piece[t] == CANNON) return true;
        break;
      }
      if (board.color[t] == enemy) {
        const int kind = board.piece[t];
        if (kind == ROOK) return true;
        if (kind == KING && board.piece[square] == KING) return true;
        // A pawn (or a king beside a point that is no king) behind the point does not reach it: RED pawns
        // go up, so one above a point stands behind it; BLACK pawns go down.
        const bool behind = (enemy == RED && i == 2) || (enemy == BLACK && i == 3);
        if ((kind == PAWN || kind == KING) && step == 0 && !behind) return true;
      }
      screen = true;
    }
  }
  static constexpr int kJumps[8][2] = {{-2, -1}, {-2, 1}, {2, -1}, {2, 1},
                                       {-1, -2}, {1, -2}, {-1, 2}, {1, 2}};
  for (const auto& jump : kJumps) {
    const int r = row + jump[0], col = column + jump[1];
    if (!OnBoard(r, col)) continue;
    const int t = r * 9 + col;
    if (board.color[t] != enemy || board.piece[t] != KNIGHT) continue;
    // The knight's leg, seen from the point, is its diagonal neighbour towards the knight.
    const int legRow = row + (jump[0] > 0 ? 1 : -1), legColumn = column + (jump[1] > 0 ? 1 : -1);
    if (board.IsEmpty(legRow, legColumn)) return true;
  }
  return false;
}
