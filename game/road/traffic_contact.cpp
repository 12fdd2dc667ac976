#include "game/road/traffic_contact.h"

#include "platform/core/engine.h"
#include "platform/physics/rigid_body.h"

namespace brontor {

bool NearMainCamera(const Object& vehicle) {
  Object* camera = vehicle.GetEngine().FindWithTag(kMainCameraTag);
  if (!camera) return true;
  return Distance(vehicle.transform.Position(), camera->transform.Position()) <= kTrafficContactRange;
}

int ThrowBodies(Object& top, Vec3 center, float explosionForce, float multiplier) {
  int thrown = 0;
  for (RigidBody* body : top.GetComponentsInChildren<RigidBody>()) {
    body->SetKinematic(false);
    body->AddExplosionImpulse(explosionForce * multiplier, center, 2 * multiplier, 0.5f * multiplier);
    ++thrown;
  }
  return thrown;
}

}  // namespace brontor
