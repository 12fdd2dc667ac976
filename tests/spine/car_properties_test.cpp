#include "platform/audio/audio_source.h"
#include "platform/ui/rect_transform.h"
#include "tests/spine/car_fixture.h"

namespace brontor {
namespace {

class CarPropertiesTest : public CarRunTest {};

// The garage's choice puts that car's body on the road and hands the car its own bar, flame,
// smoke and bar canvas.
TEST_F(CarPropertiesTest, EachCarDrivesWithItsOwnBarFlameAndSmoke) {
  for (int car : {0, 4, 7}) {
    SCOPED_TRACE(car);
    StartDriving(1, car);
    MoveCar* mc = Car();
    EXPECT_EQ(CarState()["body"], car);
    Object* body = mc->GetObject().Child(car);
    EXPECT_EQ(mc->BoostEffect->Parent(), body);
    EXPECT_EQ(mc->BonnetSmoke->Parent(), body);
    EXPECT_EQ(mc->HealthBar.Get(), mc->HealthBars[static_cast<size_t>(car)].Get());
    EXPECT_EQ(mc->HealthCanvas->GetObject().name, "HealthCanvas" + std::to_string(car));
    EXPECT_TRUE(Ui("HealthCanvas" + std::to_string(car))["active"].get<bool>());
    for (int other = 0; other < 8; ++other) {
      if (other == car) continue;
      EXPECT_FALSE(GetEngine().FindAny("HealthCanvas" + std::to_string(other))->ActiveSelf());
    }
  }
  // The start screen shows no bar.
  Ask({{"cmd", "reload"}});
  Step(2);
  EXPECT_FALSE(GetEngine().FindAny("HealthCanvas7")->ActiveSelf());
}

// Each fuel upgrade makes the bar's canvas 4 units wider than the scene's; the height stays 10.
TEST_F(CarPropertiesTest, FuelUpgradesWidenTheBar) {
  float base = 0;
  for (int fuelLevel : {1, 3}) {
    Ask({{"cmd", "set"}, {"field", "carFuel"}, {"value", Json::array({fuelLevel, 1, 1, 1, 1, 1, 1, 1})}});
    StartDriving();
    Vec2 size = Car()->HealthCanvas->sizeDelta;
    if (fuelLevel == 1) base = size.x;
    EXPECT_EQ(size.x, base + 4 * (fuelLevel - 1));
    EXPECT_EQ(size.y, 10);
  }
}

// The level-up step: faster until 130, more fuel and a wider bar every time, and a second of
// slow motion under its captions.
TEST_F(CarPropertiesTest, TheLevelUpStepStopsAddingSpeedAt130) {
  StartDriving();
  MoveCar* mc = Car();
  HoldFuel(50);
  mc->moveSpeed = 120;
  mc->healthIncrease = 32;
  const float width = mc->HealthCanvas->sizeDelta.x;
  struct Expect {
    float speed;
    float health;
    float maxHealth;
  };
  const Expect steps[] = {{128.4f, 70, 105}, {128.4f * 1.07f, 90, 110}, {128.4f * 1.07f, 110, 115}};
  for (size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(i);
    const double before = mc->Pivot->transform.Position().z - mc->GetTransform().Position().z;
    mc->LevelIncreaseCarProperties();
    EXPECT_FLOAT_EQ(mc->moveSpeed, steps[i].speed);
    EXPECT_EQ(mc->health, steps[i].health);
    EXPECT_EQ(mc->maxHealth, steps[i].maxHealth);
    EXPECT_EQ(mc->HealthCanvas->sizeDelta.x, width + 4 * (i + 1));
    EXPECT_EQ(State()["timeScale"], 0.5);
    EXPECT_EQ(mc->BackgroundMusic->GetComponent<AudioSource>()->pitch, 0.5f);
    EXPECT_TRUE(Ui("LevelUpText")["active"].get<bool>());
    const double pivotGain = mc->Pivot->transform.Position().z - mc->GetTransform().Position().z - before;
    EXPECT_NEAR(pivotGain, i < 2 ? 0.5 : 0.0, 1e-3);
    // One game second at half speed: 60 frames of 1/30 real second.
    int frames = 0;
    while (GetEngine().time.timeScale != 2 && frames < 80) {
      Step(1);
      ++frames;
    }
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_EQ(mc->BackgroundMusic->GetComponent<AudioSource>()->pitch, 1.0f);
    EXPECT_FALSE(Ui("LevelUpText")["active"].get<bool>());
  }
  EXPECT_EQ(mc->healthIncrease, 30) << "lowered by 2 only while above 30";
}

}  // namespace
}  // namespace brontor
