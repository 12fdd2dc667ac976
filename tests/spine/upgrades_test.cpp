/*
 * Buys speed and fuel upgrades on the start screen and checks the price, the balance, the bars and
 * the buttons. A test puts its values in the globals and calls StartWith, which stores them and
 * loads the scene so that the panel is drawn from them. Clicks then go through the channel, and
 * the results are read from the globals, the labels and the event list. The price rule is also
 * tested alone, without the game.
 */
#include "tests/spine/progression_fixture.h"

#include <limits>

#include "game/run/upgrade_rule.h"

namespace brontor {
namespace {

constexpr const char* kSpeedButton = "UpgradePanel/SpeedUpgrade/SpeedUpgradeButton";
constexpr const char* kFuelButton = "UpgradePanel/FuelUpgrade/FuelUpgradeButton";
constexpr const char* kSpeedLabel = "UpgradePanel/SpeedUpgrade/SpeedUpgradeButton/speedUpgradeText";
constexpr const char* kFuelLabel = "UpgradePanel/FuelUpgrade/FuelUpgradeButton/fuelUpgradeText";
constexpr const char* kSpeedBar = "UpgradePanel/SpeedUpgrade/Bar/SpeedLevelImage";
constexpr const char* kFuelBar = "UpgradePanel/FuelUpgrade/Bar/FuelLevelImage";

class UpgradesTest : public ProgressionTest {
 protected:
  // Values a test changed beforehand, such as carProperties or carSpeed, are stored along with the
  // coins, so they have to be set before this call to show on the panel.
  void StartWith(int coins) {
    Set("coins", coins);
    StoreAndReload();
  }
  Json SpeedOfCarZero() { return Globals()["carProperties"][0][1]; }
};

// The price is 100 × 2^level. Level 24 costs 1677721600, which still fits a 32-bit balance; level
// 25 would cost 3355443200, more than 2147483647, so there is no price. A negative level has none
// either.
TEST(UpgradeRuleTest, PriceDoublesFromLevelOneUntilNoBalanceCanPayIt) {
  const std::pair<int32_t, std::optional<int32_t>> cases[] = {
      {1, 200}, {2, 400}, {3, 800}, {6, 6400}, {0, 100}, {24, 1677721600}, {25, std::nullopt}, {31, std::nullopt},
      {std::numeric_limits<int32_t>::max(), std::nullopt}, {-1, std::nullopt}};
  for (auto [level, price] : cases) EXPECT_EQ(UpgradePrice(level), price) << level;
  EXPECT_EQ(UpgradeLabel(200), "Upgrade $200");
  EXPECT_EQ(UpgradeLabel(std::nullopt), "Price too high");
}

TEST_F(UpgradesTest, SceneStartShowsTheStoredBalanceAndAFreshCarsPanel) {
  StartWith(350);
  EXPECT_EQ(Ui("totalCoinsText")["text"], "$350");
  EXPECT_EQ(TextOf(kSpeedLabel), "Upgrade $200");
  EXPECT_EQ(TextOf(kFuelLabel), "Upgrade $200");
  // A fresh car's speed of 45 against the cap of 120 fills 0.375 of the bar.
  EXPECT_FLOAT_EQ(FillOf(kSpeedBar), 0.375f);
  EXPECT_FLOAT_EQ(FillOf(kFuelBar), 0.2f);
}

TEST_F(UpgradesTest, TheBalanceDecidesBothButtonsAndAPurchaseDoublesTheNextPrice) {
  StartWith(199);
  EXPECT_FALSE(Interactable(kSpeedButton));
  EXPECT_FALSE(Interactable(kFuelButton));
  RefusedClick(kSpeedButton);

  StartWith(200);
  ASSERT_TRUE(Interactable(kSpeedButton));
  ASSERT_TRUE(Interactable(kFuelButton));
  // Reading the events empties the list, so what is read after the click belongs to the purchase.
  Events();
  Click(kSpeedButton);
  Json g = Globals();
  EXPECT_EQ(g["coins"], 0);
  EXPECT_EQ(g["carSpeed"][0], 2);
  // One upgrade adds five percent: 45 × 1.05 = 47.25.
  EXPECT_EQ(SpeedOfCarZero(), 47.25);
  EXPECT_EQ(TextOf(kSpeedLabel), "Upgrade $400");
  EXPECT_EQ(Ui("totalCoinsText")["text"], "$0");
  EXPECT_FLOAT_EQ(FillOf(kSpeedBar), 47.25f / 120);
  EXPECT_FALSE(Interactable(kSpeedButton));
  EXPECT_FALSE(Interactable(kFuelButton)) << "the balance is spent";
  std::vector<Json> events = Events();
  EXPECT_TRUE(Sent(events, "InGameSpeedUpgradeClicked", 1));
  ASSERT_EQ(events.back()["kind"], "resource");
  EXPECT_EQ(events.back()["flow"], "sink");
  EXPECT_EQ(events.back()["currency"], "Coins");
  EXPECT_EQ(events.back()["amount"], 200.0);
  // The purchase is stored at once.
  Set("coins", 5);
  // The 5 coins were set in memory only, so a balance of 0 after loading must come from the file.
  ASSERT_TRUE(Load(1));
  EXPECT_EQ(Globals()["coins"], 0);
  EXPECT_EQ(Globals()["carSpeed"][0], 2);
}

TEST_F(UpgradesTest, SpeedStopsAtItsCapAndThenCannotBeBought) {
  // Five percent more would pass the cap from both buyable speeds (118 gives 123.9), so the
  // purchase ends at exactly 120.
  const std::pair<float, bool> cases[] = {{118, true}, {119.99f, true}, {120, false}};
  for (auto [speed, buyable] : cases) {
    SCOPED_TRACE(speed);
    GlobalVariables::carProperties[0][1] = speed;
    // The balance is far above the prices met here, so the cap alone decides the speed button.
    StartWith(100000);
    ASSERT_EQ(Interactable(kSpeedButton), buyable);
    if (!buyable) continue;
    Click(kSpeedButton);
    EXPECT_EQ(SpeedOfCarZero(), 120.0);
    EXPECT_FALSE(Interactable(kSpeedButton));
    EXPECT_TRUE(Interactable(kFuelButton));
  }
}

TEST_F(UpgradesTest, ALevelPriceBeyondAnyBalanceIsNeverAffordable) {
  Set("carSpeed", {25, 1, 1, 1, 1, 1, 1, 1});
  Set("carFuel", {24, 1, 1, 1, 1, 1, 1, 1});
  // The largest balance there is: it pays for fuel level 24 and leaves 469762047, yet no balance
  // pays for speed level 25.
  StartWith(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(TextOf(kSpeedLabel), "Price too high");
  EXPECT_FALSE(Interactable(kSpeedButton));
  EXPECT_EQ(TextOf(kFuelLabel), "Upgrade $1677721600");
  Click(kFuelButton);
  EXPECT_EQ(Globals()["coins"], std::numeric_limits<int32_t>::max() - 1677721600);
  EXPECT_EQ(Globals()["carFuel"][0], 25);
  EXPECT_EQ(TextOf(kFuelLabel), "Price too high");
}

// The button still shows what was true before the balance and the speed changed behind it.
TEST_F(UpgradesTest, APurchaseChecksBalanceAndCapAgainWhateverTheButtonShows) {
  StartWith(200);
  ASSERT_TRUE(Interactable(kSpeedButton));
  // Changes the balance without redrawing the panel, so the button stays clickable and the
  // purchase itself has to refuse.
  Set("coins", 150);
  Events();
  Click(kSpeedButton);
  EXPECT_EQ(Globals()["coins"], 150);
  EXPECT_EQ(Globals()["carSpeed"][0], 1);
  EXPECT_FALSE(Interactable(kSpeedButton)) << "the refused click redraws the panel";
  std::vector<Json> events = Events();
  for (const Json& e : events) EXPECT_NE(e["kind"], "resource") << "nothing was spent";

  StartWith(5000);
  ASSERT_TRUE(Interactable(kSpeedButton));
  // Car zero's speed goes to the cap after the panel was drawn. With 5000 coins the price is no
  // obstacle, so only the cap can refuse.
  Set("carProperties", {{100, 120}, {100, 50}, {125, 55}, {150, 60}, {170, 70}, {200, 55}, {200, 55}, {300, 50}});
  Click(kSpeedButton);
  EXPECT_EQ(Globals()["coins"], 5000);
  EXPECT_EQ(Globals()["carSpeed"][0], 1);
}

}  // namespace
}  // namespace brontor
