#pragma once

#include "platform/core/component.h"

namespace brontor {

class Camera;
class MoveCar;
class ParticleEmitter;

// Makes speed felt from the chase camera. While the car goes faster than it cruised at the run
// start (a nitro boost), the view widens a few degrees and speed lines stream past the edges of
// the screen; and whenever it drives, dust puffs up behind its wheels.
class SpeedFeel : public ComponentT<SpeedFeel> {
 public:
  Ref<MoveCar> mc;
  Ref<Camera> camera;
  Ref<ParticleEmitter> lines;
  Ref<ParticleEmitter> dust;
  // Degrees the view widens at full boost, and how fast it follows (per game second).
  float widenDegrees = 7;
  float followRate = 5;
  // The speed at which the dust runs at its full rate.
  float fullDustSpeed = 70;

  void Update() override;
  // 0 at cruising speed, 1 from a quarter faster on.
  float Boost() const { return boost_; }

 private:
  float baseFov_ = -1;
  float cruise_ = 0;
  float boost_ = 0;
};

}  // namespace brontor
