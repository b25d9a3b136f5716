#include "book/data_folder.h"

#include <filesystem>
#include <system_error>

#ifndef NARDU_DATA_DIR
#error "NARDU_DATA_DIR names the installed data folder; the build sets it"
#endif

namespace {

bool HoldsBook(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "BOOK.DAT", error);
}

}  // namespace

std::string ProgramDataFolder(const std::string& programFolder) {
  if (!programFolder.empty()) {
    const std::filesystem::path program(programFolder);
    if (HoldsBook(program)) return program.string();
    const std::filesystem::path shared = (program / ".." / "share" / "nardu").lexically_normal();
    if (HoldsBook(shared)) return shared.string();
  }
  return NARDU_DATA_DIR;
}
