// Replays the fuzzer's kept inputs through the reader and the load into the game state with the
// regular build, so that every input that once found a new path keeps being decoded (or refused)
// without harm.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/nrbf_reader.h"
#include "tests/storage/fuzz/decode_input.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

TEST(FuzzCorpusTest, EveryKeptInputDecodesOrIsRefused) {
  size_t inputs = 0;
  int loaded[4] = {};
  for (const auto& entry : std::filesystem::directory_iterator(BRONTOR_FUZZ_CORPUS)) {
    if (!entry.is_regular_file()) continue;
    const std::vector<uint8_t> bytes = test::ReadBytes(entry.path().string());
    ++loaded[test::DecodeInput(bytes.data(), bytes.size())];
    ++inputs;
  }
  EXPECT_GT(inputs, 0u) << "no corpus in " << BRONTOR_FUZZ_CORPUS;
  for (int record = 1; record <= 3; ++record) EXPECT_GT(loaded[record], 0) << "no input loads as record " << record;
  GlobalVariables::ResetToInitialValues();
}

}  // namespace
}  // namespace brontor
