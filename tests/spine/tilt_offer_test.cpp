/*
 * Switches the input's tilt support off and on while the level-two control panel is open, and
 * checks that the panel offers the tilt button, and moves the swipe button aside for it, just when
 * tilt is available.
 */
#include "tests/spine/spine_fixture.h"

namespace brontor {
namespace {

TEST_F(SpineTest, TheControlChoiceOffersTiltOnlyWhereSomethingCanTilt) {
  PlayLevel(2);
  host_->GetInput().SetTiltAvailable(false);
  Step(2);
  ASSERT_TRUE(Ui("ControlOptionPanel")["active"].get<bool>());
  // Goes past Ask because a refusal is the expected answer here.
  Json refused = Json::parse(channel_->HandleLine(R"({"cmd":"click","object":"TiltButton"})"));
  EXPECT_FALSE(refused["ok"].get<bool>()) << "tilt cannot be chosen";
  EXPECT_NEAR(CentreOf("SwipeButton").first, 540, 1) << "swipe alone stands in the middle";

  // A phone browser's sensor answers after the first tap: tilt appears beside swipe.
  host_->GetInput().SetTiltAvailable(true);
  Step(1);
  EXPECT_LT(CentreOf("SwipeButton").first, 400);
  EXPECT_GT(CentreOf("TiltButton").first, 680);
  Ask({{"cmd", "click"}, {"object", "TiltButton"}});
  EXPECT_EQ(State()["globals"]["swipeControl"], false);
}

}  // namespace
}  // namespace brontor
