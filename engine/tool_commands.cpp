// The engine's commands beside the protocol: go perft, the board (d), eval, the saved-game files and
// bench.
#include <chrono>
#include <memory>
#include <string>

#include "document/game_file.h"
#include "engine/bench_suite.h"
#include "engine/clock.h"
#include "engine/search_thread.h"
#include "engine/uci.h"
#include "rules/notation.h"

BenchResult RunBench() {
  BenchResult result;
  const auto start = std::chrono::steady_clock::now();
  for (const char* fen : kBenchPositions) {
    auto game = std::make_unique<CGame>();
    if (!LoadFen(*game, fen)) continue;
    game->Think(kBenchDepth, false, [](const SearchIteration&) {});
    result.nodes += game->m_searchNodes;
    ++result.positions;
  }
  result.microseconds = MicrosecondsSince(start);
  return result;
}

void CUciEngine::Perft(int depth) {
  if (!Playable()) return;
  // On the search thread, so that stop, isready and quit are answered while it counts.
  AnswerFormat format;
  format.dialect = m_dialect;
  format.coordinates = m_settings.coordinates;
  m_search->StartPerft(*m_game, depth, format);
}

void CUciEngine::Eval() {
  if (!Playable()) return;
  m_game->LoadSearchBoard();
  m_game->ResetPly();
  m_out << "eval " << m_game->Evaluate() << '\n';
}

void CUciEngine::Display() {
  const CGame& game = *m_game;
  const bool fromOne = m_settings.coordinates == Coordinates::RANKS_1_TO_10;
  m_out << '\n';
  for (int row = 0; row < 10; ++row) {
    const int rank = 9 - row + (fromOne ? 1 : 0);
    m_out << (rank < 10 ? " " : "") << rank << "  ";
    for (int column = 0; column < 9; ++column) {
      const int s = row * 9 + column;
      const char letter = game.m_piece[s] < EMPTY ? PieceLetter(game.m_piece[s], game.m_color[s]) : '.';
      m_out << letter << (column < 8 ? " " : "");
    }
    m_out << '\n';
    if (row == 4) m_out << "    ~~~~~~~~~~~~~~~~~\n";
  }
  m_out << "    a b c d e f g h i\n\n";
  // The FEN's move number counts on from that of the position's first move; it grows after BLACK moves.
  std::string fen = ToFen(game);
  const size_t lastBlank = fen.rfind(' ');
  const int plies = game.m_moveCount + (m_blackMovedFirst ? 1 : 0);
  fen = fen.substr(0, lastBlank + 1) + std::to_string(m_firstMoveNumber + plies / 2);
  m_out << "Fen: " << fen << '\n';
  m_out << "Side to move: " << (game.m_side == RED ? "red" : "black") << '\n';
  m_out << "Moves played: " << game.m_moveCount << '\n';
}

void CUciEngine::LoadGame(const std::string& path) {
  // As in the program, an opened file is a new game object; the current one stays if the file is refused.
  auto game = std::make_unique<CGame>();
  std::string why;
  if (!LoadGameFile(path, game.get(), &why)) {
    Error("cannot load " + path + ": " + why + "; the game is unchanged");
    return;
  }
  m_game = std::move(game);
  m_fenGame = false;
  m_firstMoveNumber = 1;
  m_blackMovedFirst = false;
  m_bannedMoves.clear();
  m_out << "info string loaded " << path << ": " << m_game->m_moveCount << " moves\n";
}

void CUciEngine::SaveGame(const std::string& path) {
  std::string why;
  size_t size = 0;
  if (!SaveGameFile(path, *m_game, &why, &size)) {
    Error("cannot save " + path + ": " + why + "; the file is unchanged");
    return;
  }
  m_out << "info string saved " << path << ": " << size << " bytes\n";
}

void CUciEngine::Bench() {
  const BenchResult result = RunBench();
  m_out << "Positions: " << result.positions << '\n';
  m_out << "Nodes searched: " << result.nodes << '\n';
  m_out << "Nodes/second: " << NodesPerSecond(result.nodes, result.microseconds) << '\n';
  m_out << "Total time (ms): " << result.microseconds / 1000 << '\n';
}
