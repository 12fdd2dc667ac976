#pragma once

#include "platform/core/math.h"

namespace brontor {

class Object;
class RigidBody;

// Contacts far from the camera happen off screen; ignoring them keeps the crowd of distant
// traffic from throwing itself around where nobody sees it.
constexpr float kTrafficContactRange = 150.0f;

// A camera carrying this tag is the main camera; without one, the active camera of highest
// depth is.
inline constexpr const char* kMainCameraTag = "MainCamera";

// True when the vehicle is within kTrafficContactRange of the main camera. With no camera in
// the scene (tools, tests) every contact counts.
bool NearMainCamera(const Object& vehicle);

// Makes a body physics-driven: switched on (a knockable part rides along with its body off) and
// no longer kinematic, so it takes impulses from now on.
void MakePhysicsDriven(RigidBody& body);

// Makes every physics body of `top` and its descendants physics-driven and gives each the
// traffic blast: strength force * multiplier at `center`, radius 2 * multiplier, lift
// 0.5 * multiplier. Returns how many bodies were thrown.
int ThrowBodies(Object& top, Vec3 center, float explosionForce, float multiplier);

}  // namespace brontor
