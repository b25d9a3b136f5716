// A fuzz target's committed corpus replayed as a unit test, so that the target's checks (the rules-only
// reference move generator and evaluation among them) run in every build, not only under libFuzzer:
// each input once, in name order. A failed check stops the program with the check and, just before it,
// the name of the input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The custom mutators of some targets hand inputs on to libFuzzer's own mutator; a replay never mutates.
extern "C" size_t LLVMFuzzerMutate(uint8_t* /*data*/, size_t size, size_t /*maxSize*/) {
  return size;
}

namespace {

TEST(FuzzCorpus, EveryCommittedInputPassesItsTarget) {
  std::vector<std::filesystem::path> inputs;
  for (const auto& entry : std::filesystem::directory_iterator(NARDU_FUZZ_CORPUS)) {
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  }
  std::sort(inputs.begin(), inputs.end());
  ASSERT_FALSE(inputs.empty()) << NARDU_FUZZ_CORPUS;
  for (const auto& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    ASSERT_TRUE(file) << input;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "input %s\n", input.filename().c_str());
    // libFuzzer never hands a target a null pointer, even for an empty input.
    const uint8_t none = 0;
    EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.empty() ? &none : bytes.data(), bytes.size()), 0) << input;
  }
}

}  // namespace
