// The moves that GenerateMovesByPiece hands over, collected with the checks a search relies on, for the
// generator tests and the FEN fuzz target.
#pragma once

#include <vector>

#include "rules/game.h"

// Collects the moves handed over piece by piece while each move is made and searched one capture ply
// deep, as the search would (which writes the lists of the plies above). *ok becomes false when a
// piece's moves come in two parts or more than one piece at once, or the ply's bounds are not those of
// the moves handed over so far.
inline std::vector<MoveEntry> MovesByPiece(CGame& game, bool* ok) {
  std::vector<MoveEntry> moves;
  std::vector<int> pieces;
  const int ply = game.m_ply;
  *ok = true;
  game.GenerateMovesByPiece([&](int begin, int end) {
    *ok = *ok && begin == game.m_genBegin[ply] + static_cast<int>(moves.size()) &&
          end == game.m_genEnd[ply] && game.m_genBegin[ply + 1] == end && game.m_genEnd[ply + 1] == end;
    for (int i = begin; i < end; ++i) {
      *ok = *ok && game.m_moveList[i].from == game.m_moveList[begin].from;
      moves.push_back(game.m_moveList[i]);
    }
    for (const int from : pieces) *ok = *ok && from != game.m_moveList[begin].from;
    pieces.push_back(game.m_moveList[begin].from);
    for (int i = begin; i < end; ++i) {
      if (game.m_searchPiece[game.m_moveList[i].to] == KING) continue;
      game.MakeMove(Move{game.m_moveList[i].from, game.m_moveList[i].to});
      game.GenerateCaptures();
      game.UnmakeMove();
    }
    return true;
  });
  return moves;
}

// Whether two lists hold the same moves with the same scores in the same order.
inline bool SameEntries(const std::vector<MoveEntry>& a, const std::vector<MoveEntry>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].from != b[i].from || a[i].to != b[i].to || a[i].score != b[i].score) return false;
  }
  return true;
}
