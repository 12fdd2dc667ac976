#include <cmath>

#include "platform/audio/audio_source.h"
#include "tests/spine/car_fixture.h"

namespace brontor {
namespace {

class CollisionTest : public CarRunTest {
 protected:
  bool BarIsRed() {
    Json c = Ui("HealthCanvas" + std::to_string(GlobalVariables::currentCar) + "/HealthBar")["color"];
    return c[0] == 1.0 && c[1] == 0.0;
  }
  void HitBus() {
    int before = Car()->noOfBusHit;
    float health = Car()->health;
    PlaceAhead("CityBus", 14);
    // A heavy player's car counts nothing; then the fuel is the only witness of the contact.
    StepUntil([&] { return Car()->noOfBusHit > before || Car()->health != health; }, 40);
  }
};

// A truck takes 30 % of the fuel, or all of it at 15 or less.
TEST_F(CollisionTest, TrucksCostAThirdOfTheFuelAndEmptyALowTank) {
  struct Case {
    float before;
    float after;
    bool red;
    int gameOver;
  };
  const Case cases[] = {{40, 28, false, 0}, {16, 11.2f, true, 0}, {15, 0, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    StartDriving();
    HoldFuel(c.before);
    HitBus();
    EXPECT_FLOAT_EQ(Car()->health, c.after);
    EXPECT_EQ(BarIsRed(), c.red);
    EXPECT_EQ(Car()->GameOverRequests(), c.gameOver);
    EXPECT_EQ(CarState()["stats"]["noOfBusHit"], 1);
    EXPECT_EQ(Car()->As->clip, Car()->TruckSound);
  }
}

// The cost shows where the player looks: a number rising from the bar, which flashes, both
// gone again a moment later. The fuel the drain burns meanwhile is not counted as the hit's.
TEST_F(CollisionTest, ATruckHitShowsWhatItCostOnTheFlashingBar) {
  for (bool draining : {false, true}) {
    SCOPED_TRACE(draining ? "draining" : "held");
    StartDriving();
    if (draining) {
      Ask({{"cmd", "set"}, {"field", "car.health"}, {"value", 60}});
    } else {
      HoldFuel(40);
    }
    HitBus();
    ASSERT_EQ(Car()->noOfBusHit, 1);
    const Json loss = Ui("HealthCanvas0/FuelLoss");
    EXPECT_TRUE(loss["active"].get<bool>());
    // The hit took 30 % of what there was, so 3/7 of what is left.
    const long cost = std::lround(Car()->health * 3 / 7);
    EXPECT_EQ(loss["text"], "\u2212" + std::to_string(cost));
    if (!draining) {
      EXPECT_EQ(loss["text"], "\u221212");
    }
    const Json flash = Ui("HealthCanvas0/Flash");
    EXPECT_TRUE(flash["active"].get<bool>());
    EXPECT_GT(flash["color"][3].get<float>(), 0.5f);
    Step(30);
    EXPECT_FALSE(Ui("HealthCanvas0/FuelLoss")["active"].get<bool>());
    EXPECT_FALSE(Ui("HealthCanvas0/Flash")["active"].get<bool>());
  }
}

// A hauler's cab and trailer are both solid "Truck" parts; the car drives through the whole
// vehicle, and one vehicle costs one hit. Counted twice, 20 would be fatal (20 -> 14 -> 0).
TEST_F(CollisionTest, AHaulerCostsOneHitLikeABus) {
  const std::pair<float, float> fuel[] = {{80, 56}, {20, 14}};
  for (const char* vehicle : {"CityBus", "HaulerWhite", "HaulerOrange"})
    for (auto [before, after] : fuel) {
      SCOPED_TRACE(std::string(vehicle) + " at " + std::to_string(before));
      StartDriving();
      HoldFuel(before);
      PlaceAhead(vehicle, 14);
      ASSERT_TRUE(StepUntil([&] { return Car()->noOfBusHit > 0; }, 40));
      // Well past the trailer's tail.
      Step(60);
      EXPECT_FLOAT_EQ(Car()->health, after);
      EXPECT_EQ(CarState()["stats"]["noOfBusHit"], 1);
      EXPECT_EQ(Car()->GameOverRequests(), 0);
    }
}

TEST_F(CollisionTest, TheHeavyCarsShrugTrucksOff) {
  for (int car : {5, 6, 7}) {
    SCOPED_TRACE(car);
    StartDriving(1, car);
    EXPECT_EQ(CarState()["body"], car);
    HoldFuel(40);
    HitBus();
    Step(20);
    EXPECT_EQ(Car()->health, 40);
    EXPECT_EQ(CarState()["stats"]["noOfBusHit"], 0);
    EXPECT_FALSE(Ui("HealthCanvas" + std::to_string(car) + "/FuelLoss")["active"].get<bool>()) << "nothing was lost";
  }
}

TEST_F(CollisionTest, ATankEndsTheRunAtAnyFuelWithOrWithoutNitro) {
  for (float fuel : {100.0f, 10.0f})
    for (bool nitro : {false, true}) {
      SCOPED_TRACE(std::to_string(fuel) + (nitro ? " with nitro" : ""));
      StartDriving();
      Ask({{"cmd", "events"}});
      if (nitro) TakeNitro();
      HoldFuel(fuel);
      PlaceAhead("TankGreen", 14);
      ASSERT_TRUE(StepUntil([&] { return Car()->health == 0; }, 40));
      EXPECT_EQ(Car()->GameOverRequests(), 1);
      EXPECT_EQ(Car()->As->clip, Car()->SmashSound);
      int hitTank = 0;
      const Json events = Ask({{"cmd", "events"}});
      for (const Json& e : events["events"])
        if (e["kind"] == "design" && e["id"] == "HitTank" && e["value"].is_null()) ++hitTank;
      EXPECT_EQ(hitTank, 1);
    }
}

// The press of the starting tap lands before the car is switched on; its release is no swipe.
TEST_F(CollisionTest, TheStartingTapKeepsLaneOneOnEveryRoad) {
  const std::pair<int, float> cases[] = {{1, 5}, {10, 0}, {27, -4}};
  for (auto [level, x] : cases) {
    SCOPED_TRACE(level);
    StartDriving(level);
    Step(60);
    Json car = CarState();
    EXPECT_EQ(car["laneNumber"], 1);
    EXPECT_NEAR(car["x"].get<float>(), x, 0.01f);
    // Swipes still steer.
    Swipe(700, 400);
    Step(2);
    EXPECT_EQ(CarState()["laneNumber"], 0);
  }
}

}  // namespace
}  // namespace brontor
