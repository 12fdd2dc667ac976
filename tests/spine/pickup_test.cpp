#include <limits>

#include "platform/audio/audio_source.h"
#include "tests/spine/car_fixture.h"

namespace brontor {
namespace {

class PickupTest : public CarRunTest {
 protected:
  float Speed() { return Car()->moveSpeed; }
  // Game seconds until the speed is no longer the given one.
  double HeldFor(float speed) {
    const double from = GameTime();
    StepUntil([&] { return Speed() != speed; }, 400);
    return GameTime() - from;
  }
};

// A boost multiplies the speed by 1.25 for 5 game seconds, unless the car already does 120.
TEST_F(PickupTest, NitroBoostsForFiveGameSeconds) {
  const std::pair<float, float> cases[] = {{100, 125}, {45, 56.25f}, {120, 120}, {130, 130}};
  for (auto [speed, boosted] : cases) {
    SCOPED_TRACE(speed);
    StartDriving();
    Ask({{"cmd", "set"}, {"field", "car.moveSpeed"}, {"value", speed}});
    TakeNitro();
    const double taken = GameTime();
    EXPECT_FLOAT_EQ(Speed(), boosted);
    EXPECT_EQ(CarState()["boosted"], true);
    EXPECT_TRUE(Car()->BoostEffect->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return !Car()->NitroActive(); }, 200));
    EXPECT_NEAR(GameTime() - taken, 5, GetEngine().time.deltaTime);
    EXPECT_FLOAT_EQ(Speed(), speed);
    EXPECT_EQ(CarState()["stats"]["noOfNitroPickup"], 1);
  }
}

// Hiding the car stops its boost where it is: the speed and the flame stay as they were.
TEST_F(PickupTest, ABoostCutOffByHidingTheCarKeepsItsSpeed) {
  StartDriving();
  TakeNitro();
  Object& car = Car()->GetObject();
  car.SetActive(false);
  Step(100);
  car.SetActive(true);
  Step(1);
  EXPECT_FLOAT_EQ(Speed(), 45 * 1.25f);
  EXPECT_EQ(CarState()["boosted"], true);
}

// Each boost remembers the speed it found: the first one's end drops to the speed before both
// and hides the flame; the second one's end restores the first one's boosted speed for good.
TEST_F(PickupTest, OverlappingBoostsEachRestoreTheSpeedTheyFound) {
  StartDriving();
  Ask({{"cmd", "set"}, {"field", "car.moveSpeed"}, {"value", 64}});
  TakeNitro();
  EXPECT_FLOAT_EQ(Speed(), 80);
  Step(30);  // two game seconds
  TakeNitro();
  EXPECT_FLOAT_EQ(Speed(), 100);
  HeldFor(100);
  EXPECT_FLOAT_EQ(Speed(), 64);
  EXPECT_EQ(CarState()["boosted"], false);
  EXPECT_NEAR(HeldFor(64), 2, 0.15);
  EXPECT_FLOAT_EQ(Speed(), 80);
  Step(150);
  EXPECT_FLOAT_EQ(Speed(), 80);
  EXPECT_EQ(CarState()["boosted"], false);
}

// Coins add 5 each and one to the run's picked count; diamonds 1, big diamonds 3, both to the
// total and to the run's count. The HUD shows the new totals.
TEST_F(PickupTest, CoinsAndDiamondsAddUp) {
  struct Case {
    const char* name;
    int coins;
    int diamonds;
    int picked;
    AudioClipPtr MoveCar::*sound;
  };
  const Case cases[] = {{"Coin", 5, 0, 1, &MoveCar::CoinSound},
                        {"Diamond", 0, 1, 0, &MoveCar::DiamondSound},
                        {"DiamondBig", 0, 3, 0, &MoveCar::DiamongBigSound}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartDriving();
    Ask({{"cmd", "set"}, {"field", "coins"}, {"value", 20}});
    Ask({{"cmd", "set"}, {"field", "diamonds"}, {"value", 7}});
    std::string copy = PlaceAhead(c.name, 6);
    Ref<Object> placed = Newest(copy);
    ASSERT_TRUE(StepUntil([&] { return !placed; }, 30));
    Json s = State();
    EXPECT_EQ(s["globals"]["coins"], 20 + c.coins);
    EXPECT_EQ(s["globals"]["diamonds"], 7 + c.diamonds);
    EXPECT_EQ(s["run"]["coinPickedCount"], c.picked);
    EXPECT_EQ(s["car"]["stats"]["noOfDiamondPickup"], c.diamonds);
    // The car's one source plays the pickup's sound.
    MoveCar* mc = Car();
    EXPECT_EQ(mc->As->clip, mc->*c.sound);
    EXPECT_TRUE(mc->As->IsPlaying());
    if (c.coins) {
      EXPECT_EQ(Ui("totalCoinsText")["text"], "$25");
    }
    if (c.diamonds) {
      EXPECT_EQ(Ui("DiamondText")["text"], std::to_string(7 + c.diamonds));
    }
  }
}

// Near the largest int, pickups fill the balances up to it and no further.
TEST_F(PickupTest, CoinsAndDiamondsStopAtTheLargestInt) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  StartDriving();
  Ask({{"cmd", "set"}, {"field", "coins"}, {"value", kMax - 2}});
  Ask({{"cmd", "set"}, {"field", "diamonds"}, {"value", kMax - 1}});
  for (const char* pickup : {"Coin", "DiamondBig"}) {
    Ref<Object> placed = Newest(PlaceAhead(pickup, 6));
    ASSERT_TRUE(StepUntil([&] { return !placed; }, 30)) << pickup;
  }
  Json g = State()["globals"];
  EXPECT_EQ(g["coins"], kMax);
  EXPECT_EQ(g["diamonds"], kMax);
  EXPECT_EQ(Ui("totalCoinsText")["text"], "$2147483647");
}

// A coin is its collider's parent; a tagged collider standing alone is the whole coin.
TEST_F(PickupTest, ACoinWithoutAParentIsRemovedItself) {
  StartDriving();
  Ref<Object> ref = PlaceBare("Coin", 8);
  const int coins = GlobalVariables::coins;
  ASSERT_TRUE(StepUntil([&] { return !ref; }, 30));
  EXPECT_EQ(GlobalVariables::coins, coins + 5);
}

}  // namespace
}  // namespace brontor
