// Move names in the two coordinate conventions that Xiangqi clients use: files a-i from RED's left, and
// ranks counted from RED's side either from 0 (0-9: NARDU's own, Pikafish's and the Cyclone dialect's;
// RED's central cannon is h2e2) or from 1 (1-10: fairy-stockfish's; the same move is h3e3).
#pragma once

#include <string>

#include "rules/game.h"

enum class Coordinates { RANKS_0_TO_9, RANKS_1_TO_10 };

// The option value that names the convention ("0-9" or "1-10").
const char* CoordinatesName(Coordinates coordinates);
// The other convention, for the hint after a moves list that only it can read.
Coordinates OtherCoordinates(Coordinates coordinates);

// The name of a move in the convention, or "(none)" when it is no move.
std::string MoveText(Move move, Coordinates coordinates);
// Reads a move in the convention (the file letter in either case); false when the text is not a pair of
// points of the board in it.
bool ReadMove(const std::string& text, Coordinates coordinates, Move* move);
