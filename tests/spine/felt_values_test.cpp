// Values a player feels at once: the fuel and speed a car starts a run with, how fast tilting
// moves the car, and how far the level bar fills.
#include "tests/spine/run_end_fixture.h"

#include "game/car/move_car.h"
#include "platform/input/input.h"

namespace brontor {
namespace {

class FeltValuesTest : public RunEndTest {
 protected:
  MoveCar& Car() { return *GetEngine().FindObjectOfType<MoveCar>(); }
  void Set(const std::string& field, const Json& value) { Ask({{"cmd", "set"}, {"field", field}, {"value", value}}); }
};

TEST_F(FeltValuesTest, ACarStartsARunWithItsFullFuelAndItsSpeed) {
  // Car, its stored [fuel, speed] (car 0 after two fuel and two speed upgrades), what it starts
  // with, and the fuel it burns each game second, which upgrades leave alone.
  const struct {
    int car;
    float fuel, speed, drain;
  } cases[] = {{0, 100, 45, 1},       {1, 100, 50, 1.25f}, {2, 125, 55, 1.5f},  {3, 150, 60, 1.75f},
               {4, 170, 70, 2},       {5, 200, 55, 2.25f}, {6, 200, 55, 2.25f}, {7, 300, 50, 1.5f},
               {0, 110.25f, 49.6125f, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.car);
    Json properties = State()["globals"]["carProperties"];
    properties[c.car] = {c.fuel, c.speed};
    Set("carProperties", properties);
    Set("currentCar", c.car);
    Ask({{"cmd", "save"}, {"record", 1}});
    Ask({{"cmd", "save"}, {"record", 2}});
    Ask({{"cmd", "reload"}});
    Drive();
    Json car = State()["car"];
    EXPECT_EQ(car["maxHealth"].get<float>(), c.fuel);
    // A full tank, less the drain's first deduction, which comes at the tap.
    EXPECT_EQ(car["health"].get<float>(), c.fuel - c.drain);
    EXPECT_EQ(Car().healthDecrease, c.drain);
    EXPECT_EQ(car["moveSpeed"].get<float>(), c.speed);
    Relaunch("ready", true);
  }
}

TEST_F(FeltValuesTest, TiltMovesTheCarByTheTiltRateEachPhysicsStep) {
  Set("swipeControl", false);
  Drive();
  // Each physics step of 0.02 s moves the car by the tilt (in g) × min(1, 0.02 × 29).
  const struct {
    float g;
    int steps;
    float moved;
  } cases[] = {{0.1f, 1, 0.058f}, {-0.2f, 5, -0.58f}, {0.5f, 4, 1.16f}, {-1.0f, 2, -1.16f}};
  for (const auto& c : cases) {
    GetEngine().GetService<Input>()->SetAcceleration({0, 0, 0});
    Car().GetTransform().SetPosition({0, Car().GetTransform().Position().y, Car().GetTransform().Position().z});
    GetEngine().GetService<Input>()->SetAcceleration({c.g, 0, 0});
    for (int i = 0; i < c.steps; ++i) Car().FixedUpdate();
    EXPECT_NEAR(Car().GetTransform().Position().x, c.moved, 1e-5f) << c.g << " g, " << c.steps << " steps";
  }
}

TEST_F(FeltValuesTest, ALaneChangeClosesTheSameShareOfTheGapEachPhysicsStep) {
  Drive();
  // From lane 1 (x 5) towards lane 0 (x -5), each physics step of 0.02 s closes
  // min(1, 0.02 × 8) = 16 % of what is left: 10 × 0.84^n short of the lane after n steps.
  const std::pair<int, float> cases[] = {{1, 3.4f}, {2, 2.056f}, {5, -0.8179f}, {30, -4.9463f}};
  for (auto [steps, x] : cases) {
    Transform& t = Car().GetTransform();
    t.SetPosition({5, t.Position().y, t.Position().z});
    Car().laneNumber = 0;
    for (int i = 0; i < steps; ++i) Car().FixedUpdate();
    EXPECT_NEAR(t.Position().x, x, 1e-3f) << steps << " steps";
  }
}

TEST_F(FeltValuesTest, TheLevelBarFillsWithTheScoreGainedTowardsTheTarget) {
  // Level, the score when the target was set, the score now, the bar's fill.
  const struct {
    int level;
    float initial, score, fill;
  } cases[] = {
      {1, 0, 250, 0.25f}, {1, 0, 1000, 1},  {1, 0, 1500, 1},  // past the target it shows full
      {4, 0, 625, 0.25f}, {4, 0, 1875, 0.75f},
      {4, 500, 1000, 0.25f},  // counted from the score at the target's setting
  };
  for (const auto& c : cases) {
    PlayLevel(c.level);
    Step(1);
    GameController& gc = Gc();
    gc.currentScore = c.initial;
    gc.SetScoreInitial();
    ScoreTo(c.score);
    EXPECT_FLOAT_EQ(Ui("LevelFillImage")["fill"].get<float>(), c.fill) << c.level << " " << c.score;
  }
}

}  // namespace
}  // namespace brontor
