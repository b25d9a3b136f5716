// nardu-engine: the UCI front end on standard input and output. "nardu-engine bench" runs the bench
// suite and exits.
#include <filesystem>
#include <iostream>
#include <string>

#include "book/opening_book.h"
#include "engine/uci.h"

#ifndef NARDU_DATA_DIR
#define NARDU_DATA_DIR ""
#endif

namespace {

// BOOK.DAT beside the executable (a build tree), else in the installed data folder.
std::string DataFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error && std::filesystem::exists(executable.parent_path() / "BOOK.DAT", error)) {
    return executable.parent_path().string();
  }
  return NARDU_DATA_DIR;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  SetBookDataFolder(DataFolder());
  CUciEngine engine(std::cin, std::cout);
  if (argc > 1) {
    const std::string command = argv[1];
    if (command != "bench") {
      std::cerr << "usage: nardu-engine [bench]\n";
      return 2;
    }
    engine.Execute("bench");
    return 0;
  }
  engine.Run();
  return 0;
}
