// The opening book: reading BOOK.DAT once per run, the four symmetric forms of each game's moves, and the
// lookup of a book move for the game so far.
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "book/opening_book.h"
#include "rules/game.h"

std::vector<std::string> g_openingBook;
bool g_bookLoadTried = false;
bool g_bookLoaded = false;

namespace {

// The data folder searched after the working directory, and the one file that replaces both searches.
std::string g_bookDataFolder;
std::string g_bookFile;

constexpr const char* kBookFileName = "BOOK.DAT";

// A line can be useful only up to the longest game; what lies beyond is never compared.
constexpr size_t kMaxLineBytes = 2 * static_cast<size_t>(kMaxGameMoves) + 2;
// Beyond this many lines, or this many bytes, a file is not an opening book (a device that never ends,
// say); the rest is left unread.
constexpr size_t kMaxBookLines = 1000000;
constexpr size_t kMaxBookBytes = size_t{64} << 20;

// Turns the bytes of BOOK.DAT into book lines, one line at a time, however the bytes arrive. A line is
// scanned as the book notation says: bytes below 'A' (as signed bytes) are skipped, ';' starts a comment,
// any other byte starts a square together with the byte after it. Only a capital file letter A to I
// followed by a rank digit 0 to 9 is a square; at the first pair that is not, the rest of the line is
// dropped, and so is a lone square at its end, so that every stored byte is a square of a whole move.
class CBookLineReader {
 public:
  void Feed(const char* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) Take(bytes[i]);
  }

  // The end of the file ends its last line, which needs no line end.
  void Finish() {
    if (m_state == State::kSecondByte) m_state = State::kDropRest;
    EndLine();
  }

  bool Full() const { return g_openingBook.size() >= kMaxBookLines; }

 private:
  enum class State { kScan, kSecondByte, kDropRest };

  void Take(char ch) {
    if (ch == '\n') {
      // The byte after a letter is the line end: the letter makes no square.
      if (m_state == State::kSecondByte) m_state = State::kDropRest;
      EndLine();
      return;
    }
    switch (m_state) {
      case State::kScan:
        if (ch == ';') {
          m_state = State::kDropRest;
        } else if (static_cast<signed char>(ch) >= 'A') {
          m_letter = ch;
          m_state = State::kSecondByte;
        }
        break;
      case State::kSecondByte:
        if (m_letter >= 'A' && m_letter <= 'I' && ch >= '0' && ch <= '9') {
          if (m_line.size() < kMaxLineBytes) {
            m_line.push_back(static_cast<char>((9 - (ch - '0')) * 9 + (m_letter - 'A')));
          }
          m_state = State::kScan;
        } else {
          m_state = State::kDropRest;
        }
        break;
      case State::kDropRest:
        break;
    }
  }

  void EndLine() {
    if (m_line.size() % 2 != 0) m_line.pop_back();
    if (!m_line.empty() && !Full()) {
      g_openingBook.push_back(m_line);
      g_bookLoaded = true;
    }
    m_line.clear();
    m_state = State::kScan;
  }

  std::string m_line;
  char m_letter = 0;
  State m_state = State::kScan;
};

// Reads the lines of one opened book file into g_openingBook. A read error ends the reading; the lines
// read before it stay, the line it cut short is dropped.
void ReadBookLines(std::ifstream& file) {
  CBookLineReader reader;
  char buffer[4096];
  size_t total = 0;
  while (!reader.Full() && total < kMaxBookBytes) {
    file.read(buffer, sizeof buffer);
    reader.Feed(buffer, static_cast<size_t>(file.gcount()));
    total += static_cast<size_t>(file.gcount());
    if (file.bad()) return;
    if (file.eof()) {
      reader.Finish();
      return;
    }
    if (!file) return;
  }
}

// Whether the path names a regular file (through its links). A FIFO, a device or a folder is never
// opened: opening a FIFO waits for a writer that may never come.
bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// Opens the file when it is a regular one.
bool OpenIfRegular(std::ifstream& file, const std::string& path) {
  if (!IsRegularFile(path)) return false;
  file.open(path, std::ios::in | std::ios::binary);
  return file.is_open();
}

// The named file, or the default BOOK.DAT; a relative name is looked for in the working directory, then in
// the data folder.
bool OpenBook(std::ifstream& file) {
  const std::string name = g_bookFile.empty() ? kBookFileName : g_bookFile;
  if (OpenIfRegular(file, name)) return true;
  if (name.front() == '/' || g_bookDataFolder.empty()) return false;
  std::string path = g_bookDataFolder;
  if (path.back() != '/') path += '/';
  path += name;
  return OpenIfRegular(file, path);
}

}  // namespace

bool LoadBook() {
  if (g_bookLoadTried) return g_bookLoaded;
  g_bookLoadTried = true;
  g_openingBook.clear();
  try {
    std::ifstream file;
    if (!OpenBook(file)) return false;
    ReadBookLines(file);
  } catch (const std::bad_alloc&) {
    // Out of memory while reading: the book keeps the lines it holds.
  }
  return g_bookLoaded;
}

void SetBookDataFolder(const std::string& folder) {
  g_bookDataFolder = folder;
}

void SetBookFile(const std::string& path) {
  g_bookFile = path;
  g_openingBook.clear();
  g_openingBook.shrink_to_fit();
  g_bookLoadTried = false;
  g_bookLoaded = false;
}

void CGame::ResetBook() {
  LoadBook();
  for (std::string& line : m_bookLines) line.clear();
}

void CGame::ExtendBookLines(int16_t from, int16_t to) {
  if (!g_bookLoaded || m_moveCount < 1) return;
  const size_t inStep = 2 * static_cast<size_t>(m_moveCount - 1);
  // Shorter lines do not cover the game (a game read with its moves already played).
  if (m_bookLines[0].size() < inStep) return;
  for (int16_t symmetry = SYM_IDENTITY; symmetry <= SYM_ROTATE_180; ++symmetry) {
    std::string& line = m_bookLines[symmetry];
    // Moves taken back since the lines were last in step are cut away.
    if (line.size() > inStep) line.resize(inStep);
    line.push_back(static_cast<char>(TransformSquare(from, symmetry) & 0xFF));
    line.push_back(static_cast<char>(TransformSquare(to, symmetry) & 0xFF));
  }
}

Move CGame::LookupBookMove() {
  Move result = kNoMove;
  // Before the first move there is no game to match: the book proposes nothing.
  if (m_moveCount <= 0) return result;
  const size_t played = 2 * static_cast<size_t>(m_moveCount);
  if (m_bookLines[0].size() != played) return result;
  for (const std::string& line : g_openingBook) {
    if (line.size() < played + 2) continue;
    for (int16_t symmetry = SYM_IDENTITY; symmetry <= SYM_ROTATE_180; ++symmetry) {
      if (line.compare(0, played, m_bookLines[symmetry]) != 0) continue;
      result.from = TransformSquare(static_cast<uint8_t>(line[played]), symmetry);
      result.to = TransformSquare(static_cast<uint8_t>(line[played + 1]), symmetry);
      return result;
    }
  }
  return result;
}

// Asks the book for the real game's position. The book's move is taken only when it is a legal move of
// the side to move, so that a wrong line in the file can never move an empty point or the other side's
// piece; otherwise the book has no move and the search decides.
bool CGame::ProbeBook() {
  if (!g_bookLoaded) return false;
  const Move bookMove = LookupBookMove();
  m_bestMove = kNoMove;
  if (bookMove.from == -1) return false;
  LoadSearchBoard();
  ResetPly();
  GenerateMoves();
  for (int16_t i = m_genBegin[0]; i < m_genEnd[0]; ++i) {
    if (m_moveList[i].from == bookMove.from && m_moveList[i].to == bookMove.to) {
      m_bestMove = bookMove;
      return true;
    }
  }
  return false;
}

int16_t CGame::TransformSquare(int16_t square, int16_t symmetry) {
  switch (symmetry) {
    case SYM_MIRROR_LR:
      return static_cast<int16_t>(square - 2 * (square % 9) + 8);
    case SYM_MIRROR_TB:
      return static_cast<int16_t>(square - 18 * (square / 9) + 81);
    case SYM_ROTATE_180:
      return static_cast<int16_t>(89 - square);
    default:
      return square;
  }
}
