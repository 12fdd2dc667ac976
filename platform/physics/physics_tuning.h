#pragma once

// Tuning numbers of the physics layer, in one place.
namespace brontor::physics_tuning {

// A contact point at most this far apart (metres; negative means overlapping) starts a touch.
// Once touching, a pair stays touching while the simulation keeps any contact point for it,
// which holds a little beyond zero distance, so a pair grazing at the edge does not flicker.
constexpr float kTouchDistance = 0.001f;
// Bodies moved by position, tested against each other by the world itself, stay touching while
// they are at most this far apart: the distance at which Bullet lets go of a contact point.
constexpr float kKeepDistance = 0.02f;

// A body moved by position joins Bullet's world while a dynamic body comes within this distance
// (metres, beyond the dynamic body's travel in a step), and leaves it after this many steps with
// none near, so one passing at the edge does not go in and out every step.
constexpr float kNearDynamic = 0.5f;
constexpr int kLeaveBulletAfterSteps = 25;

// Contact manifolds and collision algorithms Bullet keeps ready in its pools.
constexpr int kManifoldPool = 256;

// Bullet's collision margin for boxes; thinner boxes get half their smallest half extent.
constexpr float kBoxMargin = 0.04f;
// No box is thinner than this (metres, half extent), so flat triggers still have volume.
constexpr float kMinHalfExtent = 0.005f;

// Sleep thresholds of dynamic bodies (metres and radians per second): a wreck slower than
// these for Bullet's rest time (two seconds) falls asleep and costs nothing until touched.
constexpr float kSleepLinear = 0.8f;
constexpr float kSleepAngular = 1.0f;

// Friction and bounce of wrecks and of the ground.
constexpr float kFriction = 0.6f;
constexpr float kRestitution = 0.1f;
constexpr float kGroundFriction = 0.8f;

// Mass given to a dynamic body whose mass is set to zero or less.
constexpr float kMinMass = 0.001f;

}  // namespace brontor::physics_tuning
