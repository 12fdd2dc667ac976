#include "tests/spine/car_fixture.h"

namespace brontor {
namespace {

class VibrationTest : public CarRunTest {
 protected:
  Json Services() { return State()["services"]; }
  // Drives into a copy of the template and waits until it has struck: smashed, or the fuel hit.
  void DriveInto(const std::string& name) {
    const int smashed = Car()->noOfCarSmashed;
    const float health = Car()->health;
    PlaceAhead(name, 14);
    EXPECT_TRUE(StepUntil([&] { return Car()->noOfCarSmashed > smashed || Car()->health != health; }, 40)) << name;
  }
};

// Each blow asks for its own buzz, once, and only while the player's switch is on.
TEST_F(VibrationTest, EachBlowBuzzesItsOwnPatternUnlessTheSwitchIsOff) {
  struct Case {
    const char* what;
    const char* pattern;
  };
  const Case cases[] = {{"Police", "smash"}, {"CityBus", "truck"}, {"TankGreen", "tank"}};
  for (bool on : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (on ? " with vibration" : " without"));
      host_->GetServices().GetPlayerSettings().SetVibration(on);
      StartDriving();
      HoldFuel(60);
      const int before = Services()["vibrationCount"];
      DriveInto(c.what);
      const Json services = Services();
      if (!on) {
        EXPECT_EQ(services["vibrationCount"], before);
        continue;
      }
      EXPECT_EQ(services["vibrationCount"], before + 1);
      EXPECT_EQ(services["vibrations"].back(), c.pattern);
    }
}

TEST(HapticPatterns, AreShortAndToldApartByTheirRhythm) {
  const HapticPattern all[] = {HapticPattern::Smash, HapticPattern::TruckHit, HapticPattern::TankHit};
  for (HapticPattern a : all) {
    int total = 0;
    for (int ms : HapticTimings(a)) total += ms;
    EXPECT_LE(total, 500) << HapticPatternName(a);
    for (HapticPattern b : all) {
      if (a == b) continue;
      EXPECT_NE(HapticTimings(a), HapticTimings(b)) << HapticPatternName(a) << " " << HapticPatternName(b);
    }
  }
}

}  // namespace
}  // namespace brontor
