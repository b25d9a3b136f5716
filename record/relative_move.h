// What the Chinese and WXF notations share: a move told from the mover's side of the board, as the piece
// (by its file, counted 1-9 from the mover's right, or by its place among pieces of its kind on one file),
// the direction (forward, back, sideways) and a number (a file or a distance). Both notations write this
// description in their own signs and read their signs into it.
#pragma once

#include "record/record_refusal.h"
#include "rules/game.h"

// How a move is told, as a writer needs it.
struct CMoveDescription {
  int kind = EMPTY;
  int color = RED;
  int file = 0;               // the file the piece stands on, 1-9 from the mover's right
  int tandemIndex = 0;        // the piece's place among its kind on its file, 0 the front (nearest the enemy)
  int tandemCount = 1;        // how many pieces of its kind and colour stand on its file
  bool severalFiles = false;  // pawns: another file also holds more than one pawn of the colour
  char direction = '.';       // '+' forward, '-' back, '.' sideways
  int number = 0;  // the file reached (sideways, or any move of a diagonal mover), else the distance
};

// Describes a move of the piece on move.from in the game's real position. Advisors and elephants on one
// file are told by the file: their direction tells them apart.
CMoveDescription DescribeMove(const CGame& game, Move move);

// Whether the kind moves along ranks and files (rook, cannon, king, pawn), so that the number of a move
// along its file is a distance.
inline bool MovesStraight(int kind) {
  return kind == ROOK || kind == CANNON || kind == KING || kind == PAWN;
}

// How a text tells a move, as a reader finds it. The reader of each notation fills what its text says.
struct CMoveTelling {
  enum Place : uint8_t {
    ANY,        // only the file is named (or nothing but the kind)
    FRONT,      // the front piece: 前, WXF ++ (or + of two or three)
    REAR,       // the rear piece: 后/後, WXF -- (or - of two or three)
    MIDDLE,     // 中, WXF the file digit of three or five pawns
    ORDINAL,    // 一 … 五 from the front
    WXF_PLUS,   // WXF +: the front of two or three, the second of four or five
    WXF_MINUS,  // WXF -: the rear of two or three, the second last of four or five
  };
  int kind = EMPTY;  // EMPTY when the text names no kind (then it is a pawn)
  int file = 0;      // 1-9, 0 when not named
  Place place = ANY;
  int ordinal = 0;  // ORDINAL: 1 the front piece
  // WXF: a pawn's file digit among three or five pawns on that file means the middle one.
  bool fileMeansMiddle = false;
  // WXF: the telling holds only when another file also holds several pawns of the side (the middle pawn
  // 33.4, which fairy-stockfish's form reads otherwise).
  bool needsSeveralFiles = false;
  char direction = '.';
  int number = 0;
};

// Finds the one legal move of the side to move that the telling names. Refused: false and the reason in
// *why (the caller adds the text).
bool ResolveTelling(CGame& game, const CMoveTelling& telling, Move* move, CRecordRefusal* why);
