// nardu-engine: the UCI front end on standard input and output. "nardu-engine bench" runs the bench
// suite and exits.
#include <filesystem>
#include <iostream>
#include <string>

#include "book/data_folder.h"
#include "book/opening_book.h"
#include "engine/uci.h"

namespace {

// The folder of the running executable, or "" when the system does not say.
std::string ExecutableFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string() : executable.parent_path().string();
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  SetBookDataFolder(ProgramDataFolder(ExecutableFolder()));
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
