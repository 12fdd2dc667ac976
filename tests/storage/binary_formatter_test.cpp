// Compares our save files with .NET's BinaryFormatter (mono) in both directions.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "game/state/global_variables.h"
#include "game/state/save_records.h"
#include "platform/storage/data_folder.h"
#include "tests/storage/storage_test_support.h"
#include "tests/storage/value_sets.h"

namespace brontor {
namespace {

using G = GlobalVariables;
using test::kValueSets;
using test::ValueSet;
using test::ValuesText;

#if defined(BRONTOR_MONO) && defined(BRONTOR_REFERENCE_TOOL)
constexpr bool kHaveMono = true;
constexpr const char* kMono = BRONTOR_MONO;
constexpr const char* kTool = BRONTOR_REFERENCE_TOOL;
#else
constexpr bool kHaveMono = false;
constexpr const char* kMono = "";
constexpr const char* kTool = "";
#endif

// Runs the reference tool and returns its standard output; `ok` is its success.
std::string RunTool(const std::string& arguments, bool& ok) {
  const std::string command = std::string(kMono) + " " + kTool + " " + arguments;
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) {
    ok = false;
    return out;
  }
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) out.append(buffer, n);
  ok = ::pclose(pipe) == 0;
  return out;
}

// BinaryFormatter writes the three files of the current GlobalVariables into `folder`.
bool WriteWithBinaryFormatter(const test::TempFolder& folder) {
  const std::string text = ValuesText();
  test::WriteBytes(folder.File("values.txt"), std::vector<uint8_t>(text.begin(), text.end()));
  bool ok = false;
  RunTool("write " + folder.Path() + " " + folder.File("values.txt"), ok);
  return ok;
}

class BinaryFormatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!kHaveMono) GTEST_SKIP() << "mcs or mono was not found when the build was configured; install mono-mcs and "
                                    "mono-runtime (./dev setup) to compare with BinaryFormatter";
  }
  void TearDown() override { G::ResetToInitialValues(); }
};

TEST_F(BinaryFormatterTest, OurFilesAreByteIdenticalToBinaryFormatters) {
  for (const ValueSet& set : kValueSets) {
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    test::TempFolder ours, theirs;
    DataFolder::Set(ours.Path());
    G::Save();
    G::Save2();
    G::Save3();
    ASSERT_TRUE(WriteWithBinaryFormatter(theirs));
    for (const char* file : {"playerInfo.dat", "playerInfo2.dat", "playerInfo3.dat"})
      EXPECT_EQ(test::ReadBytes(ours.File(file)), test::ReadBytes(theirs.File(file))) << file;
  }
}

TEST_F(BinaryFormatterTest, BinaryFormatterReadsOurFiles) {
  for (const ValueSet& set : kValueSets) {
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    test::TempFolder ours;
    DataFolder::Set(ours.Path());
    G::Save();
    G::Save2();
    G::Save3();
    bool ok = false;
    EXPECT_EQ(RunTool("dump " + ours.Path(), ok), ValuesText());
    EXPECT_TRUE(ok);
  }
}

TEST_F(BinaryFormatterTest, WeReadBinaryFormattersFilesExactly) {
  for (const ValueSet& set : kValueSets) {
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    const std::string expected = ValuesText();
    test::TempFolder theirs;
    ASSERT_TRUE(WriteWithBinaryFormatter(theirs));
    G::ResetToInitialValues();
    // The codec's own reading: a load would also bring the extremes into the game's ranges.
    PlayerData r1;
    PlayerData2 r2;
    PlayerData3 r3;
    std::string error;
    ASSERT_TRUE(Decode(test::ReadBytes(theirs.File("playerInfo.dat")), r1, error)) << error;
    ASSERT_TRUE(Decode(test::ReadBytes(theirs.File("playerInfo2.dat")), r2, error)) << error;
    ASSERT_TRUE(Decode(test::ReadBytes(theirs.File("playerInfo3.dat")), r3, error)) << error;
    ApplyToGlobals(r1);
    ApplyToGlobals(r2);
    ApplyToGlobals(r3);
    EXPECT_EQ(ValuesText(), expected);
  }
}

// The committed reference files are BinaryFormatter's own; with BRONTOR_UPDATE_REFERENCE_FILES=1
// this writes them afresh instead.
TEST_F(BinaryFormatterTest, CommittedReferenceFilesAreBinaryFormatters) {
  const bool update = std::getenv("BRONTOR_UPDATE_REFERENCE_FILES") != nullptr;
  for (const ValueSet& set : kValueSets) {
    if (set.folder == nullptr) continue;
    SCOPED_TRACE(set.name);
    G::ResetToInitialValues();
    set.apply();
    test::TempFolder theirs;
    ASSERT_TRUE(WriteWithBinaryFormatter(theirs));
    const std::string committed = std::string(BRONTOR_REFERENCE_FILES) + "/" + set.folder;
    for (const char* file : {"playerInfo.dat", "playerInfo2.dat", "playerInfo3.dat"}) {
      if (update) {
        std::filesystem::create_directories(committed);
        test::WriteBytes(committed + "/" + file, test::ReadBytes(theirs.File(file)));
      }
      EXPECT_EQ(test::ReadBytes(committed + "/" + file), test::ReadBytes(theirs.File(file))) << file;
    }
  }
}

}  // namespace
}  // namespace brontor
