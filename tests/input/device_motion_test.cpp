#include <gtest/gtest.h>

#include "platform/input/device_motion.h"

namespace brontor {
namespace {

constexpr float g = 9.80665f;

struct MotionCase {
  const char* pose;
  Vec3 reading;  // what the browser reports, m/s² including gravity, device axes
  int screenAngle;
  Vec3 expected;  // the game's accelerometer, g
};

// The game steers by x: held upright and tipped to the right it must read positive, whichever
// way the page is turned.
const MotionCase kCases[] = {
    {"face up on a table", {0, 0, g}, 0, {0, 0, -1}},
    {"upright, portrait", {0, g, 0}, 0, {0, -1, 0}},
    {"upright, right edge down", {-g * 0.5f, g * 0.866f, 0}, 0, {0.5f, -0.866f, 0}},
    {"upright, left edge down", {g * 0.5f, g * 0.866f, 0}, 0, {-0.5f, -0.866f, 0}},
    {"landscape, turned left, tipped right", {g * 0.866f, g * 0.5f, 0}, 90, {0.5f, -0.866f, 0}},
    {"landscape, turned right, tipped right", {-g * 0.866f, -g * 0.5f, 0}, 270, {0.5f, -0.866f, 0}},
    {"upside down, tipped right", {g * 0.5f, -g * 0.866f, 0}, 180, {0.5f, -0.866f, 0}},
    {"angle given as -90", {-g * 0.866f, -g * 0.5f, 0}, -90, {0.5f, -0.866f, 0}},
};

TEST(DeviceMotion, ReadsAsGravityInGWithXAcrossTheScreenAsShown) {
  for (const MotionCase& c : kCases) {
    Vec3 a = AccelerationFromDeviceMotion(c.reading, c.screenAngle);
    EXPECT_NEAR(a.x, c.expected.x, 1e-3f) << c.pose;
    EXPECT_NEAR(a.y, c.expected.y, 1e-3f) << c.pose;
    EXPECT_NEAR(a.z, c.expected.z, 1e-3f) << c.pose;
  }
}

}  // namespace
}  // namespace brontor
