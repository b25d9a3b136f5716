// The refusal that a board verdict on a move gives, shared by the readers of the notations.
#pragma once

#include "record/board_legality.h"
#include "record/record_refusal.h"
#include "rules/game.h"

// Fills *why from a verdict other than LEGAL on the move; always false.
bool RefuseByVerdict(const CGame& game, Move move, BoardMoveVerdict verdict, CRecordRefusal* why);
