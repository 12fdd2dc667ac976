#include "tests/spine/car_fixture.h"

namespace brontor {
namespace {

using FrozenSwipeTest = CarRunTest;

// Steering reads touches in the physics steps, and a frame at time scale 0 has none: at a halt
// of the guided run or a pause. A swipe
// whose press or release falls in such a frame still moves one lane, once, when it ends. The
// four-lane road shows a swipe counted twice, which the two-lane road's clamp would hide.
TEST_F(FrozenSwipeTest, ASwipeCountsOnceWhenItEndsWhateverTheTimeScaleAtItsEnds) {
  struct Case {
    float atPress;
    float atRelease;
  };
  for (const Case& c : {Case{0, 2}, Case{2, 0}, Case{0, 0}}) {
    StartDriving(30);
    ASSERT_EQ(State()["globals"]["roadSetSelected"], 3);
    ASSERT_EQ(CarState()["laneNumber"], 1);
    auto touch = [&](const char* cmd, float x, float timeScale) {
      GetEngine().time.timeScale = timeScale;
      Ask({{"cmd", cmd}, {"x", x}, {"y", 1500}});
      Step(1);
    };
    touch("press", 400, c.atPress);
    touch("move", 550, c.atPress);
    touch("release", 700, c.atRelease);
    GetEngine().time.timeScale = 2;
    Step(30);
    Json car = CarState();
    EXPECT_EQ(car["laneNumber"], 2) << c.atPress << " then " << c.atRelease;
    EXPECT_NEAR(car["x"].get<float>(), 5, 0.05f) << c.atPress << " then " << c.atRelease;
  }
}

}  // namespace
}  // namespace brontor
