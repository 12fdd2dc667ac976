#include "game/car/move_car.h"

#include <algorithm>
#include <cmath>

#include "game/car/car_tuning.h"
#include "game/run/display_format.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/services/analytics.h"
#include "platform/ui/text.h"

namespace brontor {

void MoveCar::Start() {
  noOfHealthPickup = noOfNitroPickup = noOfDiamondPickup = 0;
  noOfLowHealth = noOfCarSmashed = noOfObjectSmashed = noOfBusHit = 0;
  orange = {1, 0.513f, 0.02f, 1};
  Green = {0, 1, 0, 1};
  Red = {1, 0, 0, 1};
  if (GlobalVariables::Load() && DiamondText) DiamondText->text = FormatF0(static_cast<float>(GlobalVariables::diamonds));
  Log::Info(std::string("Global Variables Swipe :") + (GlobalVariables::swipeControl ? "True" : "False"));
  if (!GlobalVariables::firstRun) {
    Object* hint = GlobalVariables::swipeControl ? TapImage.Get() : TiltImage.Get();
    if (hint) hint->SetActive(true);
  }
  Invoke([this] { DisableImages(); }, 6.0f);
  SetLaneParameters();
}

void MoveCar::SetLaneParameters() {
  const LaneLayout* layout = LaneLayoutFor(GlobalVariables::roadSetSelected);
  if (!layout) return;
  laneNumber = 1;
  lanesCount = GlobalVariables::roadSetSelected + 1;
  sideSpeed = 8;
  laneDistance = layout->laneDistance;
  firstLaneXPos = layout->firstLaneXPos;
  accelClamp = layout->accelClamp;
}

float MoveCar::horizontalValMove() const { return std::fabs(fingerDown.x - fingerUp.x); }

void MoveCar::checkSwipe() {
  if (horizontalValMove() > SWIPE_THRESHOLD) {
    float d = fingerDown.x - fingerUp.x;
    if (d > 0) ++laneNumber;
    if (d < 0) --laneNumber;
    fingerUp = fingerDown;
  }
  laneNumber = std::clamp(laneNumber, 0, std::max(0, lanesCount - 1));
}

void MoveCar::DisableImages() {
  if (TapImage) TapImage->SetActive(false);
  if (TiltImage) TiltImage->SetActive(false);
}

void MoveCar::FixedUpdate() {
  const float dt = GetEngine().time.fixedDeltaTime;
  Transform& t = GetTransform();
  t.SetPosition(t.Position() + t.Forward() * (moveSpeed * dt));
  const Input* input = GetEngine().GetService<Input>();
  if (GlobalVariables::swipeControl) {
    if (input) ReadSwipes(*input);
    Vec3 p = t.Position();
    float target = firstLaneXPos + laneDistance * static_cast<float>(laneNumber);
    p.x += (target - p.x) * std::min(1.0f, dt * sideSpeed);
    t.SetPosition(p);
  } else if (input) {
    Tilt(*input, dt);
  }
}

void MoveCar::ReadSwipes(const Input& input) {
  for (const Touch& touch : input.Touches()) {
    if (touch.phase == TouchPhase::Began) fingerUp = fingerDown = touch.position;
    if (touch.phase == TouchPhase::Ended) {
      fingerDown = touch.position;
      checkSwipe();
    }
  }
}

void MoveCar::Tilt(const Input& input, float dt) {
  Transform& t = GetTransform();
  Vec3 p = t.Position();
  float a = input.Acceleration().x;
  p.x = Clamp(p.x + a * std::min(1.0f, dt * AccelSpeedModifier), -accelClamp, accelClamp);
  t.SetPosition(p);
}

void MoveCar::SetCarProperties() {
  GlobalVariables::Load();
  const CarRunProperties& row = RunPropertiesFor(GlobalVariables::currentCar);
  int car = (GlobalVariables::currentCar >= 0 && GlobalVariables::currentCar < 8) ? GlobalVariables::currentCar : 0;
  SetActualCarProperty(row.healthDecrease, row.healthIncrease, car, row.pivotPosition);
  if (auto* analytics = GetEngine().GetService<Analytics>())
    analytics->DesignEvent("PlayingWithCar", static_cast<float>(GlobalVariables::currentCar));
}

void MoveCar::SetActualCarProperty(float healthDecreaseLocal, float healthIncreaseLocal, int currentCar, Vec3 pivotPosition) {
  Analytics* analytics = GetEngine().GetService<Analytics>();
  maxHealth = health = GlobalVariables::carProperties[currentCar][0];
  if (analytics) analytics->DesignEvent("CarHealth", maxHealth);
  healthDecrease = healthDecreaseLocal;
  healthIncrease = healthIncreaseLocal;
  moveSpeed = GlobalVariables::carProperties[currentCar][1];
  if (analytics) analytics->DesignEvent("CarSpeed", moveSpeed);
  if (Object* pivot = Pivot.Get()) {
    pivot->transform.SetLocalPosition(pivotPosition);
    pivot->transform.Translate({0, 0, static_cast<float>(GlobalVariables::carSpeed[currentCar])});
  }
}

}  // namespace brontor
