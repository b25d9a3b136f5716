// Standard Xiangqi FEN: read into a game's real board, and written from it.
#pragma once

#include <string>

#include "rules/game.h"

// Sets the real game to the position of the FEN: its pieces, the side to move, no history, state
// GAME_HUMAN_TURN and empty book lines. A FEN that does not describe a playable position is refused:
// the game is left as it was, the function returns false and *error (if given) says why.
bool LoadFen(CGame& game, const std::string& fen, std::string* error = nullptr);

// The FEN of the real game's position (move counters "- - 0 1").
std::string ToFen(const CGame& game);

inline constexpr const char* kStartFen =
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";
