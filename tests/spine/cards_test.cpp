#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "platform/ui/font.h"
#include "tests/spine/progression_fixture.h"

namespace brontor {
namespace {

// Every card the game puts up, as a player meets it: opaque over a dimmed backdrop that covers
// the screen, and nothing behind it takes a press.
struct Card;

class CardsTest : public ProgressionTest {
 public:
  using ProgressionTest::Ask;
  using ProgressionTest::ClockAt;
  using ProgressionTest::kHour;
  using ProgressionTest::kNewYear;
  using ProgressionTest::LocalDate;
  using ProgressionTest::PlayLevel;
  using ProgressionTest::Reload;
  using ProgressionTest::Save;
  using ProgressionTest::Set;
  using ProgressionTest::Step;

  std::string RunState() { return State()["run"]["state"].get<std::string>(); }
  void StepUntilState(const std::string& state) {
    for (int frame = 0; frame < 300 && RunState() != state; ++frame) Step(1);
    ASSERT_EQ(RunState(), state);
  }
  void Drive() {
    StartRun();
    Step(3);
  }
  // A launch as the first one was, with the consent not yet answered.
  void ForgetTheConsent() { Relaunch(Globals(), false); }
  void ReachTheLevelsEnd() {
    Drive();
    auto* gc = GetEngine().FindObjectOfType<GameController>();
    gc->SetScore(static_cast<int>(gc->levelTarget - gc->currentScore));
    StepUntilState("finished");
    for (int frame = 0; frame < 90 && !Shown("GiftBoxPanel"); ++frame) Step(1);
  }
  void RunDryTo(const std::string& state) {
    Drive();
    Set("car.health", 0);
    StepUntilState(state);
  }

 protected:
  // What a press could change: the stored progress, the garage, the run.
  Json Digest() {
    Json s = State();
    return Json{s["globals"], s["garage"], s["run"]["isPause"], s["run"]["state"]};
  }
  // A fresh launch on the data folder as the test first stored it: no card, ad or clock of an
  // earlier case is left over, and the consent is answered unless the case wants it asked.
  void Relaunch(const Json& globals, bool consentAnswered = true) {
    for (auto& [field, value] : globals.items()) Set(field, value);
    for (int record = 1; record <= 3; ++record) Save(record);
    Quit();
    if (consentAnswered) AnswerConsentDialog();
    else std::ofstream(dir_ / "preferences.json") << "{}\n";
    GlobalVariables::ResetToInitialValues();
    Launch();
    Step(1);
  }
  // Opens every card in turn, each from a fresh launch on `globals`, and hands it to `check`
  // with the part of the screen that belongs to it: the card's layer where the card is part of
  // it (some keep their buttons beside the card), the card otherwise.
  void ForEachCard(const Json& globals, const std::function<void(const Card&, const std::string& scope)>& check);
};

struct Card {
  const char* name;
  std::function<void(CardsTest&)> open;
  // The card, and the layer beneath it that dims the screen (the card itself for a full-screen
  // ad).
  const char* card;
  const char* backdrop;
  // A button behind the card that is shown (nullptr where the card leaves none on the screen).
  const char* behind;
  // Whether it has a back or close, which Escape presses.
  bool back = false;
};

void Open(CardsTest& t, const char* button) { t.Ask({{"cmd", "click"}, {"object", button}}); }

const Card kCards[] = {
    {"garage", [](CardsTest& t) { Open(t, "HomeButton"); }, "CarShopPanel/Card", "CarShopPanel",
     "UpgradePanel/SpeedUpgrade/SpeedUpgradeButton", true},
    {"car details",
     [](CardsTest& t) {
       Open(t, "HomeButton");
       Open(t, "CarTile0");
     },
     "CarDetailsPanel/Card", "CarDetailsPanel", "CarTile2", true},
    {"too few diamonds",
     [](CardsTest& t) {
       Open(t, "HomeButton");
       Open(t, "CarTile1");
       Open(t, "UnlockButton");
     },
     "NoDiamondPanel/Card", "NoDiamondPanel", "CarDetailsPanel/Card/BackButton", true},
    {"first consent", [](CardsTest& t) { t.ForgetTheConsent(); }, "FirstPanel/Card", "FirstPanel", "HomeButton"},
    {"consent", [](CardsTest& t) { Open(t, "ConsentButton"); }, "ConsentPanel/Card", "ConsentPanel", "HomeButton",
     true},
    {"rating", [](CardsTest& t) { Open(t, "RateButton"); }, "RatePrompt/Card", "RatePrompt", "HomeButton", true},
    {"share sheet",
     [](CardsTest& t) {
       Open(t, "UpgradePanel/ShareButton");
       t.Step(70);
     },
     "ShareSheet/Card", "ShareSheet", "HomeButton", true},
    {"daily reward",
     [](CardsTest& t) {
       t.Set("dailyRewardDate", CardsTest::LocalDate(CardsTest::kNewYear));
       t.Save(2);
       t.ClockAt(CardsTest::kNewYear + 25 * CardsTest::kHour);
       t.Reload();
     },
     "DailyRewardPanel/Card", "DailyRewardPanel", "HomeButton"},
    {"feedback",
     [](CardsTest& t) {
       t.Set("sessionCount", 10);
       t.Save(2);
       t.Reload();
     },
     "FeedbackPanel/Card", "FeedbackPanel", "HomeButton", true},
    {"control choice", [](CardsTest& t) { t.PlayLevel(2); }, "ControlOptionPanel/Card", "ControlOptionPanel",
     "HomeButton"},
    {"new track", [](CardsTest& t) { t.PlayLevel(9); }, "NewTrackPanel/Card", "NewTrackPanel", "HomeButton"},
    {"pause",
     [](CardsTest& t) {
       t.Drive();
       Open(t, "PauseButton");
     },
     "PauseText/Card", "PauseText", nullptr, true},
    {"continue offer", [](CardsTest& t) { t.RunDryTo("offer"); }, "ContinueButton", "ContinueButtonBackdrop", nullptr},
    {"rewarded ad",
     [](CardsTest& t) {
       t.RunDryTo("offer");
       Open(t, "ContinueButton");
       t.Step(2);
     },
     "RewardedAdCard", "RewardedAdCard", "ContinueButton", true},
    {"final panel",
     [](CardsTest& t) {
       t.RunDryTo("offer");
       Open(t, "NoThanksButton");
     },
     "FinalPanel/Card", "FinalPanel", nullptr},
    {"settings", [](CardsTest& t) { Open(t, "MusicButton/SettingsButton"); }, "SettingsPanel/Card", "SettingsPanel",
     "HomeButton", true},
    {"interstitial ad",
     [](CardsTest& t) {
       t.RunDryTo("offer");
       Open(t, "NoThanksButton");
       Open(t, "PlayAgainButton");
       t.Step(2);
     },
     "InterstitialAdCard", "InterstitialAdCard", "HomeButton"},
};

void CardsTest::ForEachCard(const Json& globals,
                            const std::function<void(const Card&, const std::string& scope)>& check) {
  for (const Card& c : kCards) {
    SCOPED_TRACE(c.name);
    Relaunch(globals);
    c.open(*this);
    ASSERT_TRUE(Shown(c.card));
    const std::string card = Ui(c.card)["path"], layer = Ui(c.backdrop)["path"];
    check(c, card.starts_with(layer + "/") ? layer : card);
  }
}

TEST_F(CardsTest, EveryCardIsOpaqueOverADimmedScreenThatTakesNoPressBehindIt) {
  Set("coins", 5000);
  const Json globals = Globals();
  ForEachCard(globals, [&](const Card& c, const std::string&) {
    EXPECT_EQ(Ui(c.card)["color"][3], 1.0) << "the card lets the screen behind show through";
    Json backdrop = Ui(c.backdrop);
    EXPECT_TRUE(backdrop["hit"].get<bool>());
    EXPECT_EQ(backdrop["rect"], Json::array({0, 0, 1080, 1920}));
    EXPECT_GE(backdrop["color"][3].get<float>(), 0.5f) << "the screen behind is dimmed";
    if (!c.behind) return;
    ASSERT_TRUE(Shown(c.behind));
    EXPECT_NE(RefusedClick(c.behind).find("is covered"), std::string::npos);
    // A finger on that button lands on the card's layer instead.
    const Json before = Digest();
    auto [x, y] = CentreOf(c.behind);
    Tap(x, y);
    EXPECT_EQ(Digest(), before);
    EXPECT_TRUE(Shown(c.card));
  });
}

// What keys and a gamepad do to a card: from its first control, sweeping each row to its ends
// and stepping down row by row, the focus lands on every control a finger could press there;
// Escape presses the card's back or close where it has one.
class CardKeysTest : public CardsTest {
 protected:
  void Key(const char* name) {
    Ask({{"cmd", "key"}, {"name", name}});
    Step(1);
  }
  std::string Focused() {
    const Json ui = Ask({{"cmd", "ui"}});
    for (const Json& e : ui["elements"])
      if (e.value("focused", false)) return e["path"].get<std::string>();
    return "";
  }
  std::set<std::string> Sweep() {
    std::set<std::string> seen;
    auto along = [&](const char* side) {
      for (int i = 0; i < 12; ++i) {
        const std::string before = Focused();
        Key(side);
        seen.insert(Focused());
        if (Focused() == before) return;
      }
    };
    Key("down");
    for (int row = 0; row < 30 && !Focused().empty(); ++row) {
      seen.insert(Focused());
      along("left");
      along("right");
      const std::string before = Focused();
      Key("down");
      if (Focused() == before) break;
    }
    seen.erase("");
    return seen;
  }
  // The controls of the card at `scope` (a path) that a finger could press now.
  std::set<std::string> Controls(const std::string& scope) {
    std::set<std::string> out;
    const Json ui = Ask({{"cmd", "ui"}});
    for (const Json& e : ui["elements"]) {
      const std::string path = e["path"];
      if (path != scope && !path.starts_with(scope + "/")) continue;
      if (e.value("interactable", false)) out.insert(path);
    }
    return out;
  }
};

TEST_F(CardKeysTest, TheKeysReachEveryControlOfEveryCardAndEscapeGoesBack) {
  Set("coins", 5000);
  const Json globals = Globals();
  ForEachCard(globals, [&](const Card& c, const std::string& scope) {
    const std::set<std::string> controls = Controls(scope);
    EXPECT_FALSE(controls.empty());
    EXPECT_EQ(Sweep(), controls);
    if (!c.back) return;
    Key("escape");
    EXPECT_FALSE(Shown(c.card)) << "Escape is the card's back";
  });
}

// Larger text on every screen and card at 540 x 960: every label at 1.25 times the size it has
// otherwise, every label's words whole inside its rect, and no two labels' rects over one another.
class LargerTextTest : public CardsTest {
 protected:
  // The few that grow only as far as their room lets them, never below their own size: the
  // game's name on the start screen (already as large as the keys beside it allow), the word on
  // the round continue button (the disc bounds it) and the share link (one unbroken word that
  // is fitted to the card's width already).
  static constexpr const char* kBounded[] = {"Holder/Title", "ContinueButton/Face/Label", "ShareSheet/Card/LinkText"};

  static void SetUpTestSuite() {
    std::string error;
    Font::SetDefault(Font::Load(kDefaultFontPath, error));
    ASSERT_TRUE(Font::Default()) << error;
  }
  static void TearDownTestSuite() { Font::SetDefault(nullptr); }
  LargerTextTest() {
    options_.screenWidth = 540;
    options_.screenHeight = 960;
  }

  struct Label {
    std::string path, text;
    float x, y, w, h, size;
    bool fits;
  };
  // The labels that show words, of the whole screen or of the object at `scope` (a path).
  std::map<std::string, Label> Labels(const std::string& scope) {
    std::map<std::string, Label> out;
    const Json ui = Ask({{"cmd", "ui"}});
    for (const Json& e : ui["elements"]) {
      const std::string path = e["path"];
      if (!e.contains("text") || e["text"].get<std::string>().empty() || e["color"][3].get<float>() == 0) continue;
      if (!scope.empty() && path != scope && !path.starts_with(scope + "/")) continue;
      const Json r = e["rect"];
      Label l{path, e["text"], r[0], r[1], r[2], r[3], e["fontSize"], false};
      const Json size = e.value("textSize", Json::array({1e9, 1e9}));
      l.fits = !e.value("textCut", true) && size[0].get<float>() <= l.w + 0.5f && size[1].get<float>() <= l.h + 0.5f;
      out[path] = l;
    }
    return out;
  }
  static bool Overlap(const Label& a, const Label& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0.5f && h > 0.5f;
  }
  void Check(const std::string& scope) {
    // A frame each: boxes that grow with the text take their places as the frame begins.
    Step(1);
    const std::map<std::string, Label> normal = Labels(scope);
    host_->GetServices().GetPlayerSettings().SetLargeText(true);
    Step(1);
    const std::map<std::string, Label> large = Labels(scope);
    host_->GetServices().GetPlayerSettings().SetLargeText(false);
    EXPECT_FALSE(large.empty());
    for (const auto& [path, l] : large) {
      SCOPED_TRACE(path + " \"" + l.text + "\"");
      if (normal.count(path) == 0) continue;
      const float before = normal.at(path).size;
      EXPECT_TRUE(l.fits) << "cut or spilling out of its rect at " << l.size;
      EXPECT_GE(l.size, before - 0.01f) << "never smaller than without larger text";
      const bool bounded = std::any_of(std::begin(kBounded), std::end(kBounded),
                                       [&](const char* name) { return path.ends_with(name); });
      if (!bounded) {
        EXPECT_NEAR(l.size, before * 1.25f, 0.01f) << "at 1.25 times its size";
      }
      for (const auto& [other, o] : large) {
        if (other > path && Overlap(l, o)) ADD_FAILURE() << "over " << other << " \"" << o.text << "\"";
      }
    }
  }
};

struct Screen {
  const char* name;
  std::function<void(CardsTest&)> open;
};

const Screen kScreens[] = {
    {"start screen", [](CardsTest&) {}},
    {"first start screen",
     [](CardsTest& t) {
       t.Set("firstRun", true);
       t.Save(1);
       t.Reload();
     }},
    {"run", [](CardsTest& t) { t.Drive(); }},
    {"level's end", [](CardsTest& t) { t.ReachTheLevelsEnd(); }},
};

TEST_F(LargerTextTest, EveryLabelOfEveryScreenAndCardGrowsWithNothingCutOrOverlapping) {
  Set("coins", 5000);
  const Json globals = Globals();
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    Relaunch(globals);
    s.open(*this);
    Check("");
  }
  ForEachCard(globals, [&](const Card&, const std::string& scope) { Check(scope); });
}

}  // namespace
}  // namespace brontor
