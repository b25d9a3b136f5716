// Small fixtures shared by the game core's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/game.h"
#include "rules/notation.h"

// A game object whose real game is the FEN position, with no history.
inline std::unique_ptr<CGame> GameFromFen(const std::string& fen) {
  auto game = std::make_unique<CGame>();
  std::string error;
  EXPECT_TRUE(LoadFen(*game, fen, &error)) << fen << ": " << error;
  return game;
}

// A game object in a new game.
inline std::unique_ptr<CGame> NewGameObject() {
  auto game = std::make_unique<CGame>();
  game->NewGame();
  return game;
}

// A game whose search board holds the FEN position, ready for a top-level question: ply 0, the list
// starting at entry 0, the pieces counted.
inline std::unique_ptr<CGame> SearchRootOf(const std::string& fen) {
  auto game = GameFromFen(fen);
  game->LoadSearchBoard();
  game->ResetPly();
  return game;
}

// Everything that belongs to the real game, for comparing a game before and after an operation.
struct RealGame {
  int16_t side, xside, count, state;
  std::vector<uint8_t> piece, color;
  std::vector<int32_t> history;  // from, to and captured of each record in use
  std::string bookLines[4];

  explicit RealGame(const CGame& game)
      : side(game.m_side),
        xside(game.m_xside),
        count(game.m_moveCount),
        state(game.m_state),
        piece(game.m_piece, game.m_piece + kSquareCount),
        color(game.m_color, game.m_color + kSquareCount) {
    for (int i = 0; i < game.m_moveCount; ++i) {
      const HistoryRecord& record = game.m_moveHistory[i];
      history.insert(history.end(), {record.from, record.to, record.captured});
    }
    for (int k = 0; k < 4; ++k) bookLines[k] = game.m_bookLines[k];
  }
  // The position, sides, count, state and history; not the book lines.
  bool SameGame(const RealGame& other) const {
    return side == other.side && xside == other.xside && count == other.count && state == other.state &&
           piece == other.piece && color == other.color && history == other.history;
  }
  // Everything, the book lines included.
  bool operator==(const RealGame& other) const {
    if (!SameGame(other)) return false;
    for (int k = 0; k < 4; ++k) {
      if (bookLines[k] != other.bookLines[k]) return false;
    }
    return true;
  }
};
