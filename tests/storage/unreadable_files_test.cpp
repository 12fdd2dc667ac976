// Save files that are there but cannot be read, and temporary files left by a store cut short.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "game/state/global_variables.h"
#include "game/state/save_records.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using G = GlobalVariables;
namespace fs = std::filesystem;

class UnreadableFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G::ResetToInitialValues();
    DataFolder::Set(folder.Path());
  }
  void TearDown() override { G::ResetToInitialValues(); }
  test::TempFolder folder;
};

// What may stand in a save file's place, and how to tell it is still there untouched.
struct InPlace {
  const char* name;
  bool (*make)(const std::string& path);  // false: cannot be made here
  bool (*untouched)(const std::string& path);
};

const InPlace kInPlace[] = {
    {"a folder", [](const std::string& p) { return fs::create_directories(p + "/inside"); },
     [](const std::string& p) { return fs::exists(p + "/inside"); }},
    {"a FIFO", [](const std::string& p) { return !test::MakeFifo(p).empty() && fs::is_fifo(p); },
     [](const std::string& p) { return fs::is_fifo(p); }},
    {"a file without read permission",
     [](const std::string& p) {
       test::WriteBytes(p, {'k', 'e', 'e', 'p'});
       ::chmod(p.c_str(), 0200);
       return ::access(p.c_str(), R_OK) != 0;  // the super-user reads it anyway
     },
     [](const std::string& p) {
       ::chmod(p.c_str(), 0600);
       return test::ReadBytes(p) == std::vector<uint8_t>{'k', 'e', 'e', 'p'};
     }},
};

TEST_F(UnreadableFilesTest, ASaveThatCannotBeReadIsNeverReplacedNorClaimedCopied) {
  for (const InPlace& c : kInPlace) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Path() + kPlayerDataFile;
    if (!c.make(path)) {
      std::cout << "skipped: cannot make " << c.name << " here\n";
      continue;
    }
    G::coins = 77;
    test::LogCapture log;
    bool loaded = true;
    EXPECT_TRUE(test::ReturnsWithoutBlocking([&] { loaded = G::Load(); }, {path}));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(G::coins, 77);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("will not be replaced"), std::string::npos) << log.lines[0];
    EXPECT_EQ(log.lines[0].find(".bad"), std::string::npos) << log.lines[0];
    EXPECT_FALSE(fs::exists(path + ".bad"));
    std::string error;
    EXPECT_FALSE(G::Save(1, error));
    EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    EXPECT_TRUE(c.untouched(path));
    fs::remove_all(path);
  }
}

TEST_F(UnreadableFilesTest, StartUpDoesNotWaitOnFifosInPlaceOfTheSaves) {
  std::vector<std::string> fifos;
  for (const char* file : {kPlayerDataFile, kPlayerData2File, kPlayerData3File})
    fifos.push_back(test::MakeFifo(folder.Path() + file));
  test::LogCapture log;
  EXPECT_TRUE(test::ReturnsWithoutBlocking(
      [] {
        G::CheckSaveVersion();
        G::Load();
        G::Load2();
      },
      fifos));
  for (const std::string& fifo : fifos) EXPECT_TRUE(fs::is_fifo(fifo)) << fifo;
}

TEST_F(UnreadableFilesTest, TheNextStoreRemovesEveryStaleTemporaryFile) {
  for (const char* file : {kPlayerDataFile, kPlayerData2File, kPlayerData3File})
    test::WriteBytes(folder.Path() + file + ".tmp", {1, 2, 3});
  G::Save2();
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  EXPECT_TRUE(G::Load2());
}

}  // namespace
}  // namespace brontor
