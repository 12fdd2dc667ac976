// Values a save file may hold that no play could have made: they load as they are, and the
// game brings them into range where it uses them.
#include "tests/spine/run_end_fixture.h"

#include <limits>

#include "game/run/game_controller.h"
#include "game/state/level_range.h"
#include "game/state/save_records.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using G = GlobalVariables;
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// Levels below 1 give the lowest target, and from 1000000 on the target stays at 625000000. Just
// below that, 999999 × 625 = 624999375 is cut to the multiple of 250 under it, 624999250.
TEST(LevelTargetTest, AnyStoredLevelGivesATargetInRange) {
  const std::pair<int32_t, float> cases[] = {
      {kMin, 1000},         {-5, 1000},           {0, 1000},
      {999999, 624999250},  {1000000, 625000000}, {3435974, 625000000},  // 625 × 3435974 passes 32 bits
      {kMax - 1, 625000000}, {kMax, 625000000},
  };
  for (auto [level, target] : cases) EXPECT_EQ(GameController::TargetForLevel(level), target) << level;
}

class StoredValuesTest : public RunEndTest {
 protected:
  // Encodes the record straight into the save file, because the channel's set command refuses
  // values such as negative coins.
  template <class Record>
  void Store(const Record& record, const char* file) {
    std::vector<uint8_t> bytes;
    Encode(record, bytes);
    test::WriteBytes(dir_.string() + file, bytes);
  }
};

TEST_F(StoredValuesTest, OutOfRangeFileLoadsAndTheLevelIsPlayed) {
  // Both records start from the current globals, so just the fields changed here are out of range.
  PlayerData r1 = PlayerDataFromGlobals();
  r1.level = kMax;
  r1.coins = -5;
  r1.diamonds = -7;
  Store(r1, kPlayerDataFile);
  PlayerData2 r2 = PlayerData2FromGlobals();
  r2.continuousDays = 99;
  r2.sessionCount = -1;
  r2.isCarUnlocked = {};
  Store(r2, kPlayerData2File);
  Ask({{"cmd", "reload"}});
  Step(1);
  Json s = State();
  EXPECT_EQ(s["globals"]["level"], kMax) << "the record is kept as stored";
  EXPECT_EQ(s["globals"]["coins"], -5);
  EXPECT_EQ(s["globals"]["continuousDays"], 99);
  EXPECT_EQ(s["run"]["levelTarget"], 625000000.0);
  EXPECT_EQ(Ui("TargetText")["text"], "Target. 6.25e+08");
  Drive();
  FinishLevel();
  // Memory is cleared first, so the values checked below can come only from the file written at
  // the level's end.
  G::ResetToInitialValues();
  ASSERT_TRUE(G::Load());
  EXPECT_EQ(G::level, kHighestLevel + 1) << "the level after the one played";
  // The reward is a tenth of the 625000000 target, and the negative balance still counts: 62499995
  // coins are stored.
  EXPECT_EQ(G::coins, -5 + 62500000);
}

TEST_F(StoredValuesTest, ChannelRefusesWhatNoSaveHoldsAndRecordNumbersItCannotRead) {
  // 1e39 is beyond the largest float, about 3.4e38. The record numbers are 2^32 + 1 and -2^32 + 1,
  // which both become 1 when cut to 32 bits.
  const Json refused[] = {
      {{"cmd", "set"}, {"field", "coins"}, {"value", -1}},
      {{"cmd", "set"}, {"field", "level"}, {"value", 0}},
      {{"cmd", "set"}, {"field", "car.health"}, {"value", 1e39}},
      {{"cmd", "save"}, {"record", 4294967297ll}},  // was cut to record 1
      {{"cmd", "load"}, {"record", -4294967295ll}},
  };
  for (const Json& r : refused) {
    // Sent without Ask, which would fail the test on an answer that is not ok.
    Json a = Json::parse(channel_->HandleLine(r.dump()));
    EXPECT_EQ(a["ok"], false) << r.dump();
    EXPECT_TRUE(a["error"].is_string()) << r.dump();
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "playerInfo.dat"));
  EXPECT_EQ(State()["globals"]["coins"], 0);
}

}  // namespace
}  // namespace brontor
