#pragma once

#include "platform/core/math.h"

namespace brontor {

// A browser's device motion reading turned into the game's accelerometer. Browsers report the
// acceleration including gravity in m/s² on the device's own axes (x to its right edge, y to its
// top, z out of the screen), as the push the device feels: +9.81 on z lying face up. The game
// reads gravity's pull in g instead, (0, 0, -1) face up, with x across the screen as it is shown,
// so a page turned to landscape by `screenAngle` degrees (counter-clockwise) still steers by
// what the player sees as left and right.
Vec3 AccelerationFromDeviceMotion(Vec3 includingGravity, int screenAngle);

}  // namespace brontor
