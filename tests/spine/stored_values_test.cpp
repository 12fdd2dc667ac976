// Values a save file may hold that no play could have made: each is replaced as the record
// loads, the rest of the record is kept, and the game plays on.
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

// A one-byte damage once made the car's speed NaN: its position went with it, and the level could
// never be cleared.
TEST_F(StoredValuesTest, OutOfRangeValuesAreReplacedAndTheLevelIsCleared) {
  PlayerData r1 = PlayerDataFromGlobals();
  r1.level = kMax;
  r1.coins = 4321;
  r1.diamonds = -7;
  r1.carProperties[0] = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
  r1.carSpeed[0] = 3;
  Store(r1, kPlayerDataFile);
  PlayerData2 r2 = PlayerData2FromGlobals();
  r2.continuousDays = 99;
  r2.sessionCount = 12;
  Store(r2, kPlayerData2File);
  Ask({{"cmd", "reload"}});
  Step(1);
  Json g = State()["globals"];
  EXPECT_EQ(g["level"], 1);
  EXPECT_EQ(g["diamonds"], 0);
  EXPECT_EQ(g["carProperties"][0], Json({100.0, 45.0}));
  EXPECT_EQ(g["continuousDays"], 0);
  EXPECT_EQ(g["coins"], 4321) << "the rest of the record is kept";
  EXPECT_EQ(g["carSpeed"][0], 3);
  EXPECT_EQ(g["sessionCount"], 12);
  Drive();
  EXPECT_EQ(State()["car"]["moveSpeed"], 45.0);
  FinishLevel();
  G::ResetToInitialValues();
  ASSERT_TRUE(G::Load());
  EXPECT_EQ(G::level, 2) << "the level was cleared";
  EXPECT_EQ(G::carProperties[0][1], 45.0f);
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

// What the car can do, and nothing beyond: a speed of 3.4e38 once left the car at no position.
TEST_F(StoredValuesTest, SetTakesExactlyWhatTheCarCanHold) {
  Drive();
  const float tank = State()["car"]["maxHealth"].get<float>();
  const struct {
    const char* field;
    double value;
    const char* range;  // empty: accepted
  } cases[] = {
      {"car.moveSpeed", 3.4e38, "from 0 to 500"}, {"car.moveSpeed", 500.5, "from 0 to 500"},
      {"car.moveSpeed", -1, "from 0 to 500"},     {"car.health", tank + 1, "from 0 to 100"},
      {"car.health", -0.5, "from 0 to 100"},      {"car.moveSpeed", 500, ""},
      {"car.moveSpeed", 0, ""},                   {"car.health", tank, ""},
  };
  for (const auto& c : cases) {
    Json a = Json::parse(channel_->HandleLine(Json{{"cmd", "set"}, {"field", c.field}, {"value", c.value}}.dump()));
    EXPECT_EQ(a["ok"], *c.range == '\0') << c.field << " " << c.value << ": " << a.dump();
    if (*c.range == '\0') continue;
    const std::string expected = std::string("'") + c.field + "' expects a value " + c.range;
    EXPECT_NE(a.value("error", "").find(expected), std::string::npos) << a.dump();
  }
  EXPECT_EQ(State()["car"]["moveSpeed"], 0.0);
  EXPECT_EQ(State()["car"]["health"], tank);
}

}  // namespace
}  // namespace brontor
