// Moves as pairs of points: ICCS (H2-E2, files A-I from RED's left, ranks 0-9 from RED's side), the
// engine's coordinates (h2e2) and fairy-stockfish's coordinates with ranks 1-10 (h3e3). Read in either
// case, with or without the hyphen.
#pragma once

#include <string>
#include <string_view>

#include "record/record_refusal.h"
#include "rules/game.h"

// The ICCS text of a move: "H2-E2".
std::string IccsMoveText(Move move);
// The coordinates of a move: "h2e2", or with ranks 1-10 "h3e3".
std::string CoordinateMoveText(Move move, bool ranksFrom1 = false);

// Reads the two points of a coordinate text into *move, without asking the position; false when the text
// is no pair of points.
bool ParseCoordinates(std::string_view text, bool ranksFrom1, Move* move);

// Reads a coordinate or ICCS move of the side to move and judges it on the board.
bool ReadCoordinateMove(CGame& game, std::string_view text, bool ranksFrom1, Move* move,
                        CRecordRefusal* why = nullptr);
