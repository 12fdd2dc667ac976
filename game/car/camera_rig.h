#pragma once

#include "platform/core/component.h"

namespace brontor {

// The chase camera rig: follows the object tagged "Player" along the road, easing sideways so
// lane changes feel smooth. The game switches it on at the run start and off at the finish.
// Its child "Pivot" places the camera per car; the camera hangs below the pivot.
class CameraRig : public ComponentT<CameraRig> {
 public:
  CameraRig() { SetEnabled(false); }
  // How quickly the rig closes the sideways gap to the car, per game second.
  float sideFollowRate = 6.0f;
  // Straight along the road: the rig keeps exactly level with the car so speed reads as speed.
  void LateSync();
  void FixedUpdate() override { LateSync(); }
  void Update() override { LateSync(); }

 private:
  Ref<Object> target_;
};

}  // namespace brontor
