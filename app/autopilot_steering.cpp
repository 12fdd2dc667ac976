// The autopilot's road sense: what lies ahead in each lane, and which lane to be in.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/autopilot.h"
#include "app/game_host.h"
#include "game/car/move_car.h"
#include "game/state/global_variables.h"

namespace brontor {
namespace {

// How much a lane is worth for each thing in it, before distance: what a smash scores is worth
// going for, what costs fuel or ends the run is worth a great deal to avoid.
struct Worth {
  std::string_view tag;
  float value;
};
constexpr Worth kWorth[] = {
    {"MainCar", 100}, {"Obstacle", 80}, {"NitroBoost", 250}, {"Coin", 20}, {"Diamond", 40}, {"DiamondBig", 80},
};
// Everything worth anything, good or bad.
constexpr std::string_view kSeen[] = {"MainCar", "Obstacle", "NitroBoost", "Coin", "Diamond",
                                      "DiamondBig", "Tank", "Truck", "HealthPickup"};
constexpr float kTank = -20000;
constexpr float kTruck = -6000;
constexpr float kTruckWhenHeavy = 100;
constexpr float kFuelWhenLow = 3000;
constexpr float kFuelOtherwise = 30;
// Below this share of a full tank the car goes for fuel.
constexpr float kLowFuel = 0.7f;
// Seconds of road ahead that the autopilot reads, and the nearest stretch it can no longer
// steer out of anyway.
constexpr float kLookAheadSeconds = 2.5f;
constexpr float kBehind = 4;
// A small price on every lane changed, so that the car does not weave for nothing.
constexpr float kPerLaneChange = 15;

int LaneOf(const MoveCar& car, float x) {
  const float lane = std::round((x - car.firstLaneXPos) / car.laneDistance);
  return static_cast<int>(lane);
}

float ValueOf(const Object& o, bool heavy, bool lowFuel) {
  if (o.CompareTag("Tank")) return kTank;
  if (o.CompareTag("Truck")) return heavy ? kTruckWhenHeavy : kTruck;
  if (o.CompareTag("HealthPickup")) return lowFuel ? kFuelWhenLow : kFuelOtherwise;
  for (const Worth& w : kWorth)
    if (o.CompareTag(w.tag)) return w.value;
  return 0;
}

}  // namespace

void Autopilot::Steer(MoveCar& car) {
  const Vec3 at = car.GetTransform().Position();
  const float reach = std::max(60.0f, car.moveSpeed * kLookAheadSeconds);
  const bool heavy = car.ShownBody() >= 5;
  const bool lowFuel = car.maxHealth > 0 && car.health < kLowFuel * car.maxHealth;
  std::vector<float> lanes(static_cast<size_t>(std::max(1, car.lanesCount)), 0.0f);
  // In the scene's order, as a look along the whole road would meet them, so the lanes' sums
  // come out the same to the last bit.
  host_.GetEngine().FindGameObjectsWithTags(kSeen, seen_);
  for (Object* o : seen_) {
    const float value = ValueOf(*o, heavy, lowFuel);
    if (value == 0) continue;
    const Vec3 p = o->transform.Position();
    const float ahead = p.z - at.z;
    if (ahead < -kBehind || ahead > reach) continue;
    const int lane = LaneOf(car, p.x);
    if (lane < 0 || lane >= car.lanesCount) continue;
    // Near things count in full, the far end of the reach a third as much.
    lanes[static_cast<size_t>(lane)] += value * (1.0f - 0.67f * std::max(0.0f, ahead) / reach);
  }
  int best = car.laneNumber;
  float bestValue = -1e30f;
  for (int lane = 0; lane < car.lanesCount; ++lane) {
    const float v = lanes[static_cast<size_t>(lane)] - kPerLaneChange * static_cast<float>(std::abs(lane - car.laneNumber));
    if (v > bestValue) {
      bestValue = v;
      best = lane;
    }
  }
  if (!GlobalVariables::swipeControl) {
    // Tilt: lean towards the chosen lane's centre, harder the further it is.
    const float x = car.firstLaneXPos + car.laneDistance * static_cast<float>(best);
    host_.GetInput().SetAcceleration({std::clamp((x - at.x) / 3.0f, -1.5f, 1.5f), 0, 0});
    return;
  }
  // One lane at a time, and never into a lane with danger close ahead: a swipe to the right
  // moves the car one lane up.
  if (best == car.laneNumber) return;
  const int next = car.laneNumber + (best > car.laneNumber ? 1 : -1);
  if (lanes[static_cast<size_t>(next)] > kTruck / 2) Swipe(next > car.laneNumber ? 0.2f : -0.2f);
}

}  // namespace brontor
