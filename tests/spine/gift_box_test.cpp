/*
 * Checks how a gift box fills, what a full one gives and when that reward reaches storage. Most
 * cases write globals directly, store and reload them, show the panel by hand and step frames
 * until the reward card appears. Random rewards are reached by reseeding until the wanted type is
 * drawn, and the reward is then read back from the globals, the screen texts or a fresh load. The
 * last two cases reach the box by finishing a level, so they also cover relaunching and the hold
 * on the next level.
 */
#include "tests/spine/progression_fixture.h"

#include <limits>

#include "game/garage/gift_box_script.h"
#include "platform/core/random.h"
#include "platform/ui/ui_system.h"
#include "tests/spine/run_end_fixture.h"

namespace brontor {
namespace {

constexpr const char* kFill = "GiftBoxPanel/GiftBoxClosed/Fill";
constexpr const char* kCollect = "GiftBoxPanel/Reward/CollectButton";

class GiftBoxTest : public ProgressionTest {
 protected:
  // The level just reached, stored, and the level-complete screen's gift box shown.
  void ShowBoxAt(int level) {
    Set("level", level);
    StoreAndReload();
    GetEngine().FindAny("GiftBoxPanel")->SetActive(true);
  }
  // Steps until the reward card shows; false when it never does.
  bool WaitForReward() {
    // Frames run at thirty to the real second, so this waits at most five seconds.
    for (int frame = 0; frame < 150; ++frame) {
      if (Shown("GiftBoxPanel/Reward")) return true;
      Step(1);
    }
    return false;
  }
  // Looked up on each call because showing a box reloads the scene. The panel must exist, as
  // neither lookup is checked for null.
  GiftBoxScript& Box() { return *GetEngine().FindAny("GiftBoxPanel")->GetComponent<GiftBoxScript>(); }
  // Shows full boxes at level 11 under one seed after another until the reward drawn is `type`.
  // A reward is granted as it is drawn, so each other draw is undone before the next.
  void DrawRandomReward(int type) {
    using G = GlobalVariables;
    // Copied once before the loop, so whatever the test set or won earlier is the base that each
    // seed starts from.
    const auto diamonds = G::diamonds, coins = G::coins;
    const auto carSpeed = G::carSpeed, carFuel = G::carFuel;
    const auto carProperties = G::carProperties;
    for (uint32_t seed = 1; seed < 200; ++seed) {
      // Undone before ShowBoxAt, which stores the globals; otherwise an unwanted reward would be
      // written out and kept.
      G::diamonds = diamonds, G::coins = coins;
      G::carSpeed = carSpeed, G::carFuel = carFuel;
      G::carProperties = carProperties;
      // Seeded before the box is shown, so the draw that follows depends on the seed.
      Random::Seed(seed);
      ShowBoxAt(11);
      ASSERT_TRUE(WaitForReward());
      // Returns with the card still open and the reward already granted; collecting is left to the
      // caller.
      if (Box().RewardType() == type) return;
    }
    FAIL() << "no seed draws reward " << type;
  }
};

TEST_F(GiftBoxTest, ABoxNotYetFullFillsItsShareAndHidesAgain) {
  // The share is (level - 1) % 5 fifths: level 3 gives 2 and level 7 starts over with 1. A
  // remainder of 0, as at 6, 11 or 31, is a full box.
  const std::pair<int, float> cases[] = {{2, 1}, {3, 2}, {5, 4}, {7, 1}};
  for (auto [level, fifths] : cases) {
    SCOPED_TRACE(level);
    ShowBoxAt(level);
    EXPECT_FALSE(Shown("GiftBoxPanel/TapBlocker")) << "taps go on to the next level";
    Step(15);
    const float halfway = FillOf(kFill);
    // Half a second in, level 3 with its share of 0.4 must lie between 0.12 and 0.28. The wide
    // band leaves room for which draw the frame lands on.
    EXPECT_GT(halfway, 0.3f * fifths / 5);
    EXPECT_LT(halfway, 0.7f * fifths / 5);
    // Twenty draws a twentieth of a real second apart; the last one is 0.95 of the share.
    Step(30);
    // For level 3 this is 0.95 * 0.4 = 0.38, so the fill rests just short of its full share.
    EXPECT_NEAR(FillOf(kFill), 0.95f * fifths / 5, 1e-5f);
    EXPECT_TRUE(Shown("GiftBoxPanel"));
    Step(35);
    EXPECT_FALSE(Shown("GiftBoxPanel")) << "hidden about a second after it filled";
  }
}

TEST_F(GiftBoxTest, TheFixedLevelsGiveTheirCarAndStoreItBeforeTheBoxHides) {
  const std::pair<int, int> cases[] = {{6, 1}, {31, 4}};
  for (auto [level, car] : cases) {
    SCOPED_TRACE(level);
    Set("isCarUnlocked", {true, true, false, false, false, false, false, false});
    // Starts on another car, so that the switch to the car won is visible.
    Set("currentCar", 0);
    ShowBoxAt(level);
    EXPECT_TRUE(Shown("GiftBoxPanel/TapBlocker"));
    ASSERT_TRUE(WaitForReward());
    EXPECT_FALSE(Shown("GiftBoxPanel/GiftBoxOpened"));
    EXPECT_EQ(Box().RewardType(), 1);
    Click(kCollect);
    EXPECT_FALSE(Shown("GiftBoxPanel"));
    EXPECT_EQ(ShownBodies(), (std::vector<int>{0, car}));
    // Spoils the value in memory, so the car read after the load can only have come from storage.
    Set("currentCar", 0);
    ASSERT_TRUE(Load(2));
    Json g = Globals();
    EXPECT_EQ(g["isCarUnlocked"][car], true);
    EXPECT_EQ(g["currentCar"], car);
  }
}

TEST_F(GiftBoxTest, AFullBoxTakesEveryTapUntilItsRewardIsCollectedOnce) {
  Set("diamonds", 0);
  DrawRandomReward(2);
  UiSystem& ui = *GetEngine().GetService<UiSystem>();
  for (Vec2 p : {Vec2{540, 1700}, Vec2{60, 900}, Vec2{1000, 200}}) EXPECT_TRUE(ui.IsPointerOverUi(GetEngine(), p));
  Click(kCollect);
  EXPECT_EQ(Globals()["diamonds"], 10);
  EXPECT_EQ(TextOf("DiamondText"), "10");
  // Called directly, because the first collect hides the panel and leaves no button to click.
  Box().OnRewardCollect();
  EXPECT_EQ(Globals()["diamonds"], 10) << "a second collect grants nothing";
}

TEST_F(GiftBoxTest, RandomRewardsGrantCoinsOrAFreeUpgradeOfTheCarInUse) {
  Set("coins", 0);
  DrawRandomReward(3);
  Click(kCollect);
  EXPECT_EQ(Globals()["coins"], 500);
  EXPECT_EQ(TextOf("totalCoinsText"), "$500");
  EXPECT_TRUE(Interactable("UpgradePanel/SpeedUpgrade/SpeedUpgradeButton")) << "the new balance is offered";

  // Free upgrades pass the bought caps step after step, until a car would no longer play.
  Set("currentCar", 2);
  // In each pair the first number grows with the fuel upgrade and the second with the speed
  // upgrade. Car 2 starts at 480 and 120, and one free step adds 5 percent: 504 and 126.
  Set("carProperties", {{100, 45}, {100, 50}, {480, 120}, {150, 60}, {170, 70}, {200, 55}, {200, 55}, {300, 50}});
  DrawRandomReward(4);
  Click(kCollect);
  EXPECT_EQ(Globals()["carProperties"][2][1], 126.0);
  EXPECT_EQ(Globals()["carSpeed"][2], 2);
  // The second draw builds on the first: 126 becomes 132.3 and the speed level goes from 2 to 3.
  DrawRandomReward(4);
  Click(kCollect);
  EXPECT_FLOAT_EQ(Globals()["carProperties"][2][1].get<float>(), 126.0f + 126.0f * 0.05f);
  EXPECT_EQ(Globals()["carSpeed"][2], 3);
  DrawRandomReward(5);
  Click(kCollect);
  EXPECT_EQ(Globals()["carProperties"][2][0], 504.0);
  DrawRandomReward(5);
  Click(kCollect);
  EXPECT_FLOAT_EQ(Globals()["carProperties"][2][0].get<float>(), 504.0f + 504.0f * 0.05f);
  EXPECT_EQ(Globals()["carFuel"][2], 3);
  Set("carFuel", {1, 1, 1, 1, 1, 1, 1, 1});
  ASSERT_TRUE(Load(1));
  EXPECT_EQ(Globals()["carFuel"][2], 3);
  // Close enough to the limits that one step would pass them: 490 would become 514.5 and 4900
  // would become 5145, so the results stop at 500 and 5000.
  Set("carProperties", {{100, 45}, {100, 50}, {4900, 490}, {150, 60}, {170, 70}, {200, 55}, {200, 55}, {300, 50}});
  DrawRandomReward(4);
  Click(kCollect);
  DrawRandomReward(5);
  Click(kCollect);
  EXPECT_EQ(Globals()["carProperties"][2][1], 500.0);
  EXPECT_EQ(Globals()["carProperties"][2][0], 5000.0);
}

// The card shows what the box gives, and from then on it is the player's: stored before COLLECT,
// granted once however the card goes.
TEST_F(GiftBoxTest, ARewardIsStoredAsItsCardShowsAndGrantedOnce) {
  Set("diamonds", 0);
  Set("coins", 0);
  DrawRandomReward(2);
  // Clears only the copy in memory; the 10 after the load proves the grant was already written.
  Set("diamonds", 0);
  ASSERT_TRUE(Load(1));
  EXPECT_EQ(Globals()["diamonds"], 10) << "on disk before COLLECT";
  Click(kCollect);
  EXPECT_EQ(Globals()["diamonds"], 10);
  EXPECT_EQ(TextOf("DiamondText"), "10");
  Reload();
  EXPECT_EQ(Globals()["diamonds"], 10);

  Set("currentCar", 2);
  // Stores the car in use, since the upgrade goes to that car and the draw reloads the scene.
  Save(2);
  DrawRandomReward(4);
  Set("carSpeed", {1, 1, 1, 1, 1, 1, 1, 1});
  ASSERT_TRUE(Load(1));
  EXPECT_EQ(Globals()["carSpeed"][2], 2) << "the free upgrade, on disk before COLLECT";
  // Reloads with the card never collected: a lost grant would show 1 and a repeated one 3.
  Reload();
  EXPECT_EQ(Globals()["carSpeed"][2], 2) << "left on the card, granted all the same, and once";
}

TEST_F(GiftBoxTest, RewardsFillTheBalancesUpToTheLargestInt) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const std::pair<int, const char*> cases[] = {{2, "diamonds"}, {3, "coins"}};
  for (auto [type, balance] : cases) {
    SCOPED_TRACE(balance);
    // Leaves room for 3 more, while the rewards are 10 diamonds or 500 coins, so a plain addition
    // would overflow.
    Set(balance, kMax - 3);
    DrawRandomReward(type);
    EXPECT_EQ(Globals()[balance], kMax);
    Click(kCollect);
    EXPECT_EQ(Globals()[balance], kMax);
  }
}

using GiftBoxLevelEndTest = RunEndTest;

// Closing the game on the level-6 card, then coming back: the car won is there.
TEST_F(GiftBoxLevelEndTest, ClosingTheGameOnTheRewardCardLosesNoCar) {
  // Finishing level 5 moves the player to level 6, whose box is full and holds car 1.
  PlayLevel(5);
  Drive();
  FinishLevel();
  // StepUntil gives a negative result when the condition is not met within the frames allowed.
  ASSERT_GE(StepUntil([&] { return Shown("GiftBoxPanel/Reward"); }, 150), 0);
  Relaunch();
  Step(1);
  Json s = State();
  EXPECT_EQ(s["globals"]["level"], 6);
  EXPECT_EQ(s["globals"]["isCarUnlocked"][1], true);
  EXPECT_EQ(s["globals"]["currentCar"], 1);
  EXPECT_EQ(s["car"]["body"], 1);
}

TEST_F(GiftBoxLevelEndTest, AFullBoxHoldsTheNextLevelUntilItsRewardIsCollected) {
  PlayLevel(5);
  Drive();
  FinishLevel();
  ASSERT_EQ(State()["globals"]["level"], 6);
  // The baseline for the taps below: a tap that started the next level would raise this count.
  const uint64_t loads = GetEngine().SceneLoadCount();
  Tap(540, 1500);
  ASSERT_GE(StepUntil([&] { return Shown("GiftBoxPanel/Reward"); }, 150), 0);
  Tap(540, 1500);
  Tap(100, 300);
  EXPECT_EQ(GetEngine().SceneLoadCount(), loads) << "the reward waits, so the level waits";
  Click("GiftBoxPanel/Reward/CollectButton");
  EXPECT_FALSE(Shown("GiftBoxPanel"));
  // The same point that did nothing while the box was up now loads the next level, exactly once.
  Tap(540, 1500);
  EXPECT_EQ(GetEngine().SceneLoadCount(), loads + 1);
  Step(1);
  Json g = State()["globals"];
  EXPECT_EQ(g["currentCar"], 1);
  EXPECT_EQ(g["isCarUnlocked"][1], true);
  EXPECT_EQ(State()["car"]["active"], true);
  // The car's children are its bodies in car order, so child 1 must be active and child 0 must
  // not.
  Object& car = GetEngine().FindObjectOfType<MoveCar>()->GetObject();
  EXPECT_TRUE(car.Child(1)->ActiveSelf());
  EXPECT_FALSE(car.Child(0)->ActiveSelf()) << "the new level drives the car won";
}

}  // namespace
}  // namespace brontor
