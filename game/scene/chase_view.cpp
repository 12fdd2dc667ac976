#include "game/scene/chase_view.h"

#include <algorithm>
#include <cmath>

#include "game/car/camera_shake.h"
#include "game/car/car_tuning.h"
#include "game/car/move_car.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/services/player_settings.h"

namespace brontor {

namespace {
// Of a kick's time, the share spent jolting out; the rest settles back.
constexpr float kKickAttack = 0.2f;
}  // namespace

void ChaseView::Update() {
  Camera* cam = camera.Get();
  Object* rigObject = rig.Get();
  if (!cam || !rigObject) return;
  Engine& engine = GetEngine();
  DrawnPoses& poses = engine.drawnPoses;
  // Kept even where nothing is drawn, so that the channel's camera is the drawn one headless too.
  poses.Keep(cam->GetObject());
  poses.Keep(*rigObject);
  if (baseFov_ < 0) baseFov_ = cam->fieldOfView;
  cam->minimumAspect = framedAspect;
  cam->viewShift = {};
  cam->viewTurn = Quat::Identity();
  const DrawnPoses::Pose eye = poses.Of(cam->GetObject());
  const bool still = PlayerSettingsOf(engine).reduceMotion;
  // Less motion frames the view from where the camera stands unshaken, and draws it there: a
  // framing worked out from the shaken place would carry the shake across.
  const Vec3 shaken = still ? ShakeOffset() : Vec3{};
  Frame(*cam, eye.position - shaken, eye.rotation, poses.Of(*rigObject).position);
  const int smashes = mc ? mc->noOfCarSmashed : 0;
  if (smashes > smashesSeen_) Kick();
  smashesSeen_ = smashes;
  if (still) {
    kickLeft_ = 0;
    cam->viewShift -= shaken;
  }
  KickView(*cam, eye.rotation, engine.time.unscaledDeltaTime);
}

// Every lane must show: the car's own wherever it drives (with room for the car) and the far
// lanes' centres a little ahead of it. Following the car sideways keeps its own lane in view
// but swings the far side out; standing back shows more of both. The view follows the car as
// far as it can and stands back only as far as it must, for the narrowest screen it is made for.
void ChaseView::Frame(Camera& cam, Vec3 eye, Quat turn, Vec3 car) {
  follow_ = 1;
  standBack_ = 0;
  const LaneLayout* layout = LaneLayoutFor(GlobalVariables::roadSetSelected);
  if (!layout) return;
  const float first = layout->firstLaneXPos;
  const float last = first + layout->laneDistance * static_cast<float>(layout->lanes - 1);
  // Tilt steering drives anywhere inside its band, swiping only on the lanes.
  const float lo = std::min(first, -layout->accelClamp), hi = std::max(last, layout->accelClamp);
  const float half = (hi - lo) / 2, middle = (hi + lo) / 2;
  const float across = std::tan(baseFov_ * kDegToRad / 2) * framedAspect;
  const Vec3 forward = turn * Vec3::Forward();
  const float carDepth = Dot(car - Vec3{0, 0, carRear} - eye, forward);
  const float aheadDepth = Dot(car + Vec3{0, 0, laneLookAhead} - eye, forward);
  if (half <= 0 || across <= 0 || carDepth <= 0) return;
  // Standing where the rig holds it: the least share that keeps the car in view, and the most
  // that keeps the far lanes in view.
  const float least = 1 - (across * carDepth - carMargin) / half;
  const float most = (across * aheadDepth - laneMargin) / half - 1;
  if (least <= most) {
    follow_ = std::clamp(most, 0.0f, 1.0f);
  } else {
    // The share at which both need the same step back.
    follow_ = std::clamp((carMargin - laneMargin + across * (aheadDepth - carDepth)) / (2 * half), 0.0f, 1.0f);
    standBack_ = std::max({0.0f, ((1 - follow_) * half + carMargin) / across - carDepth,
                           ((1 + follow_) * half + laneMargin) / across - aheadDepth});
  }
  Vec3 shift{(1 - follow_) * (middle - car.x), 0, 0};
  // Back along the line from the car to the eye, so the car keeps its place on the screen.
  const Vec3 away = (eye - car).Normalized();
  const float deeper = Dot(away, -forward);
  if (standBack_ > 0 && deeper > 0.1f) shift += away * (standBack_ / deeper);
  cam.viewShift = shift;
}

// A jolt forward with a nod, out fast and back slowly, in real time so that a kick on the way
// into a freeze still ends.
void ChaseView::KickView(Camera& cam, Quat turn, float dt) {
  if (kickLeft_ <= 0 || kickTime <= 0) return;
  const float t = 1 - kickLeft_ / kickTime;
  const float settle = (t - kKickAttack) / (1 - kKickAttack);
  const float amount = t < kKickAttack ? t / kKickAttack : (1 - settle) * (1 - settle);
  cam.viewShift += (turn * Vec3::Forward()) * (kickDistance * amount);
  cam.viewTurn = cam.viewTurn * Quat::AngleAxis(kickNod * amount, Vec3::Right());
  kickLeft_ = std::max(0.0f, kickLeft_ - dt);
}

// The shake still runs its time down (and draws its numbers); only the view stays at rest.
Vec3 ChaseView::ShakeOffset() const {
  const CameraShake* s = shake.Get();
  const Object* shaken = s ? s->camTransform.Get() : nullptr;
  if (!shaken) return {};
  const Vec3 offset = shaken->transform.LocalPosition() - s->originalPos;
  const Object* parent = shaken->Parent();
  return parent ? parent->transform.Rotation() * offset : offset;
}

}  // namespace brontor
