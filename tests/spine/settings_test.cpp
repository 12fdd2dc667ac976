#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/core/log.h"
#include "tests/spine/progression_fixture.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

// The settings card as a player meets it: opened from the start screen and from the pause card,
// every choice on it stored the moment it is made and in force at once.
class SettingsTest : public ProgressionTest {
 public:
  using ProgressionTest::Ask;
  using ProgressionTest::Click;
  using ProgressionTest::Load;
  using ProgressionTest::Set;
  using ProgressionTest::Step;
  using ProgressionTest::Ui;

  static constexpr const char* kCard = "SettingsPanel/Card";
  Json Settings() { return State()["settings"]; }
  Json Mixer() { return State()["mixer"]; }
  Json Pref(const std::string& key) { return Ask({{"cmd", "prefs"}, {"key", key}})["value"]; }
  std::string RunState() { return State()["run"]["state"].get<std::string>(); }
  void OpenCard() {
    Click("MusicButton/SettingsButton");
    ASSERT_TRUE(Shown(kCard));
  }
  void Key(const char* name) {
    Ask({{"cmd", "key"}, {"name", name}});
    Step(1);
  }
  // A finger pressed on the slider and dragged to that share of its width.
  void Drag(const std::string& slider, float share) {
    const Json r = Ui(slider)["rect"];
    const float x = r[0].get<float>(), w = r[2].get<float>(), y = r[1].get<float>() + r[3].get<float>() / 2;
    Ask({{"cmd", "swipe"}, {"from", {x + w * 0.9f, y}}, {"to", {x + w * share, y}}});
  }
  std::string Focused() {
    const Json ui = Ask({{"cmd", "ui"}});
    for (const Json& e : ui["elements"])
      if (e.value("focused", false)) return e["path"].get<std::string>();
    return "";
  }
};

TEST_F(SettingsTest, TheCardOpensOverTheStartScreenAndThePauseCardAndGoesBackToEach) {
  OpenCard();
  EXPECT_EQ(RunState(), "start");
  EXPECT_NE(RefusedClick("HomeButton").find("is covered"), std::string::npos);
  Click("SettingsPanel/Card/DoneButton");
  EXPECT_FALSE(Shown(kCard));
  EXPECT_TRUE(Shown("MusicButton/SettingsButton"));

  StartRun();
  Step(2);
  EXPECT_FALSE(Shown("MusicButton/SettingsButton")) << "the start screen's button goes with it";
  Click("PauseButton");
  Click("PauseText/Card/SettingsButton");
  ASSERT_TRUE(Shown(kCard));
  EXPECT_NE(RefusedClick("PauseButton").find("is covered"), std::string::npos) << "the card covers the pause key too";
  Step(5);
  EXPECT_EQ(RunState(), "paused");
  // Escape is the card's back: it leaves the player on the pause card, still paused.
  Key("escape");
  EXPECT_FALSE(Shown(kCard));
  EXPECT_TRUE(Shown("PauseText/Card"));
  EXPECT_EQ(RunState(), "paused");
}

struct Choice {
  const char* name;
  std::function<void(SettingsTest&)> make;
  const char* setting;
  Json chosen;
  // The preference it is stored under, and as what.
  const char* key;
  Json stored;
  // What the player meets of it at once.
  std::function<void(SettingsTest&)> inForce;
};

const Choice kChoices[] = {
    {"music volume, dragged", [](SettingsTest& t) { t.Drag("SettingsPanel/Card/MusicSlider", 0.4f); }, "musicVolume",
     0.4, "MusicVolume", 40,
     [](SettingsTest& t) {
       const Json mixer = t.Mixer();
       EXPECT_FLOAT_EQ(mixer["music"].get<float>(), 0.4f);
       EXPECT_FLOAT_EQ(mixer["effects"].get<float>(), 1.0f);
       EXPECT_NEAR(mixer["musicHeard"].get<float>(), 0.55f * 0.4f, 1e-6) << "the music playing now";
       EXPECT_EQ(t.Ui("SettingsPanel/Card/MusicValueText")["text"], "40%");
     }},
    {"effects volume, by the keys",
     [](SettingsTest& t) {
       t.Key("down");
       t.Key("down");
       ASSERT_EQ(t.Focused(), "Canvas/SettingsPanel/Card/EffectsSlider");
       for (int i = 0; i < 3; ++i) t.Key("left");
     },
     "effectsVolume", 0.85, "EffectsVolume", 85,
     [](SettingsTest& t) {
       EXPECT_FLOAT_EQ(t.Mixer()["effects"].get<float>(), 0.85f);
       EXPECT_FLOAT_EQ(t.Mixer()["music"].get<float>(), 0.4f) << "the music as the case before left it";
     }},
    // The window's renderer switching is the windowed test's to see.
    {"quality", [](SettingsTest& t) { t.Click("SettingsPanel/Card/QualityLOWButton"); }, "quality", "low",
     "GraphicsQuality", "low", nullptr},
    {"vibration", [](SettingsTest& t) { t.Click("SettingsPanel/Card/VibrationSwitch"); }, "vibration", false,
     "Vibration", 0, [](SettingsTest& t) { EXPECT_FALSE(t.Ui("SettingsPanel/Card/VibrationSwitch")["on"].get<bool>()); }},
    {"reduce flashing", [](SettingsTest& t) { t.Click("SettingsPanel/Card/ReduceFlashingSwitch"); }, "reduceFlashing",
     true, "ReduceFlashing", 1, nullptr},
    {"reduce motion", [](SettingsTest& t) { t.Click("SettingsPanel/Card/ReduceMotionSwitch"); }, "reduceMotion", true,
     "ReduceMotion", 1, nullptr},
    {"larger text", [](SettingsTest& t) { t.Click("SettingsPanel/Card/LargeTextSwitch"); }, "largeText", true,
     "LargeText", 1,
     [](SettingsTest& t) {
       EXPECT_FLOAT_EQ(t.Ui("SettingsPanel/Card/Title")["fontSize"].get<float>(), 70 * 1.25f) << "no step needed";
     }},
};

TEST_F(SettingsTest, EveryChoiceIsStoredAndInForceAtOnce) {
  OpenCard();
  for (const Choice& c : kChoices) {
    SCOPED_TRACE(c.name);
    EXPECT_NE(Settings()[c.setting], c.chosen) << "the default is something else";
    c.make(*this);
    const Json now = Settings();
    if (c.chosen.is_number())
      EXPECT_NEAR(now[c.setting].get<double>(), c.chosen.get<double>(), 1e-6);
    else
      EXPECT_EQ(now[c.setting], c.chosen);
    EXPECT_EQ(Pref(c.key), c.stored);
    if (c.inForce) c.inForce(*this);
  }
  EXPECT_TRUE(Shown(kCard));
  // The steering is the control choice's own: in memory at once and in save record 2.
  Click("SettingsPanel/Card/TiltButton");
  EXPECT_FALSE(Globals()["swipeControl"].get<bool>());
  Set("swipeControl", true);
  ASSERT_TRUE(Load(2));
  EXPECT_FALSE(Globals()["swipeControl"].get<bool>());
}

// A first launch plays as the game always has; a preferences file the game cannot read gives
// the same, says so once, and is kept aside rather than lost.
TEST_F(SettingsTest, ADamagedPreferencesFileGivesTheDefaultsAndOneLine) {
  const Json defaults = {{"musicVolume", 1.0},     {"effectsVolume", 1.0}, {"quality", "auto"},
                         {"vibration", true},      {"reduceMotion", false}, {"reduceFlashing", false},
                         {"largeText", false}};
  EXPECT_EQ(Settings(), defaults);
  EXPECT_FLOAT_EQ(Mixer()["musicHeard"].get<float>(), 0.55f);
  Quit();
  const std::string damaged = "{\"MusicVolume\": 40, \"ReduceMotion\": ";
  std::ofstream(dir_ / "preferences.json") << damaged;
  std::vector<std::string> lines;
  {
    test::LogCapture log;
    Launch();
    Step(2);
    for (const std::string& line : log.lines)
      if (line.find("preferences") != std::string::npos || line.find("settings") != std::string::npos)
        lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("preferences.json"), std::string::npos) << lines[0];
  EXPECT_EQ(Settings(), defaults);
  std::ifstream kept(dir_ / "preferences.json.bad");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
}

}  // namespace
}  // namespace brontor
