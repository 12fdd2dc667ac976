#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "game/state/global_variables.h"
#include "game/state/save_records.h"
#include "platform/storage/data_folder.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using G = GlobalVariables;

class SaveFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G::ResetToInitialValues();
    DataFolder::Set(folder.Path());
  }
  void TearDown() override { G::ResetToInitialValues(); }
  std::string File(const char* name) const { return folder.Path() + name; }
  bool Exists(const char* name) const { return std::filesystem::exists(File(name)); }

  test::TempFolder folder;
  test::LogCapture log;
};

void ExpectFirstLaunchValues() {
  EXPECT_EQ(G::level, 1);
  EXPECT_EQ(G::coins, 0);
  EXPECT_EQ(G::diamonds, 0);
  EXPECT_EQ(G::highScore, 0.0f);
  EXPECT_TRUE(G::firstRun);
  EXPECT_EQ(G::isCarUnlocked, kInitialCarsUnlocked);
  EXPECT_TRUE(G::isCarUnlocked[0]);
  EXPECT_EQ(G::currentCar, 0);
  EXPECT_EQ(G::carSpeed, kInitialUpgradeLevels);
  EXPECT_EQ(G::carFuel, kInitialUpgradeLevels);
  const float expected[8][2] = {{100, 45}, {100, 50}, {125, 55}, {150, 60}, {170, 70}, {200, 55}, {200, 55}, {300, 50}};
  for (int car = 0; car < 8; ++car) {
    EXPECT_EQ(G::carProperties[car][0], expected[car][0]) << car;
    EXPECT_EQ(G::carProperties[car][1], expected[car][1]) << car;
  }
  EXPECT_TRUE(G::swipeControl);
  EXPECT_EQ(G::dailyRewardDate.data, 0u);
  EXPECT_EQ(G::serverDate.data, 0u);
  EXPECT_EQ(G::sessionCount, 0);
  EXPECT_FALSE(G::feedback);
  EXPECT_EQ(G::roadSetSelected, 1);
}

TEST_F(SaveFilesTest, FirstLaunchWritesVersionZeroAndLoadsNothing) {
  G::CheckSaveVersion();
  EXPECT_TRUE(Exists(kPlayerData3File));
  EXPECT_FALSE(Exists(kPlayerDataFile));
  EXPECT_FALSE(G::Load());
  EXPECT_FALSE(G::Load2());
  ExpectFirstLaunchValues();
  G::gameVersion = 7;
  EXPECT_TRUE(G::Load3());
  EXPECT_EQ(G::gameVersion, 0);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SaveFilesTest, MissingVersionFileDiscardsRecordsOneAndTwo) {
  G::coins = 500;
  G::currentCar = 3;
  G::Save();
  G::Save2();
  G::ResetToInitialValues();
  G::CheckSaveVersion();
  EXPECT_FALSE(Exists(kPlayerDataFile));
  EXPECT_FALSE(Exists(kPlayerData2File));
  EXPECT_TRUE(Exists(kPlayerData3File));
  EXPECT_FALSE(G::Load());
  EXPECT_FALSE(G::Load2());
  ExpectFirstLaunchValues();
}

TEST_F(SaveFilesTest, DiscardedRecordsAreKeptAsBad) {
  G::coins = 500;
  G::Save();
  G::Save2();
  const auto one = test::ReadBytes(File(kPlayerDataFile)), two = test::ReadBytes(File(kPlayerData2File));
  G::CheckSaveVersion();
  EXPECT_EQ(test::ReadBytes(File(kPlayerDataFile) + ".bad"), one);
  EXPECT_EQ(test::ReadBytes(File(kPlayerData2File) + ".bad"), two);
  EXPECT_EQ(log.lines.size(), 1u);
}

// Only a version file that is not there at all means files of an earlier release. Whatever else
// stands at its name keeps records 1 and 2, says so once however often the check runs, and the
// game plays on.
TEST_F(SaveFilesTest, AVersionFileThatCannotBeReadKeepsTheRecords) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    void (*make)(const std::string& path);
  } cases[] = {
      {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }},
      {"a link loop", [](const std::string& p) { fs::create_symlink(p, p); }},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }},
      {"damaged", [](const std::string& p) { test::WriteBytes(p, {1, 2, 3}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    G::ResetToInitialValues();
    G::coins = 500;
    G::currentCar = 3;
    G::Save();
    G::Save2();
    const std::string version = File(kPlayerData3File);
    fs::remove_all(version);
    c.make(version);
    G::ResetToInitialValues();
    test::LogCapture captured;
    G::CheckSaveVersion();
    G::CheckSaveVersion();
    EXPECT_EQ(captured.lines.size(), 1u);
    EXPECT_TRUE(G::Load());
    EXPECT_TRUE(G::Load2());
    EXPECT_EQ(G::coins, 500);
    EXPECT_EQ(G::currentCar, 3);
    EXPECT_FALSE(Exists("/playerInfo.dat.bad"));
    fs::remove_all(version);
    fs::remove(version + ".bad");
  }
}

TEST_F(SaveFilesTest, VersionOneBecomesTwoAndAsksForTheControlsOnce) {
  G::coins = 42;
  G::Save();
  G::gameVersion = 1;
  G::Save3();
  G::ResetToInitialValues();

  G::CheckSaveVersion();
  EXPECT_TRUE(G::showControlOption);
  EXPECT_EQ(G::gameVersion, 2);
  EXPECT_TRUE(G::Load());
  EXPECT_EQ(G::coins, 42);

  // The next scene load (and the next launch) finds version 2 and leaves everything alone.
  G::showControlOption = false;
  G::gameVersion = 0;
  G::CheckSaveVersion();
  EXPECT_FALSE(G::showControlOption);
  EXPECT_EQ(G::gameVersion, 2);
}

TEST_F(SaveFilesTest, VersionsZeroAndTwoAreLeftAsTheyAre) {
  for (int version : {0, 2}) {
    G::gameVersion = version;
    G::Save3();
    G::Save();
    G::CheckSaveVersion();
    EXPECT_FALSE(G::showControlOption) << version;
    EXPECT_EQ(G::gameVersion, version);
    EXPECT_TRUE(Exists(kPlayerDataFile)) << version;
  }
}

TEST_F(SaveFilesTest, UnstoredChangeReturnsAtTheNextLoad) {
  G::continuousDays = 3;
  G::coins = 10;
  G::Save();
  G::Save2();
  G::continuousDays = 4;
  G::coins = 99;
  G::carSpeed[2] = 5;
  EXPECT_TRUE(G::Load());
  EXPECT_TRUE(G::Load2());
  EXPECT_EQ(G::continuousDays, 3);
  EXPECT_EQ(G::coins, 10);
  EXPECT_EQ(G::carSpeed[2], 1);
}

TEST_F(SaveFilesTest, RecordTwoRoundTripKeepsBothDatesWithTheirKinds) {
  G::isCarUnlocked = {true, false, true, false, false, true, false, true};
  G::currentCar = 5;
  G::serverDate = DateTime::FromTicks(637134336000000000ull, DateTime::Kind::Utc);
  G::dailyRewardDate = DateTime::FromTicks(638400000001234567ull, DateTime::Kind::Local);
  G::continuousDays = 6;
  G::sessionCount = 123456;
  G::feedback = true;
  G::swipeControl = false;
  const PlayerData2 stored = PlayerData2FromGlobals();
  G::Save2();
  G::ResetToInitialValues();
  EXPECT_TRUE(G::Load2());
  const PlayerData2 loaded = PlayerData2FromGlobals();
  EXPECT_EQ(loaded.isCarUnlocked, stored.isCarUnlocked);
  EXPECT_EQ(loaded.currentCar, 5);
  EXPECT_EQ(G::serverDate.data, stored.serverDate.data);
  EXPECT_EQ(G::serverDate.GetKind(), DateTime::Kind::Utc);
  EXPECT_EQ(G::dailyRewardDate.data, stored.dailyRewardDate.data);
  EXPECT_EQ(G::dailyRewardDate.GetKind(), DateTime::Kind::Local);
  EXPECT_EQ(loaded.continuousDays, 6);
  EXPECT_EQ(loaded.sessionCount, 123456);
  EXPECT_TRUE(loaded.feedback);
  EXPECT_FALSE(loaded.swipeControl);
}

TEST_F(SaveFilesTest, RecordOneRoundTripKeepsTheCarTables) {
  G::diamonds = 3;
  G::coins = 2147483647;
  G::highScore = 0.1f;
  G::firstRun = false;
  G::level = 17;
  G::carSpeed = {1, 2, 3, 4, 5, 6, 7, 8};
  G::carFuel = {8, 7, 6, 5, 4, 3, 2, 1};
  G::carProperties[3] = {157.5f, 63.0f};
  G::carProperties[7] = {500.0f, 120.0f};
  const PlayerData stored = PlayerDataFromGlobals();
  G::Save();
  G::ResetToInitialValues();
  EXPECT_TRUE(G::Load());
  const PlayerData loaded = PlayerDataFromGlobals();
  EXPECT_EQ(loaded.diamonds, stored.diamonds);
  EXPECT_EQ(loaded.coins, stored.coins);
  EXPECT_EQ(loaded.highScore, stored.highScore);
  EXPECT_FALSE(loaded.firstRun);
  EXPECT_EQ(loaded.level, 17);
  EXPECT_EQ(loaded.carSpeed, stored.carSpeed);
  EXPECT_EQ(loaded.carFuel, stored.carFuel);
  EXPECT_EQ(loaded.carProperties, stored.carProperties);
}

// Writes that cannot complete must leave the previous file exactly as it was, log one line and
// let the game go on. (Tests run as root, so a read-only folder would not stop the write.)
TEST_F(SaveFilesTest, FailedStoreKeepsTheOldFile) {
  G::coins = 77;
  G::Save();
  const std::vector<uint8_t> before = test::ReadBytes(File(kPlayerDataFile));
  // The temporary file's name is taken by a folder, so the new contents have nowhere to go.
  std::filesystem::create_directory(File(kPlayerDataFile) + ".tmp");
  G::coins = 78;
  G::Save();
  EXPECT_EQ(test::ReadBytes(File(kPlayerDataFile)), before);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("not stored"), std::string::npos) << log.lines[0];
  G::coins = 0;
  EXPECT_TRUE(G::Load());
  EXPECT_EQ(G::coins, 77);
}

TEST_F(SaveFilesTest, StoreOverAFolderFailsCleanly) {
  std::filesystem::create_directory(File(kPlayerData2File));
  std::filesystem::create_directory(File(kPlayerData2File) + "/inside");
  G::Save2();
  EXPECT_TRUE(std::filesystem::is_directory(File(kPlayerData2File) + "/inside"));
  EXPECT_FALSE(std::filesystem::exists(File(kPlayerData2File) + ".tmp"));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SaveFilesTest, StoreIntoAnImpossiblePathFailsCleanly) {
  DataFolder::Set(folder.Path() + "/" + std::string(300, 'x'));
  G::Save3();
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_FALSE(G::Load3());
}

TEST_F(SaveFilesTest, StoreCreatesAMissingDataFolder) {
  DataFolder::Set(folder.Path() + "/new/profile");
  G::gameVersion = 2;
  G::Save3();
  G::gameVersion = 0;
  EXPECT_TRUE(G::Load3());
  EXPECT_EQ(G::gameVersion, 2);
}

}  // namespace
}  // namespace brontor
