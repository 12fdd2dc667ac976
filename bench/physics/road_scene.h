#pragma once

// The busy stretch of road both physics benchmarks step: 150 kinematic boxes moved by position
// (traffic and the player's car), 10 dynamic wrecks beside the lanes, six road triggers, and the
// ground. Ours and plain Bullet build the same boxes from these numbers.
namespace brontor::bench_road {

inline constexpr int kTraffic = 149;  // plus the player's car: 150 kinematic boxes
inline constexpr int kWrecks = 10;
inline constexpr int kTriggers = 6;
inline constexpr float kRoadLength = 1500;
inline constexpr float kStep = 0.02f;
inline constexpr float kLanes[4] = {-4.5f, -1.5f, 1.5f, 4.5f};
inline constexpr float kLaneSpeed[4] = {-25, 15, 20, 25};
inline constexpr float kPlayerSpeed = 45;
inline constexpr int kWarmUpSteps = 400;

struct Box {
  float x, y, z;
  float speed;  // along z, kinematic boxes only
};

inline Box PlayerBox() { return {0, 0.75f, 0, kPlayerSpeed}; }
inline Box TrafficBox(int i) {
  const int lane = i % 4;
  const float z = static_cast<float>(i / 4) * (kRoadLength / (kTraffic / 4 + 1));
  // Every twelfth car rides alongside one in the next lane, just touching it.
  const float x = kLanes[lane] + ((i % 12 == 1) ? -1.05f : 0.0f);
  return {x, 0.75f, z, kLaneSpeed[lane]};
}
inline Box WreckBox(int i) { return {kLanes[i % 4] + 7, 2.0f, 30.0f * static_cast<float>(i), 0}; }
inline Box TriggerBox(int i) { return {0, 1, 250.0f * static_cast<float>(i), 0}; }

// Where a box driving at `speed` is a step later, wrapping round the stretch.
inline float Advance(float z, float speed) {
  z += speed * kStep;
  if (z > kRoadLength) z -= kRoadLength;
  if (z < 0) z += kRoadLength;
  return z;
}
// Wrecks are thrown now and then, each at its own beat, one somewhere on the road every
// kThrowEvery steps: a thrown wreck flies, lands and settles for about four seconds before it
// sleeps, so about two are awake at a time, as in play at level 71.
inline constexpr int kThrowEvery = 97;
inline bool ThrownAt(int step, int wreck) { return (step + wreck * kThrowEvery) % (kWrecks * kThrowEvery) == 0; }

}  // namespace brontor::bench_road
