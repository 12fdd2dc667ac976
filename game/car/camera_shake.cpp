#include "game/car/camera_shake.h"

#include "platform/core/engine.h"
#include "platform/core/random.h"

namespace brontor {

Vec3 RandomInsideUnitSphere() {
  for (;;) {
    Vec3 p{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    if (p.SqrLength() <= 1) return p;
  }
}

void CameraShake::Awake() {
  if (!camTransform) camTransform = &GetObject();
}

void CameraShake::OnEnable() {
  if (camTransform) originalPos = camTransform->transform.LocalPosition();
}

// The offset is local, so a shaking camera still rides with its rig.
void CameraShake::Update() {
  Object* target = camTransform.Get();
  if (!target) return;
  if (shakeDuration > 0) {
    target->transform.SetLocalPosition(originalPos + RandomInsideUnitSphere() * shakeAmount);
    shakeDuration -= GetEngine().time.deltaTime * decreaseFactor;
  } else {
    shakeDuration = 0;
    target->transform.SetLocalPosition(originalPos);
  }
}

}  // namespace brontor
