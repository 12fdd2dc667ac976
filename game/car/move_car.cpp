#include "game/car/move_car.h"

#include <algorithm>
#include <cmath>

#include "game/car/car_tuning.h"
#include "game/run/game_controller.h"
#include "game/run/display_format.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/ui/text.h"

namespace brontor {

void MoveCar::Start() {
  noOfHealthPickup = noOfNitroPickup = noOfDiamondPickup = 0;
  noOfLowHealth = noOfCarSmashed = noOfObjectSmashed = noOfBusHit = 0;
  As = GetObject().GetComponent<AudioSource>();
  rb = GetObject().GetComponent<RigidBody>();
  orange = {1, 0.513f, 0.02f, 1};
  Green = {0, 1, 0, 1};
  Red = {1, 0, 0, 1};
  if (GlobalVariables::Load() && DiamondText) DiamondText->text = FormatF0(static_cast<float>(GlobalVariables::diamonds));
  Log::Debug(std::string("Global Variables Swipe :") + (GlobalVariables::swipeControl ? "True" : "False"));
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

// Touches are read in the physics steps; a frame with none (time standing still at a halt or a
// pause) reads them here instead, so that a swipe that begins or ends in such a frame still
// counts once, when it ends.
void MoveCar::Update() {
  // A finger on the pause screen is not steering, not even when it lifts after the resume.
  if (gc && gc->isPause) {
    steeringFinger_.reset();
    return;
  }
  if (GetEngine().PhysicsStepsLastFrame() > 0 || !GlobalVariables::swipeControl) return;
  if (const Input* input = GetEngine().GetService<Input>()) ReadSwipes(*input);
}

// One finger steers at a time: the first one down. A second finger, on a phone held in both
// hands, neither swipes nor moves where the first one's swipe began, which still counts when it
// lifts. A release whose press the steering never saw is no swipe either: the starting tap is
// pressed before the car is switched on, and its release would otherwise read as a swipe from
// (0, 0).
void MoveCar::ReadSwipes(const Input& input) {
  for (const Touch& touch : input.Touches()) {
    if (touch.phase == TouchPhase::Began && !steeringFinger_) {
      steeringFinger_ = touch.fingerId;
      fingerUp = fingerDown = touch.position;
    }
    if (steeringFinger_ != touch.fingerId) continue;
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      steeringFinger_.reset();
      if (touch.phase == TouchPhase::Canceled) continue;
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

}  // namespace brontor
