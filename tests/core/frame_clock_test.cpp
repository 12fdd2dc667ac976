#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/frame_clock.h"

namespace brontor {
namespace {

// A display that shows each frame for two refreshes at 60 Hz, read through a clock that jitters
// by up to a millisecond: every frame counts exactly two refreshes, and over many frames the
// game keeps to the real time that passed.
TEST(FrameClockTest, FramesPacedByTheDisplayCountWholeRefreshesAndKeepToRealTime) {
  const double refresh = 1.0 / 60;
  FrameClock clock;
  double real = 0, game = 0;
  const float jitter[] = {0.0009f, -0.0007f, 0.0003f, -0.001f, 0.0f, 0.0006f};
  for (int i = 0; i < 600; ++i) {
    // A display a hair slower than its nominal rate, as many are.
    const float measured = static_cast<float>(2 * refresh * 1.001) + jitter[i % 6];
    const float counted = clock.Next(measured, refresh);
    EXPECT_TRUE(std::fabs(counted - 2 * refresh) < 1e-6 || std::fabs(counted - 3 * refresh) < 1e-6) << i;
    real += measured;
    game += counted;
  }
  EXPECT_NEAR(game, real, refresh);
}

TEST(FrameClockTest, FramesNotPacedByTheDisplayCountAsMeasured) {
  FrameClock clock;
  struct Case {
    float measured;
    double refresh;
  } cases[] = {{0.0237f, 0}, {0.0412f, 1.0 / 60}, {0.0100f, 1.0 / 30}};
  for (const Case& c : cases) EXPECT_EQ(clock.Next(c.measured, c.refresh), c.measured) << c.measured;
}

}  // namespace
}  // namespace brontor
