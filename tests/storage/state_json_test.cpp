#include <gtest/gtest.h>

#include <bit>
#include <sstream>

#include "game/state/global_variables.h"
#include "game/state/save_show.h"
#include "game/state/state_json.h"
#include "platform/storage/data_folder.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using G = GlobalVariables;
using nlohmann::json;

class StateJsonTest : public ::testing::Test {
 protected:
  void SetUp() override { G::ResetToInitialValues(); }
  void TearDown() override { G::ResetToInitialValues(); }
};

TEST_F(StateJsonTest, PrintsEveryFieldInTheAutomationShapes) {
  G::highScore = 0.1f;
  G::dailyRewardDate = DateTime::FromTicks(638712345678901234ull, DateTime::Kind::Local);
  const json state = GlobalsToJson();
  EXPECT_EQ(state.size(), 19u);
  for (const char* name : {"level", "coins", "diamonds", "highScore", "firstRun", "isCarUnlocked", "currentCar",
                           "carSpeed", "carFuel", "carProperties", "dailyRewardDate", "continuousDays", "serverDate",
                           "sessionCount", "feedback", "swipeControl", "gameVersion", "showControlOption",
                           "roadSetSelected"})
    EXPECT_TRUE(state.contains(name)) << name;
  EXPECT_EQ(state["highScore"].dump(), "0.1");
  EXPECT_EQ(state["carProperties"].dump(),
            "[[100.0,45.0],[100.0,50.0],[125.0,55.0],[150.0,60.0],[170.0,70.0],[200.0,55.0],[200.0,55.0],[300.0,50.0]]");
  EXPECT_EQ(state["dailyRewardDate"], json({{"ticks", 638712345678901234ull}, {"kind", "Local"}}));
  EXPECT_EQ(state["serverDate"], json({{"ticks", 0}, {"kind", "Unspecified"}}));
  EXPECT_EQ(state["isCarUnlocked"], json({true, false, false, false, false, false, false, false}));
}

TEST_F(StateJsonTest, WhatIsPrintedCanBeSetBack) {
  G::coins = 999;
  G::highScore = 1234.5677f;
  G::carProperties[5] = {210.0f, 57.75f};
  G::serverDate = DateTime::FromTicks(5, DateTime::Kind::Utc);
  G::isCarUnlocked[6] = true;
  const json printed = GlobalsToJson();
  G::ResetToInitialValues();
  std::string error;
  for (const auto& [name, value] : printed.items()) ASSERT_TRUE(SetGlobal(name, value, error)) << name << ": " << error;
  EXPECT_EQ(GlobalsToJson(), printed);
  EXPECT_EQ(G::highScore, 1234.5677f);
  EXPECT_EQ(G::serverDate.data, DateTime::FromTicks(5, DateTime::Kind::Utc).data);
}

TEST_F(StateJsonTest, ShortestFloatTextReadsBackAsTheSameFloat) {
  for (uint32_t bits = 1; bits < 0x7F800000u; bits += 0x00A3D70Bu) {
    const float f = std::bit_cast<float>(bits);
    std::string error;
    ASSERT_TRUE(SetGlobal("highScore", json::parse(FloatToJson(f).dump()), error));
    EXPECT_EQ(std::bit_cast<uint32_t>(G::highScore), bits) << FloatToJson(f).dump();
  }
}

TEST_F(StateJsonTest, RefusesUnknownFieldsAndWrongShapesChangingNothing) {
  const struct {
    const char* field;
    json value;
  } cases[] = {
      {"money", 5},
      {"level", 1.5},
      {"level", "3"},
      {"level", 4294967296ll},
      {"firstRun", 1},
      {"highScore", "fast"},
      {"highScore", 1e300},
      {"carSpeed", json::array({1, 2, 3})},
      {"carSpeed", json::array({1, 2, 3, 4, 5, 6, 7, "8"})},
      {"carProperties", json::array({1, 2, 3, 4, 5, 6, 7, 8})},
      {"carProperties", json::array({{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2, 3}})},
      {"serverDate", 5},
      {"serverDate", {{"ticks", 5}, {"kind", "Mars"}}},
      {"serverDate", {{"ticks", -1}, {"kind", "Utc"}}},
      {"serverDate", {{"ticks", 3155378976000000000ull}, {"kind", "Utc"}}},
      {"currentCar", 8},
  };
  const json before = GlobalsToJson();
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SetGlobal(c.field, c.value, error)) << c.field << " " << c.value.dump();
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_EQ(GlobalsToJson(), before) << c.field;
  }
}

TEST_F(StateJsonTest, RefusesValuesNoSavedGameCouldHoldNamingTheRange) {
  json properties = GlobalsToJson()["carProperties"];
  json negativeFuel = properties, fastCar = properties, hugeSpeed = properties, slowCar = properties;
  negativeFuel[3][0] = -1;
  fastCar[7][1] = 500.5;
  hugeSpeed[0][1] = 3.4e38;
  slowCar[4][1] = 69.9;
  const struct {
    const char* field;
    json value;
    const char* range;
  } cases[] = {
      {"coins", -1, "from 0 to 2147483647"},
      {"diamonds", -2147483648ll, "from 0 to 2147483647"},
      {"highScore", -1, "from 0 to 3.4028234663852886e+38"},
      {"level", 0, "from 1 to 1000001"},
      {"level", -3, "from 1 to 1000001"},
      {"level", 1000002, "from 1 to 1000001"},
      {"continuousDays", 99, "from 0 to 7"},
      {"continuousDays", -1, "from 0 to 7"},
      {"sessionCount", -1, "from 0 to 2147483647"},
      {"gameVersion", 3, "from 0 to 2"},
      {"roadSetSelected", 0, "from 1 to 3"},
      {"roadSetSelected", 4, "from 1 to 3"},
      {"isCarUnlocked", json::array({false, false, false, false, false, false, false, false}), "car 0"},
      {"isCarUnlocked", json::array({false, true, true, true, true, true, true, true}), "car 0"},
      {"carSpeed", json::array({1, 1, 1, 0, 1, 1, 1, 1}), "element 3 expects a value from 1"},
      {"carFuel", json::array({1, 1, 1, 1, 1, 1, 1, -4}), "element 7 expects a value from 1"},
      {"carProperties", negativeFuel, "car 3 fuel expects a value from 150 to 5000"},
      {"carProperties", fastCar, "car 7 speed expects a value from 50 to 500"},
      {"carProperties", hugeSpeed, "car 0 speed expects a value from 45 to 500"},
      {"carProperties", slowCar, "car 4 speed expects a value from 70 to 500"},
  };
  const json before = GlobalsToJson();
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(SetGlobal(c.field, c.value, error)) << c.field << " " << c.value.dump();
    EXPECT_NE(error.find(std::string("'") + c.field + "'"), std::string::npos) << error;
    EXPECT_NE(error.find(c.range), std::string::npos) << error;
    EXPECT_EQ(GlobalsToJson(), before) << c.field;
  }
  // The ends of each range are values the game itself holds or stores: a car's first-launch
  // values, the bought caps, the gift box's free step past them, the level after the last.
  json upgraded = properties;
  upgraded[0] = {500, 120};
  upgraded[2] = {5000, 500};
  const std::pair<const char*, json> edges[] = {
      {"coins", 0},          {"level", 1},          {"level", 1000001},
      {"continuousDays", 7}, {"continuousDays", 0}, {"gameVersion", 2},
      {"roadSetSelected", 3}, {"carProperties", properties}, {"carProperties", upgraded},
      {"isCarUnlocked", json::array({true, false, false, false, false, false, false, false})},
  };
  for (const auto& [field, value] : edges) {
    std::string error;
    EXPECT_TRUE(SetGlobal(field, value, error)) << field << " " << value.dump() << ": " << error;
  }
}

TEST_F(StateJsonTest, RecordsByNumber) {
  test::TempFolder folder;
  DataFolder::Set(folder.Path());
  std::string error;
  bool loaded = true;
  ASSERT_TRUE(LoadRecord(2, loaded, error));
  EXPECT_FALSE(loaded);
  G::sessionCount = 8;
  ASSERT_TRUE(SaveRecord(2, error));
  G::sessionCount = 0;
  ASSERT_TRUE(LoadRecord(2, loaded, error));
  EXPECT_TRUE(loaded);
  EXPECT_EQ(G::sessionCount, 8);
  EXPECT_FALSE(SaveRecord(4, error));
  EXPECT_FALSE(LoadRecord(0, loaded, error));
  EXPECT_FALSE(error.empty());
}

TEST_F(StateJsonTest, SaveShowListsGoodMissingAndDamagedRecords) {
  test::TempFolder folder;
  DataFolder::Set(folder.Path());
  G::coins = 250;
  G::Save();
  test::WriteBytes(folder.File("playerInfo3.dat"), {1, 2, 3});
  std::ostringstream out, err;
  EXPECT_EQ(SaveShow(folder.Path(), out, err), 1);
  const json shown = json::parse(out.str());
  ASSERT_EQ(shown["records"].size(), 3u);
  EXPECT_EQ(shown["records"][0]["status"], "ok");
  EXPECT_EQ(shown["records"][0]["values"]["coins"], 250);
  EXPECT_EQ(shown["records"][0]["values"]["carProperties"][7], json({300.0, 50.0}));
  EXPECT_EQ(shown["records"][1]["status"], "missing");
  EXPECT_EQ(shown["records"][2]["status"], "damaged");
  EXPECT_FALSE(shown["records"][2]["error"].get<std::string>().empty());
  EXPECT_NE(err.str().find("playerInfo3.dat"), std::string::npos);
  // Showing is read-only: no copies, nothing renamed.
  EXPECT_FALSE(std::filesystem::exists(folder.File("playerInfo3.dat.bad")));

  G::Save3();
  std::ostringstream out2, err2;
  EXPECT_EQ(SaveShow(folder.Path(), out2, err2), 0);
  EXPECT_TRUE(err2.str().empty());
}

}  // namespace
}  // namespace brontor
