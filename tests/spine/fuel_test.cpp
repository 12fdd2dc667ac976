#include "platform/ui/image.h"
#include "tests/spine/car_fixture.h"

namespace brontor {
namespace {

class FuelTest : public CarRunTest {
 protected:
  Json Bar() { return Ui("HealthCanvas" + std::to_string(GlobalVariables::currentCar) + "/HealthBar"); }
  bool BarIsRed() {
    Json c = Bar()["color"];
    return c[0] == 1.0 && c[1] == 0.0;
  }
  bool Smoking() { return Car()->BonnetSmoke && Car()->BonnetSmoke->ActiveSelf(); }
  // Fuel cans, nitro bottles, trucks and tanks on the road would change what a long drive measures.
  void ClearTheRoad() {
    for (const char* tag : {"HealthPickup", "NitroBoost", "Truck", "Tank"})
      for (Object* o : GetEngine().FindGameObjectsWithTag(tag)) GetEngine().Destroy(o);
  }
};

// Car 0 holds 100 and burns 1 a game second: the bar shows 25, red, 75 game seconds after the
// tap, and the tank is empty, with game over asked for once, at exactly 100.
TEST_F(FuelTest, CarZeroTurnsRedAtSeventyFiveAndEmptiesAtAHundred) {
  StartDriving();
  MoveCar* mc = Car();
  const double frame = GetEngine().time.deltaTime;
  double red = -1, empty = -1;
  bool iconBlinked[2] = {false, false};
  while (SinceTap() < 101 && empty < 0) {
    ClearTheRoad();
    Step(1);
    if (red < 0 && BarIsRed()) red = SinceTap();
    Object* icon = GetEngine().FindAny("HealthCanvas0/FuelIcon");
    EXPECT_TRUE(icon->ActiveInHierarchy()) << "the fuel icon stays beside the bar at " << SinceTap();
    if (red >= 0) {
      EXPECT_TRUE(Smoking());
      iconBlinked[icon->GetComponent<Image>()->color.a == 1.0f ? 1 : 0] = true;
    }
    if (mc->GameOverRequests() > 0) empty = SinceTap();
  }
  EXPECT_NEAR(red, 75, frame);
  EXPECT_NEAR(empty, 100, frame);
  EXPECT_EQ(mc->health, 0);
  EXPECT_EQ(Bar()["fill"], 0.0);
  EXPECT_TRUE(iconBlinked[0] && iconBlinked[1]) << "the fuel icon blinks at low fuel";
  Json stats = CarState()["stats"];
  EXPECT_EQ(stats["timer"], 100);
  // Updates at 25 down to 0, one a game second.
  EXPECT_EQ(stats["noOfLowHealth"], 26);
  // Nothing more is asked for while the tank stays empty.
  Step(60);
  EXPECT_EQ(mc->GameOverRequests(), 1);
  EXPECT_EQ(mc->health, 0);
}

TEST_F(FuelTest, AFuelCanAtTenFillsTheTankGreenAtOnceAndStopsTheSmoke) {
  StartDriving();
  Ask({{"cmd", "set"}, {"field", "car.health"}, {"value", 11}});
  ASSERT_TRUE(StepUntil([&] { return BarIsRed(); }, 20));
  EXPECT_TRUE(Smoking());
  HoldFuel(10);
  PlaceAhead("HealthPickup", 6);
  ASSERT_TRUE(StepUntil([&] { return Car()->noOfHealthPickup == 1; }));
  EXPECT_EQ(Car()->health, Car()->maxHealth);
  EXPECT_EQ(Bar()["fill"], 1.0);
  EXPECT_FALSE(BarIsRed());
  EXPECT_FALSE(Smoking());
  EXPECT_EQ(CarState()["stats"]["noOfHealthPickup"], 1);
}

TEST_F(FuelTest, AFuelCanAlsoTakesAnotherFromTheRoad) {
  StartDriving();
  PlaceAhead("HealthPickup", 300);
  PlaceAhead("HealthPickup", 6);
  ASSERT_TRUE(StepUntil([&] { return Car()->noOfHealthPickup == 1; }));
  Step(1);
  EXPECT_EQ(State()["tags"].value("HealthPickup", 0), 0);
}

TEST_F(FuelTest, ThePausedGameBurnsNoFuel) {
  StartDriving();
  Step(20);
  Ask({{"cmd", "click"}, {"object", "PauseButton"}});
  Step(1);
  ASSERT_EQ(State()["timeScale"], 0.0);
  const float health = Car()->health;
  const int ticks = Car()->timer;
  Step(300);
  EXPECT_EQ(Car()->health, health);
  EXPECT_EQ(Car()->timer, ticks);
  GetEngine().time.timeScale = 2;
  Step(30);
  EXPECT_LT(Car()->health, health);
}

// After a continue the tank is full and one fresh drain runs, however often the refill is asked
// for; the tick count goes on.
TEST_F(FuelTest, RefillsRunExactlyOneDrainAndKeepTheTickCount) {
  StartDriving();
  Step(75);  // five game seconds
  MoveCar* mc = Car();
  const int ticks = mc->timer;
  EXPECT_EQ(ticks, 5);
  mc->SetHealthMax();
  mc->SetHealthMax();
  const double refilled = GameTime();
  EXPECT_EQ(Bar()["fill"].get<float>(), 99.0f / 100.0f);
  ASSERT_TRUE(StepUntil([&] { return mc->timer == ticks + 10; }, 200));
  EXPECT_NEAR(GameTime() - refilled, 10, GetEngine().time.deltaTime);
  // One drain: the first deduction at once, then one a game second.
  EXPECT_EQ(mc->health, 100 - 11);
}

// Zero is reported once however it is reached, and again only after fuel came back.
TEST_F(FuelTest, GameOverIsAskedForOncePerCrossingOfZero) {
  StartDriving();
  MoveCar* mc = Car();
  HoldFuel(10);
  // Two trucks side by side in the car's path: both contacts begin in one physics step.
  PlaceAhead("CityBus", 14);
  PlaceAhead("CityBus", 14);
  ASSERT_TRUE(StepUntil([&] { return mc->noOfBusHit > 0; }));
  EXPECT_EQ(mc->GameOverRequests(), 1);
  EXPECT_EQ(State()["run"]["state"], "exploding");
  // Every later update at zero asks nothing more.
  mc->HealthSet();
  mc->HealthSet();
  EXPECT_EQ(mc->GameOverRequests(), 1);
  mc->health = mc->maxHealth;
  mc->HealthSet();
  mc->health = 0;
  mc->HealthSet();
  EXPECT_EQ(mc->GameOverRequests(), 2);
}

}  // namespace
}  // namespace brontor
