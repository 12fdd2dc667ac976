#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace brontor {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void Frame() { input.BeginFrame(engine); }
  Engine engine;
  Input input;
};

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesAreSeenInTwoFrames) {
  input.Press(0, {100, 200});
  input.Move(0, {130, 200});
  input.Release(0, {160, 200});
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(input.PointerDown());
  EXPECT_TRUE(input.PointerHeld());
  Frame();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  EXPECT_EQ(input.Touches()[0].position, (Vec2{160, 200}));
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_TRUE(input.PointerUp());
  Frame();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, HeldFingerMovesThenRests) {
  input.Press(0, {10, 10});
  Frame();
  input.Move(0, {20, 10});
  Frame();
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(input.Touches()[0].deltaPosition, (Vec2{10, 0}));
  Frame();
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_FALSE(input.PointerDown());
}

TEST_F(InputTest, SecondFingerIsReportedAlongsideTheFirst) {
  input.Press(0, {10, 10});
  input.Press(1, {500, 10});
  Frame();
  ASSERT_EQ(input.TouchCount(), 2);
  EXPECT_EQ(input.Touches()[1].fingerId, 1);
  EXPECT_EQ(input.PointerPosition(), (Vec2{10, 10}));
}

}  // namespace
}  // namespace brontor
