// The saved game: state, sides, move count, the 90 points of the board and the move history, in
// little-endian fields with nothing between them (188 + 8 x count bytes). Reading checks everything
// before it changes the game, so that a damaged file is refused and the game it was read into stays
// as it was.
#include <string>

#include "document/archive.h"
#include "rules/board_checks.h"
#include "rules/game.h"

namespace {

inline constexpr size_t kHeaderAndBoardBytes = 8 + 2 * kSquareCount;
inline constexpr size_t kRecordBytes = 8;

// The real game as it is read from a file, checked before it replaces the game.
struct SavedGame {
  int16_t state = 0;
  int16_t side = 0;
  int16_t xside = 0;
  int16_t count = 0;
  uint8_t piece[kSquareCount] = {};
  uint8_t color[kSquareCount] = {};
  HistoryRecord history[kMaxGameMoves] = {};
};

// Checks a board the rules can work on: codes in range, a colour on exactly the points with a piece,
// and one king per colour on its own palace points. A king may be missing only from the side to move
// of a game that ended by taking it (missingKing is that colour, else -1). Returns the reason, or "".
std::string CheckBoard(const uint8_t* piece, const uint8_t* color, int missingKing) {
  int kings[2] = {0, 0};
  for (int s = 0; s < kSquareCount; ++s) {
    const int p = piece[s];
    const int c = color[s];
    if (p > EMPTY) return "square " + std::to_string(s) + " holds the piece code " + std::to_string(p);
    if (c != BLACK && c != RED && c != EMPTY) {
      return "square " + std::to_string(s) + " holds a piece of colour " + std::to_string(c);
    }
    if (p == EMPTY && c != EMPTY) {
      return "square " + std::to_string(s) + " is empty but has the colour " + std::to_string(c);
    }
    if (p != EMPTY && c == EMPTY) {
      return "square " + std::to_string(s) + " holds the piece code " + std::to_string(p) +
             " without a colour";
    }
    if (p == KING) {
      if (!IsInPalace(s, c)) {
        return std::string("the ") + ColorName(c) + " king stands outside its palace, on square " +
               std::to_string(s);
      }
      ++kings[c];
    }
  }
  for (int c = BLACK; c <= RED; ++c) {
    if (kings[c] > 1) {
      return std::string("the board has ") + std::to_string(kings[c]) + " " + ColorName(c) + " kings";
    }
    if (kings[c] == 0 && c != missingKing) return std::string("the board has no ") + ColorName(c) + " king";
  }
  return "";
}

// How a reason names a record of the history: "move 3 (70 to 67)", in the file's own square numbers.
std::string RecordName(int index, const HistoryRecord& record) {
  return "move " + std::to_string(index + 1) + " (" + std::to_string(record.from) + " to " +
         std::to_string(record.to) + ")";
}

// Checks the history against the board by taking every move back on a copy, newest first: each move's
// piece must stand on its to-square in the colour of the side that made it, its from-square must be
// empty, and every earlier position must be a board the rules can work on. Returns the reason, or "".
std::string CheckHistory(const SavedGame& game) {
  uint8_t piece[kSquareCount];
  uint8_t color[kSquareCount];
  for (int s = 0; s < kSquareCount; ++s) {
    piece[s] = game.piece[s];
    color[s] = game.color[s];
  }
  // The side that made the newest move is the one not to move now; the movers alternate before it.
  int mover = game.xside;
  for (int i = game.count - 1; i >= 0; --i, mover = 1 - mover) {
    const HistoryRecord& record = game.history[i];
    if (record.from < 0 || record.from >= kSquareCount || record.to < 0 || record.to >= kSquareCount) {
      return RecordName(i, record) + " names a square outside 0 to 89";
    }
    if (record.from == record.to) return RecordName(i, record) + " does not leave its square";
    if (record.captured < 0 || record.captured > EMPTY) {
      return RecordName(i, record) + " captured the piece code " + std::to_string(record.captured);
    }
    if (color[record.to] != mover) {
      return RecordName(i, record) + " does not fit the board: square " + std::to_string(record.to) +
             " holds no " + ColorName(mover) + " piece";
    }
    if (piece[record.from] != EMPTY) {
      return RecordName(i, record) + " does not fit the board: square " + std::to_string(record.from) +
             " is not empty";
    }
    piece[record.from] = piece[record.to];
    color[record.from] = color[record.to];
    piece[record.to] = static_cast<uint8_t>(record.captured);
    color[record.to] = record.captured == EMPTY ? EMPTY : static_cast<uint8_t>(1 - mover);
    const std::string reason = CheckBoard(piece, color, -1);
    if (!reason.empty()) return "before " + RecordName(i, record) + " " + reason;
  }
  return "";
}

// Reads and checks a saved game. Returns the reason for refusing it, or "" when it is sound.
std::string ReadSavedGame(CArchive& archive, SavedGame& game) {
  const size_t size = archive.Remaining();
  if (size == 0) return "the file is empty";
  if (size < kHeaderAndBoardBytes) {
    return "the file is too short for a saved game: " + std::to_string(size) + " bytes, at least " +
           std::to_string(kHeaderAndBoardBytes) + " needed";
  }
  archive >> game.state >> game.side >> game.xside >> game.count;
  if (game.state < GAME_HUMAN_TURN || game.state > GAME_OVER) {
    return "the game state " + std::to_string(game.state) + " is not 0, 1 or 2";
  }
  if (!((game.side == RED && game.xside == BLACK) || (game.side == BLACK && game.xside == RED))) {
    return "the sides " + std::to_string(game.side) + " and " + std::to_string(game.xside) +
           " are not one RED (1) and one BLACK (0)";
  }
  if (game.count < 0 || game.count > kMaxGameMoves) {
    return "the move count " + std::to_string(game.count) + " is outside 0 to " +
           std::to_string(kMaxGameMoves);
  }
  for (int s = 0; s < kSquareCount; ++s) archive >> game.piece[s] >> game.color[s];
  if (archive.Remaining() < kRecordBytes * static_cast<size_t>(game.count)) {
    return "the file ends before its " + std::to_string(game.count) + " moves";
  }
  for (int i = 0; i < game.count; ++i) {
    int32_t captured = 0;
    archive >> game.history[i].from >> game.history[i].to >> captured;
    game.history[i].captured = captured;
  }
  if (archive.Failed()) return "the file ends too early";

  // A game that ended by taking a king has saved the board without it.
  const bool kingTaken =
      game.state == GAME_OVER && game.count > 0 && game.history[game.count - 1].captured == KING;
  std::string reason = CheckBoard(game.piece, game.color, kingTaken ? game.side : -1);
  if (!reason.empty()) return reason;
  return CheckHistory(game);
}

}  // namespace

bool CGame::Serialize(CArchive& archive, std::string* whyRefused) {
  if (archive.IsStoring()) {
    archive << m_state << m_side << m_xside << m_moveCount;
    for (int s = 0; s < kSquareCount; ++s) archive << m_piece[s] << m_color[s];
    for (int i = 0; i < m_moveCount && i < kHistorySize; ++i) {
      archive << m_moveHistory[i].from << m_moveHistory[i].to << m_moveHistory[i].captured;
    }
    return true;
  }

  // Read into temporaries (some 8 kB); the game takes them only once the whole file has been accepted.
  SavedGame game;
  const std::string reason = ReadSavedGame(archive, game);
  if (!reason.empty()) {
    if (whyRefused != nullptr) *whyRefused = reason;
    return false;
  }
  m_state = game.state;
  m_side = game.side;
  m_xside = game.xside;
  m_moveCount = game.count;
  for (int s = 0; s < kSquareCount; ++s) {
    m_piece[s] = game.piece[s];
    m_color[s] = game.color[s];
  }
  for (int i = 0; i < game.count; ++i) m_moveHistory[i] = game.history[i];
  ResetBook();
  return true;
}
