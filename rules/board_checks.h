// The checks of a position that the readers of outside input (FEN, saved games) and the real game's
// questions share: the colours' names in messages, the palaces, the kings the rules need, and the points
// each kind of piece can ever reach, all taken from the rule tables.
#pragma once

#include <cstdint>

// The name of a colour in messages: "RED" or "BLACK".
const char* ColorName(int color);

// Whether the square is one of the colour's palace points.
bool IsInPalace(int square, int color);

// Whether each colour has its king on one of its palace points, where the rules look for it. After a
// king has been taken the game is over and the rules are not asked about the position.
bool BothKingsStand(const uint8_t* piece, const uint8_t* color);

// Whether a piece of this kind (PAWN to KING) and colour can ever stand on the square in a game: a point
// it starts on, or one its steps reach from there on the points the rule tables allow its kind.
bool CanEverStandOn(int kind, int color, int square);

// How many pieces of a kind (PAWN to KING) each side starts with; no position of a game holds more.
int StartCount(int kind);
