#include <gtest/gtest.h>

#include <set>

#include "app/automation.h"
#include "app/game_commands.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

class ChannelTest : public ::testing::Test {
 protected:
  ChannelTest() : host(MakeOptions()), channel(host) {
    Log::SetQuiet(true);
    std::string error;
    EXPECT_TRUE(host.Start(error)) << error;
  }
  static Options MakeOptions() {
    Options o;
    o.headless = true;
    return o;
  }
  Json Ask(const std::string& line) { return Json::parse(channel.HandleLine(line)); }
  GameHost host;
  AutomationChannel channel;
};

TEST_F(ChannelTest, MalformedRequestsGetErrorAnswersAndTheGameGoesOn) {
  const char* bad[] = {
      "",                                   // empty line
      "not json",                           // not JSON
      "[1, 2]",                             // not an object
      "{\"id\": 3}",                        // no command
      "{\"cmd\": 5}",                       // command not a string
      "{\"cmd\": \"fly\"}",                 // unknown command
      "{\"cmd\": \"step\"}",                // missing argument
      "{\"cmd\": \"step\", \"frames\": \"x\"}",
      "{\"cmd\": \"step\", \"frames\": -1}",
      "{\"cmd\": \"tap\", \"x\": 1}",
      "{\"cmd\": \"swipe\", \"from\": [0], \"to\": [1, 2]}",
      "{\"cmd\": \"spawn\", \"template\": \"Nothing\", \"x\": 0, \"y\": 0, \"z\": 0}",
      "{\"cmd\": \"objects\"}",
  };
  for (const char* line : bad) {
    Json a = Ask(line);
    EXPECT_FALSE(a["ok"].get<bool>()) << line;
    EXPECT_TRUE(a["error"].is_string()) << line;
  }
  Json step = Ask(R"({"cmd": "step", "frames": 2, "id": "s"})");
  EXPECT_TRUE(step["ok"].get<bool>());
  EXPECT_EQ(step["id"], "s");
  EXPECT_EQ(step["frame"], 2);
}

TEST_F(ChannelTest, StepSecondsRoundsToWholeFramesAndTapTakesTwoFrames) {
  Json a = Ask(R"({"cmd": "step", "seconds": 1.0})");
  EXPECT_EQ(a["frame"], 30);
  EXPECT_DOUBLE_EQ(a["realTime"].get<double>(), 1.0);
  Json t = Ask(R"({"cmd": "tap", "x": 540, "y": 960})");
  EXPECT_EQ(t["frame"], 32);
}

TEST_F(ChannelTest, TouchCommandsReachInput) {
  Ask(R"({"cmd": "press", "x": 100, "y": 200})");
  Ask(R"({"cmd": "step", "frames": 1})");
  ASSERT_EQ(host.GetInput().TouchCount(), 1);
  EXPECT_EQ(host.GetInput().Touches()[0].phase, TouchPhase::Began);
  Ask(R"({"cmd": "tilt", "x": -0.4})");
  EXPECT_FLOAT_EQ(host.GetInput().Acceleration().x, -0.4f);
}

// Lines that once ended the process or were cut to a different request: each gets an error
// answer, and the game goes on.
TEST_F(ChannelTest, HostileNumbersAndNestingGetErrorAnswers) {
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string lines[] = {
      R"({"cmd": "state", "x": 1e400})",                  // too large for a double
      R"({"cmd": "state", "x": [1, {"y": -1e400}]})",
      R"({"cmd": "state", "id": )" + deep + "}",          // nesting that overflowed the stack
      deep,
      R"({"cmd": "step", "frames": 4294967297})",          // was cut to 1 frame
      R"({"cmd": "step", "frames": -4294967295})",
      R"({"cmd": "step", "seconds": 1e300})",
      R"({"cmd": "swipe", "from": [0, 0], "to": [1, 1], "frames": 4294967300})",
      R"({"cmd": "press", "x": 1e39, "y": 0})",           // beyond a float
      R"({"cmd": "move", "x": 0, "y": -1e39})",
      R"({"cmd": "release", "x": 0, "y": 1e39, "finger": 4294967296})",
      R"({"cmd": "tilt", "x": 3.5e38})",
      R"({"cmd": "swipe", "from": [1e39, 0], "to": [1, 1]})",
      R"({"cmd": "swipe", "from": [0, 0], "to": [1, -1e39]})",
      R"({"cmd": "tap", "x": 0, "y": 1e39})",
      R"({"cmd": "spawn", "template": "x", "x": 0, "y": 0, "z": 1e39})",
      // A NUL once cut the line there and ran what stood before it.
      std::string(R"({"cmd": "step", "frames": 3})") + '\0' + "junk",
      std::string(R"({"cmd": "step", "frames":)") + '\0' + R"( 3})",
  };
  for (const std::string& line : lines) {
    Json a = Ask(line);
    EXPECT_FALSE(a["ok"].get<bool>()) << line.substr(0, 80);
    EXPECT_TRUE(a["error"].is_string()) << line.substr(0, 80);
  }
  EXPECT_EQ(host.GetInput().TouchCount(), 0);
  EXPECT_EQ(host.GetInput().Acceleration().x, 0.0f);
  Json step = Ask(R"({"cmd": "step", "frames": 1})");
  EXPECT_EQ(step["frame"], 1) << "nothing was stepped by the refused lines";
  // Nesting within the cap is still echoed.
  Json a = Ask(R"({"cmd": "step", "frames": 0, "id": [[[{"k": [1]}]]]})");
  EXPECT_EQ(a["id"], Json::parse(R"([[[{"k": [1]}]]])"));
}

// Each copy costs every physics step more: past the bound, spawn refuses; copies that are gone
// (a reload) make room again.
TEST_F(ChannelTest, SpawnRefusesBeyondItsBoundOfLiveCopies) {
  auto spawn = [this](int i) {
    return Ask(Json{{"cmd", "spawn"}, {"template", "CityBus"}, {"x", 0}, {"y", 0}, {"z", 1000 + 40 * i}}.dump());
  };
  for (size_t i = 0; i < AutomationChannel::kMaxSpawned; ++i) ASSERT_EQ(spawn(static_cast<int>(i))["ok"], true) << i;
  Json refused = spawn(-1);
  EXPECT_EQ(refused["ok"], false);
  EXPECT_NE(refused["error"].get<std::string>().find(std::to_string(AutomationChannel::kMaxSpawned)), std::string::npos)
      << refused.dump();
  Ask(R"({"cmd": "reload"})");
  EXPECT_EQ(spawn(0)["ok"], true);
}

TEST_F(ChannelTest, HelpListsEveryCommandWithItsArguments) {
  const char* contract[] = {"step",  "press", "move",   "release", "tap",  "swipe", "tilt",   "click",
                            "state", "ui",    "objects", "set",    "save", "load",  "spawn",  "ads",
                            "events", "screenshot", "reload", "quit", "clock", "prefs", "notify", "autoplay", "project", "help"};
  AutomationChannel full(host);
  AddGameCommands(full, host);
  auto ask = [&full](const Json& request) { return Json::parse(full.HandleLine(request.dump())); };
  Json lines = ask({{"cmd", "help"}})["commands"];
  ASSERT_TRUE(lines.is_array());
  std::set<std::string> listed;
  for (const Json& line : lines) {
    const std::string text = line.get<std::string>();
    const std::string name = text.substr(0, text.find(' '));
    listed.insert(name);
    EXPECT_NE(text.find(" -- "), std::string::npos) << text;
    if (name == "quit") continue;
    EXPECT_EQ(ask({{"cmd", name}})["error"].dump().find("unknown command"), std::string::npos) << name;
  }
  for (const char* name : contract) EXPECT_TRUE(listed.count(name)) << name;
  EXPECT_EQ(listed.size(), lines.size()) << "one line each";
}

TEST(JsonFloatTest, FewestDigitsThatReadBackAsTheSameFloat) {
  EXPECT_EQ(JsonFloat(0.1f).dump(), "0.1");
  EXPECT_EQ(JsonFloat(45.0f).dump(), "45.0");
  EXPECT_EQ(JsonFloat(1.05f * 45.0f).dump(), "47.249996");  // float arithmetic shows as it is
  EXPECT_EQ(JsonFloat(16777217.0f).get<double>(), 16777216.0);
}

}  // namespace
}  // namespace brontor
