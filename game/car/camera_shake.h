#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// Jolts an object (the camera) around its resting local position while shake time is left.
// Anyone starts a shake by setting shakeDuration; the one shared value outlives scene reloads,
// so a shake running at a reload goes on in the new scene.
class CameraShake : public ComponentT<CameraShake> {
 public:
  // Game seconds of shaking left, shared by every shake component.
  static inline float shakeDuration = 0;

  // Empty: the component's own object.
  Ref<Object> camTransform;
  float shakeAmount = 0.1f;
  float decreaseFactor = 1.0f;
  Vec3 originalPos;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};

// A uniformly drawn point inside the unit sphere, from the game's generator.
Vec3 RandomInsideUnitSphere();

}  // namespace brontor
