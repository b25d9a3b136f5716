#include "engine/uci.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "book/opening_book.h"
#include "document/archive.h"
#include "engine/bench_suite.h"
#include "engine/clock.h"
#include "engine/go_command.h"
#include "engine/search_thread.h"
#include "nardu_version.h"
#include "rules/board_checks.h"
#include "rules/notation.h"

namespace {

// Everything after the first occurrence of the word in the line, without the blanks around it; used
// for file paths, which may hold blanks.
std::string RestAfterWord(const std::string& line, const std::string& word) {
  size_t pos = 0;
  while ((pos = line.find(word, pos)) != std::string::npos) {
    const bool startsWord = pos == 0 || std::isspace(static_cast<unsigned char>(line[pos - 1]));
    const size_t end = pos + word.size();
    const bool endsWord = end == line.size() || std::isspace(static_cast<unsigned char>(line[end]));
    if (startsWord && endsWord) {
      size_t first = line.find_first_not_of(" \t\r", end);
      if (first == std::string::npos) return "";
      size_t last = line.find_last_not_of(" \t\r");
      return line.substr(first, last - first + 1);
    }
    pos = end;
  }
  return "";
}

}  // namespace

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

CUciEngine::CUciEngine(std::istream& in, std::ostream& out)
    : m_in(in), m_out(out), m_search(std::make_unique<CSearchThread>(out, m_outMutex)) {
  NewGameObject();
}

CUciEngine::~CUciEngine() = default;

void CUciEngine::StopSearch() {
  m_search->Stop();
  m_search->Wait();
}

void CUciEngine::FinishSearch() {
  if (m_search->WaitsForStop()) m_search->Stop();
  m_search->Wait();
}

const CGame& CUciEngine::Game() {
  FinishSearch();
  return *m_game;
}

void CUciEngine::EndSearchBefore(const std::string& command) {
  if (m_search->WaitsForStop()) {
    {
      const std::lock_guard<std::mutex> lock(m_outMutex);
      Error(command + " while the search waits for stop; the search is stopped first");
      Flush();
    }
    m_search->Stop();
  }
  m_search->Wait();
}

void CUciEngine::Run() {
  std::string line;
  bool tooLong = false;
  while (ReadLine(&line, &tooLong)) {
    if (tooLong) {
      const std::lock_guard<std::mutex> lock(m_outMutex);
      Error("line longer than " + std::to_string(kMaxCommandLength) + " bytes ignored");
      Flush();
      continue;
    }
    if (!Execute(line)) return;
  }
  // The input ended without quit: the client has gone, so a running search is stopped as by quit.
  StopSearch();
  const std::lock_guard<std::mutex> lock(m_outMutex);
  Error("end of input without quit");
  Flush();
}

bool CUciEngine::ReadLine(std::string* line, bool* tooLong) {
  line->clear();
  *tooLong = false;
  std::streambuf* buffer = m_in.rdbuf();
  if (!buffer) return false;
  bool readAny = false;
  for (;;) {
    const int ch = buffer->sbumpc();
    if (ch == std::char_traits<char>::eof()) {
      m_in.setstate(std::ios::eofbit);
      return readAny;
    }
    readAny = true;
    if (ch == '\n') break;
    if (line->size() < kMaxCommandLength) {
      line->push_back(static_cast<char>(ch));
    } else {
      *tooLong = true;
    }
  }
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

void CUciEngine::Flush() {
  m_out.flush();
}

void CUciEngine::Error(const std::string& what) {
  m_out << "info string error: " << what << '\n';
}

bool CUciEngine::Execute(const std::string& line) {
  const std::vector<std::string> words = SplitWords(line);
  if (words.empty()) return true;
  const std::string& command = words[0];
  // These act on a running search at once.
  if (command == "quit") {
    StopSearch();
    return false;
  }
  if (command == "stop") {
    m_search->Stop();
    return true;
  }
  if (command == "ponderhit") {
    m_search->PonderHit();
    return true;
  }
  // These need the game, which is the search's while it runs.
  const bool needsGame = command == "setoption" || command == "ucinewgame" || command == "position" ||
                         command == "go" || command == "eval" || command == "d" || command == "loadgame" ||
                         command == "savegame" || command == "bench";
  if (needsGame) EndSearchBefore(command);

  const std::lock_guard<std::mutex> lock(m_outMutex);
  if (command == "uci") {
    Uci();
  } else if (command == "isready") {
    m_out << "readyok\n";
  } else if (command == "setoption") {
    SetOption(line, words);
  } else if (command == "ucinewgame") {
    NewGameObject();
  } else if (command == "position") {
    Position(words);
  } else if (command == "go") {
    Go(words);
  } else if (command == "eval") {
    Eval();
  } else if (command == "d") {
    Display();
  } else if (command == "loadgame" || command == "savegame") {
    const std::string path = RestAfterWord(line, command);
    if (path.empty()) {
      Error(command + " needs a file path");
    } else if (command == "loadgame") {
      LoadGame(path);
    } else {
      SaveGame(path);
    }
  } else if (command == "bench") {
    Bench();
  } else {
    Error("unknown command " + command);
  }
  Flush();
  return true;
}

void CUciEngine::Uci() {
  m_out << "id name NARDU " << kNarduVersion << '\n';
  m_out << "id author the NARDU developers\n";
  m_out << "option name OwnBook type check default true\n";
  m_out << "option name BookFile type string default BOOK.DAT\n";
  m_out << "option name UCI_Variant type combo default xiangqi var xiangqi\n";
  m_out << "option name Style type combo default Modern var Modern var Classic\n";
  m_out << "option name Hash type spin default " << CTranspositionTable::kDefaultMegabytes << " min "
        << CTranspositionTable::kLeastMegabytes << " max " << CTranspositionTable::kMostMegabytes << '\n';
  m_out << "uciok\n";
}

void CUciEngine::SetOption(const std::string& line, const std::vector<std::string>& words) {
  // setoption name <name> [value <value>]; the value is the rest of the line (a path may hold blanks).
  if (words.size() < 3 || words[1] != "name") {
    Error("setoption needs: setoption name <option> value <value>");
    return;
  }
  std::string name;
  size_t i = 2;
  for (; i < words.size() && words[i] != "value"; ++i) name += (name.empty() ? "" : " ") + words[i];
  const bool hasValue = i < words.size();
  const std::string value = hasValue ? RestAfterWord(line, "value") : "";
  const std::string option = Lower(name);
  if (option == "ownbook") {
    const std::string flag = Lower(value);
    if (flag == "true") {
      m_ownBook = true;
    } else if (flag == "false") {
      m_ownBook = false;
    } else {
      Error("OwnBook takes the value true or false, not '" + value + "'");
    }
  } else if (option == "uci_variant") {
    // Xiangqi is the one variant there is.
    if (Lower(value) != "xiangqi") Error("UCI_Variant takes only xiangqi, not '" + value + "'");
  } else if (option == "style") {
    const std::string style = Lower(value);
    if (style == "modern") {
      m_style = SearchStyle::MODERN;
    } else if (style == "classic") {
      m_style = SearchStyle::CLASSIC;
    } else {
      Error("Style takes the value Modern or Classic, not '" + value + "'");
    }
  } else if (option == "hash") {
    uint64_t megabytes = 0;
    const std::string digits = Lower(value);
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos ||
        (megabytes = std::stoull(digits)) < CTranspositionTable::kLeastMegabytes ||
        megabytes > CTranspositionTable::kMostMegabytes) {
      Error("Hash takes a number of MiB from " + std::to_string(CTranspositionTable::kLeastMegabytes) +
            " to " + std::to_string(CTranspositionTable::kMostMegabytes) + ", not '" + value + "'");
    } else if (!m_search->Modern().SetHashMegabytes(megabytes)) {
      Error("no memory for a Hash of " + digits + " MiB; it stays at " +
            std::to_string(m_search->Modern().HashMegabytes()) + " MiB");
    }
  } else if (option == "bookfile") {
    if (!hasValue) {
      Error("BookFile needs a value");
      return;
    }
    SetBookFile(value);
    // Read it now, so that a missing or empty file is reported at once. An empty value restores the
    // usual search for BOOK.DAT.
    const std::string shown = value.empty() ? std::string("BOOK.DAT") : value;
    if (LoadBook()) {
      m_out << "info string book " << shown << ": " << g_openingBook.size() << " lines\n";
    } else {
      Error("no book lines could be read from " + shown);
    }
    // The game lines are kept only while a book is loaded: set the position again to follow the book.
  } else {
    Error("unknown option " + name);
  }
}

void CUciEngine::NewGameObject() {
  m_game = std::make_unique<CGame>();
  m_game->NewGame();
  m_fenGame = false;
  m_search->Modern().Clear();
}

void CUciEngine::Position(const std::vector<std::string>& words) {
  if (words.size() < 2) {
    Error("position needs startpos or fen");
    return;
  }
  // The whole command is checked before the game changes.
  size_t next = 2;
  std::string fen;
  if (words[1] == "fen") {
    for (; next < words.size() && words[next] != "moves"; ++next)
      fen += (fen.empty() ? "" : " ") + words[next];
    if (fen.empty()) {
      Error("position fen needs a FEN");
      return;
    }
  } else if (words[1] != "startpos") {
    Error("position needs startpos or fen, not '" + words[1] + "'");
    return;
  }
  if (next < words.size() && words[next] != "moves") {
    Error("expected moves, not '" + words[next] + "'");
    return;
  }
  if (words[1] == "startpos") {
    m_game->NewGame();
    m_fenGame = false;
  } else {
    std::string why;
    if (!LoadFen(*m_game, fen, &why)) {
      Error("bad FEN (" + why + "); the position is unchanged");
      return;
    }
    // The book's lines begin at the start position; only a game from there may follow them.
    m_fenGame = ToFen(*m_game) != kStartFen;
  }
  if (next < words.size()) PlayMoves(words, next + 1);
}

void CUciEngine::PlayMoves(const std::vector<std::string>& words, size_t first) {
  CGame& game = *m_game;
  for (size_t i = first; i < words.size(); ++i) {
    Move move;
    if (!ParseMove(words[i], &move)) {
      Error("'" + words[i] + "' is not a move; the moves from there on are not played");
      return;
    }
    if (game.m_state == GAME_OVER) {
      Error("the game is over; " + words[i] + " and the moves after it are not played");
      return;
    }
    // The client is the arbiter of its game: its moves are judged on the board, without the repetition
    // rule that governs the moves NARDU chooses.
    if (game.PlayTurn(move.from, move.to, GAME_HUMAN_TURN, false) == TURN_ILLEGAL) {
      Error("illegal move " + words[i] + "; the moves from there on are not played");
      return;
    }
  }
}

bool CUciEngine::Playable() {
  if (BothKingsStand(m_game->m_piece, m_game->m_color)) return true;
  Error("the position lacks a king; the game is over");
  return false;
}

void CUciEngine::Go(const std::vector<std::string>& words) {
  const GoCommand go = ParseGo(words);
  for (const std::string& note : go.notes) m_out << "info string " << note << '\n';
  if (go.perftRefused) return;
  if (go.perftDepth > 0) {
    Perft(go.perftDepth);
    return;
  }
  StartSearch(go);
}

void CUciEngine::StartSearch(const GoCommand& go) {
  CGame& game = *m_game;
  SearchJob job;
  job.start = std::chrono::steady_clock::now();
  job.infinite = go.infinite;
  job.ponder = go.ponder;
  job.searchable = Playable();
  if (job.searchable && game.m_moveCount >= kMaxGameMoves) {
    // No move is left to play: drawn, unless the side to move has no move on the board at all and has lost.
    if (game.IsDrawnByLength()) {
      m_out << "info string the game is drawn: it has reached its longest length of " << kMaxGameMoves
            << " moves\n";
    }
    job.searchable = false;
  }
  // Without a depth, a search bounded by a clock or a node count deepens as far as they allow; a plain go,
  // or one with only the other side's clock, is the program's own search.
  const bool bounded = go.HasClockFor(game.m_side) || go.nodes > 0 || go.infinite;
  job.style = m_style;
  const int deepest = m_style == SearchStyle::CLASSIC ? kMaxSearchDepth : kMaxModernDepth;
  if (go.depth > deepest) {
    m_out << "info string depth " << go.depth << " is held to " << deepest
          << ", the deepest the Classic search takes\n";
  }
  job.depth = go.depth > 0 ? std::min(go.depth, deepest) : bounded ? deepest : kSearchDepth;
  // Pondering deepens as far as the search goes, unless the depth is given.
  job.ponderDepth = go.depth > 0 ? job.depth : deepest;
  job.time = PlanTime(go, game.m_side);
  job.maxNodes = go.nodes;
  if (job.searchable) {
    for (const Move& move : go.searchMoves) {
      if (game.CanPlayMove(move.from, move.to)) {
        job.rootMoves.push_back(move);
      } else {
        Error("searchmoves: " + MoveName(move) + " is not a legal move here; left out");
      }
    }
    if (!go.searchMoves.empty() && job.rootMoves.empty())
      Error("no searchmoves move is legal; every move is searched");
  }
  // Analysis wants the search's lines, and the book knows nothing of a chosen set of root moves.
  job.useBook = m_ownBook && !m_fenGame && !go.infinite && go.searchMoves.empty();
  m_search->Start(game, std::move(job));
}

void CUciEngine::Perft(int depth) {
  CGame& game = *m_game;
  if (!Playable()) return;
  game.LoadSearchBoard();
  game.ResetPly();
  game.GenerateMoves();
  std::vector<Move> rootMoves;
  for (int e = game.m_genBegin[0]; e < game.m_genEnd[0]; ++e) {
    rootMoves.push_back(Move{game.m_moveList[e].from, game.m_moveList[e].to});
  }
  uint64_t total = 0;
  for (const Move& move : rootMoves) {
    game.MakeMove(move);
    const uint64_t count = game.Perft(depth - 1);
    game.UnmakeMove();
    total += count;
    m_out << MoveName(move) << ": " << count << '\n';
  }
  m_out << "\nNodes searched: " << total << '\n';
}

void CUciEngine::Eval() {
  if (!Playable()) return;
  m_game->LoadSearchBoard();
  m_game->ResetPly();
  m_out << "eval " << m_game->Evaluate() << '\n';
}

void CUciEngine::Display() {
  const CGame& game = *m_game;
  m_out << '\n';
  for (int row = 0; row < 10; ++row) {
    m_out << ' ' << 9 - row << "  ";
    for (int column = 0; column < 9; ++column) {
      const int s = row * 9 + column;
      const char letter = game.m_piece[s] < EMPTY ? PieceLetter(game.m_piece[s], game.m_color[s]) : '.';
      m_out << letter << (column < 8 ? " " : "");
    }
    m_out << '\n';
    if (row == 4) m_out << "    ~~~~~~~~~~~~~~~~~\n";
  }
  m_out << "    a b c d e f g h i\n\n";
  m_out << "Fen: " << ToFen(game) << '\n';
  m_out << "Side to move: " << (game.m_side == RED ? "red" : "black") << '\n';
  m_out << "Moves played: " << game.m_moveCount << '\n';
}

void CUciEngine::LoadGame(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Error("cannot open " + path);
    return;
  }
  // Bytes after the longest possible game are never read.
  constexpr size_t kLongestFile = 8 + 2 * kSquareCount + 8 * kMaxGameMoves;
  std::vector<uint8_t> bytes(kLongestFile);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) {
    Error("cannot read " + path);
    return;
  }
  bytes.resize(static_cast<size_t>(file.gcount()));
  // As in the program, an opened file is a new game object; the current one stays if the file is refused.
  auto game = std::make_unique<CGame>();
  CArchive archive(bytes.data(), bytes.size());
  std::string why;
  if (!game->Serialize(archive, &why)) {
    Error("cannot load " + path + ": " + (why.empty() ? "not a saved game" : why) +
          "; the game is unchanged");
    return;
  }
  m_game = std::move(game);
  m_fenGame = false;
  m_out << "info string loaded " << path << ": " << m_game->m_moveCount << " moves\n";
}

void CUciEngine::SaveGame(const std::string& path) {
  CArchive archive;
  if (!m_game->Serialize(archive)) {
    Error("the game could not be written");
    return;
  }
  const std::vector<uint8_t>& bytes = archive.Bytes();
  // Written beside the target and renamed over it only when complete, so a failed save keeps the old file.
  const std::string temporary = path + ".tmp";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) {
      Error("cannot write " + temporary);
      return;
    }
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
      std::remove(temporary.c_str());
      Error("cannot write " + temporary + "; " + path + " is unchanged");
      return;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    Error("cannot replace " + path + "; it is unchanged");
    return;
  }
  m_out << "info string saved " << path << ": " << bytes.size() << " bytes\n";
}

void CUciEngine::Bench() {
  const BenchResult result = RunBench();
  m_out << "Positions: " << result.positions << '\n';
  m_out << "Nodes searched: " << result.nodes << '\n';
  m_out << "Nodes/second: " << NodesPerSecond(result.nodes, result.microseconds) << '\n';
  m_out << "Total time (ms): " << result.microseconds / 1000 << '\n';
}
