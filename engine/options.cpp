// The engine's options: one table that the uci and ucci listings and setoption all read.
#include <charconv>

#include "book/opening_book.h"
#include "engine/search_thread.h"
#include "engine/uci.h"
#include "search/transposition_table.h"

namespace {

// The table's default size as the listings show it.
const std::string kHashDefaultText = std::to_string(CTranspositionTable::kDefaultMegabytes);
const char* const kHashDefault = kHashDefaultText.c_str();

}  // namespace

std::span<const EngineOption> CUciEngine::Options() {
  using O = EngineOption;
  static const EngineOption kOptions[] = {
      {"OwnBook", "usebook", O::CHECK, O::BOTH, "true", 0, 0, {}, &CUciEngine::ApplyOwnBook},
      {"BookFile", "bookfiles", O::STRING, O::BOTH, "BOOK.DAT", 0, 0, {}, &CUciEngine::ApplyBookFile},
      // Adapters such as uci2wb learn from it that the engine plays Xiangqi.
      {"UCI_Variant", "", O::COMBO, O::UCI_ONLY, "xiangqi", 0, 0, {"xiangqi"}, &CUciEngine::ApplyVariant},
      {"Style", "style", O::COMBO, O::BOTH, "Modern", 0, 0, {"Modern", "Classic"}, &CUciEngine::ApplyStyle},
      {"Hash",
       "hashsize",
       O::SPIN,
       O::BOTH,
       kHashDefault,
       CTranspositionTable::kLeastMegabytes,
       CTranspositionTable::kMostMegabytes,
       {},
       &CUciEngine::ApplyHash},
      {"Ponder", "ponder", O::CHECK, O::BOTH, "false", 0, 0, {}, &CUciEngine::ApplyPonder},
      {"Move Overhead", "moveoverhead", O::SPIN, O::BOTH, "50", 0, 5000, {}, &CUciEngine::ApplyMoveOverhead},
      {"Coordinates",
       "coordinates",
       O::COMBO,
       O::BOTH,
       "0-9",
       0,
       0,
       {"0-9", "1-10"},
       &CUciEngine::ApplyCoordinates},
      {"", "usemillisec", O::CHECK, O::UCCI_ONLY, "false", 0, 0, {}, &CUciEngine::ApplyMillisecondTimes},
      {"", "newgame", O::BUTTON, O::UCCI_ONLY, "", 0, 0, {}, &CUciEngine::ApplyNewGame},
  };
  return kOptions;
}

namespace {

const char* TypeName(EngineOption::Type type) {
  switch (type) {
    case EngineOption::CHECK:
      return "check";
    case EngineOption::SPIN:
      return "spin";
    case EngineOption::COMBO:
      return "combo";
    case EngineOption::STRING:
      return "string";
    case EngineOption::BUTTON:
      return "button";
  }
  return "string";
}

bool ShownIn(const EngineOption& option, Dialect dialect) {
  if (option.dialects == EngineOption::BOTH) return true;
  return (option.dialects == EngineOption::UCCI_ONLY) == (dialect == Dialect::UCCI);
}

// The option's line in the listing of the dialect.
std::string OptionLine(const EngineOption& option, Dialect dialect) {
  const bool ucci = dialect == Dialect::UCCI;
  std::string line =
      std::string("option ") + (ucci ? option.ucciName : std::string("name ") + option.uciName);
  line += std::string(" type ") + TypeName(option.type);
  if (option.type == EngineOption::BUTTON) return line;
  const std::string defaultPart = std::string(" default ") + option.defaultValue;
  std::string rest;
  if (option.type == EngineOption::SPIN)
    rest = " min " + std::to_string(option.min) + " max " + std::to_string(option.max);
  for (const char* value : option.values) rest += std::string(" var ") + value;
  // UCI names the default first, UCCI last.
  return ucci ? line + rest + defaultPart : line + defaultPart + rest;
}

// The option that a setoption names, in either dialect's form of the name.
const EngineOption* FindOption(const std::string& name) {
  const std::string wanted = Lower(name);
  for (const EngineOption& option : CUciEngine::Options()) {
    if ((*option.uciName && Lower(option.uciName) == wanted) ||
        (*option.ucciName && option.ucciName == wanted))
      return &option;
  }
  return nullptr;
}

}  // namespace

void CUciEngine::ListOptions() {
  for (const EngineOption& option : Options()) {
    if (ShownIn(option, m_dialect)) m_out << OptionLine(option, m_dialect) << '\n';
  }
}

void CUciEngine::SetOption(const std::string& line, const std::vector<std::string>& words) {
  // UCI: setoption name <name> [value <value>]; UCCI: setoption <name> [<value>]. The value is the rest
  // of the line (a path may hold blanks).
  std::string name;
  std::string value;
  bool hasValue = false;
  if (words.size() >= 3 && words[1] == "name") {
    size_t i = 2;
    for (; i < words.size() && words[i] != "value"; ++i) name += (name.empty() ? "" : " ") + words[i];
    hasValue = i < words.size();
    if (hasValue) value = RestAfterWord(line, "value");
  } else if (words.size() >= 2 && words[1] != "name") {
    name = words[1];
    hasValue = words.size() > 2;
    if (hasValue) value = RestAfterWords(line, 2);
  } else {
    Error(m_dialect == Dialect::UCCI ? "setoption needs: setoption <option> [<value>]"
                                     : "setoption needs: setoption name <option> value <value>");
    return;
  }
  const EngineOption* option = FindOption(name);
  if (option == nullptr) {
    Error("unknown option " + name);
    return;
  }
  const std::string shownName =
      m_dialect == Dialect::UCCI && *option->ucciName ? option->ucciName : option->uciName;
  switch (option->type) {
    case EngineOption::BUTTON:
      break;
    case EngineOption::CHECK: {
      const std::string flag = Lower(value);
      if (flag != "true" && flag != "false") {
        Error(shownName + " takes the value true or false, not '" + value + "'");
        return;
      }
      value = flag;
      break;
    }
    case EngineOption::SPIN: {
      int64_t number = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
      if (error != std::errc() || end != value.data() + value.size() || number < option->min ||
          number > option->max) {
        Error(shownName + " takes a number from " + std::to_string(option->min) + " to " +
              std::to_string(option->max) + ", not '" + value + "'");
        return;
      }
      break;
    }
    case EngineOption::COMBO: {
      const char* chosen = nullptr;
      for (const char* allowed : option->values) {
        if (Lower(allowed) == Lower(value)) chosen = allowed;
      }
      if (chosen == nullptr) {
        std::string list;
        for (const char* allowed : option->values) list += (list.empty() ? "" : ", ") + std::string(allowed);
        Error(shownName + " takes " + (option->values.size() == 1 ? "only " : "") + list + ", not '" + value +
              "'");
        return;
      }
      value = chosen;
      break;
    }
    case EngineOption::STRING:
      if (!hasValue && m_dialect == Dialect::UCI) {
        Error(shownName + " needs a value");
        return;
      }
      break;
  }
  (this->*option->apply)(value);
}

void CUciEngine::ApplyOwnBook(const std::string& value) {
  m_settings.ownBook = value == "true";
}

void CUciEngine::ApplyBookFile(const std::string& value) {
  ::SetBookFile(value);
  // Read it now, so that a missing or empty file is reported at once. An empty value restores the
  // usual search for BOOK.DAT.
  const std::string shown = value.empty() ? std::string("BOOK.DAT") : value;
  if (LoadBook()) {
    m_out << "info string book " << shown << ": " << g_openingBook.size() << " lines\n";
  } else {
    Error("no book lines could be read from " + shown);
  }
  // The game lines are kept only while a book is loaded: set the position again to follow the book.
}

void CUciEngine::ApplyStyle(const std::string& value) {
  m_settings.style = value == "Classic" ? SearchStyle::CLASSIC : SearchStyle::MODERN;
}

void CUciEngine::ApplyHash(const std::string& value) {
  size_t megabytes = 0;
  std::from_chars(value.data(), value.data() + value.size(), megabytes);
  if (!m_search->Modern().SetHashMegabytes(megabytes)) {
    Error("no memory for a Hash of " + value + " MiB; it stays at " +
          std::to_string(m_search->Modern().HashMegabytes()) + " MiB");
  }
}

void CUciEngine::ApplyVariant(const std::string&) {
  // Xiangqi is the one variant there is.
}

void CUciEngine::ApplyPonder(const std::string& value) {
  m_settings.ponder = value == "true";
}

void CUciEngine::ApplyMoveOverhead(const std::string& value) {
  std::from_chars(value.data(), value.data() + value.size(), m_settings.moveOverheadMs);
}

void CUciEngine::ApplyCoordinates(const std::string& value) {
  m_settings.coordinates = value == "1-10" ? Coordinates::RANKS_1_TO_10 : Coordinates::RANKS_0_TO_9;
}

void CUciEngine::ApplyMillisecondTimes(const std::string& value) {
  m_settings.millisecondTimes = value == "true";
}

void CUciEngine::ApplyNewGame(const std::string&) {
  NewGameObject();
}
