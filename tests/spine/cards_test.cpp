#include <fstream>
#include <functional>

#include "tests/spine/progression_fixture.h"

namespace brontor {
namespace {

// Every card the game puts up, as a player meets it: opaque over a dimmed backdrop that covers
// the screen, and nothing behind it takes a press.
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
    channel_.reset();
    host_.reset();
    if (consentAnswered) AnswerConsentDialog();
    else std::ofstream(dir_ / "preferences.json") << "{}\n";
    GlobalVariables::ResetToInitialValues();
    host_ = std::make_unique<GameHost>(options_);
    channel_ = std::make_unique<AutomationChannel>(*host_);
    AddGameCommands(*channel_, *host_);
    std::string error;
    ASSERT_TRUE(host_->Start(error)) << error;
    Step(1);
  }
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
};

void Open(CardsTest& t, const char* button) { t.Ask({{"cmd", "click"}, {"object", button}}); }

const Card kCards[] = {
    {"garage", [](CardsTest& t) { Open(t, "HomeButton"); }, "CarShopPanel/Card", "CarShopPanel",
     "UpgradePanel/SpeedUpgrade/SpeedUpgradeButton"},
    {"car details",
     [](CardsTest& t) {
       Open(t, "HomeButton");
       Open(t, "CarTile0");
     },
     "CarDetailsPanel/Card", "CarDetailsPanel", "CarTile2"},
    {"too few diamonds",
     [](CardsTest& t) {
       Open(t, "HomeButton");
       Open(t, "CarTile1");
       Open(t, "UnlockButton");
     },
     "NoDiamondPanel/Card", "NoDiamondPanel", "CarDetailsPanel/Card/BackButton"},
    {"first consent", [](CardsTest& t) { t.ForgetTheConsent(); }, "FirstPanel/Card", "FirstPanel", "HomeButton"},
    {"consent", [](CardsTest& t) { Open(t, "ConsentButton"); }, "ConsentPanel/Card", "ConsentPanel", "HomeButton"},
    {"rating", [](CardsTest& t) { Open(t, "RateButton"); }, "RatePrompt/Card", "RatePrompt", "HomeButton"},
    {"share sheet",
     [](CardsTest& t) {
       Open(t, "UpgradePanel/ShareButton");
       t.Step(70);
     },
     "ShareSheet/Card", "ShareSheet", "HomeButton"},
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
     "FeedbackPanel/Card", "FeedbackPanel", "HomeButton"},
    {"control choice", [](CardsTest& t) { t.PlayLevel(2); }, "ControlOptionPanel/Card", "ControlOptionPanel",
     "HomeButton"},
    {"new track", [](CardsTest& t) { t.PlayLevel(9); }, "NewTrackPanel/Card", "NewTrackPanel", "HomeButton"},
    {"pause",
     [](CardsTest& t) {
       t.Drive();
       Open(t, "PauseButton");
     },
     "PauseText/Card", "PauseText", nullptr},
    {"continue offer", [](CardsTest& t) { t.RunDryTo("offer"); }, "ContinueButton", "ContinueButtonBackdrop", nullptr},
    {"rewarded ad",
     [](CardsTest& t) {
       t.RunDryTo("offer");
       Open(t, "ContinueButton");
       t.Step(2);
     },
     "RewardedAdCard", "RewardedAdCard", "ContinueButton"},
    {"final panel",
     [](CardsTest& t) {
       t.RunDryTo("offer");
       Open(t, "NoThanksButton");
     },
     "FinalPanel/Card", "FinalPanel", nullptr},
    {"interstitial ad",
     [](CardsTest& t) {
       t.RunDryTo("offer");
       Open(t, "NoThanksButton");
       Open(t, "PlayAgainButton");
       t.Step(2);
     },
     "InterstitialAdCard", "InterstitialAdCard", "HomeButton"},
};

TEST_F(CardsTest, EveryCardIsOpaqueOverADimmedScreenThatTakesNoPressBehindIt) {
  Set("coins", 5000);
  const Json globals = Globals();
  for (const Card& c : kCards) {
    SCOPED_TRACE(c.name);
    Relaunch(globals);
    c.open(*this);
    ASSERT_TRUE(Shown(c.card));
    EXPECT_EQ(Ui(c.card)["color"][3], 1.0) << "the card lets the screen behind show through";
    Json backdrop = Ui(c.backdrop);
    EXPECT_TRUE(backdrop["hit"].get<bool>());
    EXPECT_EQ(backdrop["rect"], Json::array({0, 0, 1080, 1920}));
    EXPECT_GE(backdrop["color"][3].get<float>(), 0.5f) << "the screen behind is dimmed";
    if (!c.behind) continue;
    ASSERT_TRUE(Shown(c.behind));
    EXPECT_NE(RefusedClick(c.behind).find("is covered"), std::string::npos);
    // A finger on that button lands on the card's layer instead.
    const Json before = Digest();
    auto [x, y] = CentreOf(c.behind);
    Tap(x, y);
    EXPECT_EQ(Digest(), before);
    EXPECT_TRUE(Shown(c.card));
  }
}

}  // namespace
}  // namespace brontor
