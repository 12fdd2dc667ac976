#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

class Camera;
class CameraShake;
class MoveCar;

// How the chase camera is drawn, beyond where the rig holds it: framed so that every lane of
// the road stays on screen, kicked by every smash, and held steady for a player who asked for
// less motion. It only moves the drawn view (the camera's view shift and turn): the rig, the
// shake and every rule that asks where the camera stands still find it where the rig put it.
class ChaseView : public ComponentT<ChaseView> {
 public:
  Ref<Camera> camera;
  Ref<Object> rig;
  Ref<CameraShake> shake;
  Ref<MoveCar> mc;
  // The narrowest screen (width / height) the view's width is chosen for; taller phones see as
  // far across and further along the road.
  float framedAspect = 9.0f / 16.0f;
  // The far lanes' centres show this far ahead of the car, this far inside the screen's edge;
  // the car's rear, this far behind its middle, keeps this much room from the edge in any lane
  // (half its width and a little).
  float laneLookAhead = 10;
  float laneMargin = 1.5f;
  float carRear = 4;
  float carMargin = 3;
  // A smash's kick: how far the view jolts forward, how many degrees it nods, and for how many
  // real seconds.
  float kickDistance = 0.9f;
  float kickNod = 1.6f;
  float kickTime = 0.22f;

  void Update() override;
  // Starts a kick now; every smash the car books starts one.
  void Kick() { kickLeft_ = kickTime; }
  // Real seconds of kick left.
  float KickLeft() const { return kickLeft_; }
  // Of the road's framing: the share of the car's sideways offset from the road's middle that
  // the view follows, and how far the view stands back from the rig's own place.
  float FollowShare() const { return follow_; }
  float StandBack() const { return standBack_; }

 private:
  void Frame(Camera& cam, Vec3 eye, Quat turn, Vec3 car);
  void KickView(Camera& cam, Quat turn, float dt);
  // Where the shake has moved the camera from its place on the rig, in world space.
  Vec3 ShakeOffset() const;

  float baseFov_ = -1;
  int smashesSeen_ = 0;
  float kickLeft_ = 0;
  float follow_ = 1;
  float standBack_ = 0;
};

}  // namespace brontor
