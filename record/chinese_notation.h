// Moves in Chinese notation, 炮二平五 马８进７: the piece, its file (RED's counted in Chinese numerals 一-九
// from RED's right, BLACK's in full-width digits １-９ from BLACK's right), 进/退/平 and the file reached (a
// diagonal mover, or sideways) or the distance (a straight move along the file).
//
// Written so: two pieces of a kind on one file are 前/后 + piece (前车进一); three pawns 前/中/后兵; four or
// five pawns 一兵 … 五兵 from the front; when two files each hold several pawns, 前/中/后 + the file
// (前七平六), the piece name left out. Advisors and elephants on one file are told by their file, since only
// one of them can move each way. Traditional characters: 俥傌相仕帥炮兵 for RED, 車馬象士將砲卒 for BLACK,
// 進, 後.
//
// Read besides: either script and either side's piece names (车/車/俥, 炮/砲/包, 相/象, 仕/士, 帅/帥/将/將,
// 兵/卒, 马/馬/傌), all three ways of writing the numbers for either side (一, １, 1), 前兵 and 兵三 forms,
// the piece before or after its place (前炮, 炮前), the place, piece and file together (前兵七平六), and
// front and rear of four or five pawns.
#pragma once

#include <string>
#include <string_view>

#include "record/record_refusal.h"
#include "rules/game.h"

// The Chinese text of a move in the game's real position, in Simplified or Traditional characters.
std::string ChineseMoveText(const CGame& game, Move move, bool traditional = false);

// Reads a Chinese move text; false and the reason in *why when it names no single legal move.
bool ReadChineseMove(CGame& game, std::string_view text, Move* move, CRecordRefusal* why = nullptr);

// Whether the text has the form of a Chinese move (its characters), legal or not.
bool LooksLikeChineseMove(std::string_view text);
