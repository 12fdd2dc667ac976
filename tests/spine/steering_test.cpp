#include <vector>

#include "tests/spine/spine_fixture.h"

#include "game/car/car_tuning.h"
#include "game/scene/swipe_hint.h"

namespace brontor {
namespace {

class SteeringTest : public SpineTest {
 protected:
  SteeringTest() { PastTheGuidedRun(); }
  float CarX() { return State()["car"]["x"].get<float>(); }
  int Lane() { return State()["car"]["laneNumber"].get<int>(); }
};

TEST_F(SteeringTest, TwoLanesStartTowardsTheRightLaneAndOneSwipeLeftCrosses) {
  StartRun();
  Step(60);
  EXPECT_NEAR(CarX(), 5.0f, 0.01f);
  Swipe(700, 400);
  Step(60);
  EXPECT_EQ(Lane(), 0);
  EXPECT_NEAR(CarX(), -5.0f, 0.01f);
}

// The hint floats above the car and its fuel bar, never over them; it goes as soon as the
// player swipes, and after a run with three swipes it no longer shows at all.
TEST_F(SteeringTest, TheSwipeHintKeepsOffTheCarAndStopsOnceThePlayerSwipes) {
  SwipeHint::learnt = false;
  StartRun();
  Step(3);
  ASSERT_TRUE(Ui("TapImage/Picture")["active"].get<bool>());
  const Json hint = Ui("TapImage/Picture")["rect"], bar = Ui("HealthCanvas0")["rect"];
  // The bar floats over the car's roof, where the camera sees it: all of the hint is higher.
  EXPECT_LE(hint[1].get<float>() + hint[3].get<float>(), bar[1].get<float>()) << "the hint reaches the car";
  Swipe(700, 400);
  Step(2);
  EXPECT_FALSE(Ui("TapImage/Picture")["active"].get<bool>()) << "the first swipe sends it away";
  EXPECT_TRUE(Ui("TapImage")["active"].get<bool>()) << "the car controller's own hint object stays";
  PastTheGuidedRun();
  StartRun();
  Step(3);
  EXPECT_TRUE(Ui("TapImage/Picture")["active"].get<bool>()) << "one swipe is not three";
  for (float to : {400.0f, 700.0f, 400.0f}) {
    Swipe(1100 - to, to);
    Step(2);
  }
  PastTheGuidedRun();
  StartRun();
  Step(3);
  EXPECT_TRUE(Ui("TapImage")["active"].get<bool>());
  EXPECT_FALSE(Ui("TapImage/Picture")["active"].get<bool>()) << "three swipes in a run: the player knows";
  SwipeHint::learnt = false;
}

TEST_F(SteeringTest, SwipeMustBeLongerThanTheThreshold) {
  StartRun();
  Step(5);
  Swipe(600, 580);  // exactly 20 pixels
  Step(2);
  EXPECT_EQ(Lane(), 1);
  Swipe(600, 579);  // one more
  Step(2);
  EXPECT_EQ(Lane(), 0);
}

TEST_F(SteeringTest, SwipesBeyondTheOuterLanesAreAbsorbed) {
  StartRun();
  Step(5);
  Swipe(400, 700);
  Step(2);
  EXPECT_EQ(Lane(), 1) << "already on the right lane of two";
  // From lane 1 the first swipe crosses to lane 0, and the other two have nowhere to go.
  for (int i = 0; i < 3; ++i) {
    Swipe(700, 400);
    Step(2);
  }
  EXPECT_EQ(Lane(), 0);
  Step(60);
  EXPECT_NEAR(CarX(), -5.0f, 0.01f);
}

// On the right lane of two, with a second finger on the glass: only the first finger down steers,
// and its swipe counts however the other moves.
TEST_F(SteeringTest, ASecondFingerNeitherSwipesNorSpoilsTheFirstOnesSwipe) {
  struct Touch {
    const char* cmd;
    int finger;
    float x;
  };
  struct Case {
    const char* what;
    std::vector<Touch> touches;
    int lane;
  };
  const Case cases[] = {
      {"the first swipes left while the second rests",
       {{"press", 0, 700}, {"press", 1, 300}, {"move", 0, 550}, {"release", 0, 400}, {"release", 1, 300}}, 0},
      {"the second swipes left while the first rests",
       {{"press", 0, 600}, {"press", 1, 700}, {"move", 1, 550}, {"release", 1, 400}, {"release", 0, 600}}, 1},
      {"the second swipes left after the first lifted",
       {{"press", 0, 600}, {"press", 1, 700}, {"release", 0, 600}, {"move", 1, 550}, {"release", 1, 400}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ask({{"cmd", "reload"}});
    StartRun();
    Step(5);
    ASSERT_EQ(Lane(), 1);
    for (const Touch& t : c.touches) {
      Ask({{"cmd", t.cmd}, {"x", t.x}, {"y", 1500}, {"finger", t.finger}});
      Step(1);
    }
    Step(2);
    EXPECT_EQ(Lane(), c.lane);
  }
}

TEST_F(SteeringTest, TiltNeverLeavesTheBand) {
  Ask({{"cmd", "set"}, {"field", "swipeControl"}, {"value", false}});
  StartRun();
  for (float g : {3.0f, -3.0f, 0.5f}) {
    Ask({{"cmd", "tilt"}, {"x", g}});
    for (int i = 0; i < 20; ++i) {
      Step(3);
      float x = CarX();
      ASSERT_LE(x, 5.0f);
      ASSERT_GE(x, -5.0f);
    }
  }
  Ask({{"cmd", "tilt"}, {"x", -3.0f}});
  Step(30);
  // Compared exactly: a strong tilt ends on the edge itself, not just near it.
  EXPECT_EQ(CarX(), -5.0f);
}

TEST(LaneLayoutTest, LaneCentresOfEachRoadSet) {
  const std::pair<int, std::vector<float>> cases[] = {
      {1, {-5, 5}}, {2, {-10, 0, 10}}, {3, {-13, -4, 5, 14}}};
  for (const auto& [set, centres] : cases) {
    const LaneLayout* l = LaneLayoutFor(set);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->lanes, static_cast<int>(centres.size()));
    // Centres are evenly spaced from the first lane: in set 3 the third one is -13 + 9 × 2 = 5.
    for (size_t i = 0; i < centres.size(); ++i) EXPECT_EQ(l->firstLaneXPos + l->laneDistance * i, centres[i]);
  }
  EXPECT_EQ(LaneLayoutFor(0), nullptr);
  EXPECT_EQ(LaneLayoutFor(4), nullptr);
}

}  // namespace
}  // namespace brontor
