// What the fuzz targets hold after any input: the invariants of a real game, a copy of the whole real game
// to show that a refused input changed nothing, and the check that stops the run when a property fails.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "book/opening_book.h"
#include "rules/game.h"

// Stops the run with the failed property; libFuzzer keeps the input that led there.
#define FUZZ_CHECK(condition)                                                                  \
  do {                                                                                         \
    if (!(condition)) {                                                                        \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
      std::abort();                                                                            \
    }                                                                                          \
  } while (0)

inline bool IsSquareValue(int value) {
  return value >= 0 && value < kSquareCount;
}

inline bool InPalace(int square, int color) {
  const int row = square / 9, column = square % 9;
  if (column < 3 || column > 5) return false;
  return color == BLACK ? row <= 2 : row >= 7;
}

// Codes in range, colour EMPTY exactly where the piece is EMPTY, one king per colour in its palace; the
// king of colour missingKing (if not -1) may be gone.
inline bool BoardIsSound(const uint8_t* piece, const uint8_t* color, int missingKing = -1) {
  int kings[2] = {0, 0};
  for (int s = 0; s < kSquareCount; ++s) {
    if (piece[s] > EMPTY) return false;
    if (color[s] != BLACK && color[s] != RED && color[s] != EMPTY) return false;
    if ((piece[s] == EMPTY) != (color[s] == EMPTY)) return false;
    if (piece[s] == KING) {
      if (!InPalace(s, color[s])) return false;
      ++kings[color[s]];
    }
  }
  for (int c : {BLACK, RED}) {
    if (kings[c] != 1 && !(kings[c] == 0 && c == missingKing)) return false;
  }
  return true;
}

// Sides complementary, state and count in range, every history record in use made of squares and a
// piece code.
inline bool GameFieldsAreSound(const CGame& game) {
  if (game.m_side != RED && game.m_side != BLACK) return false;
  if (game.m_xside != 1 - game.m_side) return false;
  if (game.m_state < GAME_HUMAN_TURN || game.m_state > GAME_OVER) return false;
  if (game.m_moveCount < 0 || game.m_moveCount > kMaxGameMoves) return false;
  for (int i = 0; i < game.m_moveCount; ++i) {
    const HistoryRecord& record = game.m_moveHistory[i];
    if (!IsSquareValue(record.from) || !IsSquareValue(record.to)) return false;
    if (record.captured < 0 || record.captured > EMPTY) return false;
  }
  return true;
}

// A game over by the capture of a king keeps its board without that king: the side to move lost it.
inline bool KingWasTaken(const CGame& game) {
  return game.m_state == GAME_OVER && game.m_moveCount > 0 &&
         game.m_moveHistory[game.m_moveCount - 1].captured == KING;
}

inline bool GameIsSound(const CGame& game) {
  return GameFieldsAreSound(game) &&
         BoardIsSound(game.m_piece, game.m_color, KingWasTaken(game) ? game.m_side : -1);
}

// Everything of the real game that a reader may change.
struct GameSnapshot {
  explicit GameSnapshot(const CGame& game)
      : side(game.m_side), xside(game.m_xside), moveCount(game.m_moveCount), state(game.m_state) {
    std::memcpy(piece, game.m_piece, sizeof piece);
    std::memcpy(color, game.m_color, sizeof color);
    const int used = moveCount < 0 ? 0 : moveCount > kHistorySize ? kHistorySize : moveCount;
    history.assign(reinterpret_cast<const char*>(game.m_moveHistory), used * sizeof(HistoryRecord));
    for (int k = 0; k < 4; ++k) bookLines[k] = game.m_bookLines[k];
  }

  bool operator==(const GameSnapshot& other) const {
    return side == other.side && xside == other.xside && moveCount == other.moveCount &&
           state == other.state && std::memcmp(piece, other.piece, sizeof piece) == 0 &&
           std::memcmp(color, other.color, sizeof color) == 0 && history == other.history &&
           bookLines[0] == other.bookLines[0] && bookLines[1] == other.bookLines[1] &&
           bookLines[2] == other.bookLines[2] && bookLines[3] == other.bookLines[3];
  }

  int16_t side, xside, moveCount, state;
  uint8_t piece[kSquareCount];
  uint8_t color[kSquareCount];
  std::string history;
  std::string bookLines[4];
};

// A game in progress with a capture in its history and book lines in step: the state a reader meets when
// it is asked to replace a game that is being played.
inline void PlayOpening(CGame& game) {
  game.NewGame();
  // H2E2, H9G7, the central cannon takes the pawn E6, then a knight comes out.
  const int16_t moves[][2] = {{70, 67}, {7, 24}, {67, 31}, {1, 20}};
  for (const auto& move : moves) {
    FUZZ_CHECK(game.PlayTurn(move[0], move[1], GAME_HUMAN_TURN) != TURN_ILLEGAL);
  }
}

// A file of this process's own in the temporary folder, removed when the process ends.
inline std::string TemporaryPath(const std::string& name) {
  struct Remover {
    std::vector<std::string> paths;
    ~Remover() {
      for (const std::string& path : paths) std::remove(path.c_str());
    }
  };
  static Remover remover;
  const std::string path = "/tmp/nardu-fuzz-" + std::to_string(getpid()) + "-" + name;
  remover.paths.push_back(path);
  return path;
}

// Writes the text to a file of this process's own and makes LoadBook read it next.
inline std::string UseBookText(const char* name, const uint8_t* data, size_t size) {
  static std::string path;
  if (path.empty()) path = TemporaryPath(std::string(name) + ".dat");
  FILE* file = std::fopen(path.c_str(), "wb");
  FUZZ_CHECK(file != nullptr);
  if (size) FUZZ_CHECK(std::fwrite(data, 1, size, file) == size);
  FUZZ_CHECK(std::fclose(file) == 0);
  SetBookFile(path);
  return path;
}
