#include "game/road/traffic_contact.h"

#include "platform/core/engine.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"

namespace brontor {

namespace {

// The tagged camera, or else the one that draws the scene: the active camera of highest depth.
Object* MainCamera(const Engine& engine) {
  if (Object* tagged = engine.FindWithTag(kMainCameraTag)) return tagged;
  const Camera* best = nullptr;
  for (Object* o : engine.AllObjects())
    if (o->ActiveInHierarchy())
      if (auto* c = o->GetComponent<Camera>(); c && c->Enabled() && (!best || c->depth > best->depth)) best = c;
  return best ? &best->GetObject() : nullptr;
}

}  // namespace

bool NearMainCamera(const Object& vehicle) {
  Object* camera = MainCamera(vehicle.GetEngine());
  if (!camera) return true;
  return Distance(vehicle.transform.Position(), camera->transform.Position()) <= kTrafficContactRange;
}

void MakePhysicsDriven(RigidBody& body) {
  if (!body.Enabled()) body.SetEnabled(true);
  body.SetKinematic(false);
}

int ThrowBodies(Object& top, Vec3 center, float explosionForce, float multiplier) {
  int thrown = 0;
  for (RigidBody* body : top.GetComponentsInChildren<RigidBody>()) {
    MakePhysicsDriven(*body);
    body->AddExplosionImpulse(explosionForce * multiplier, center, 2 * multiplier, 0.5f * multiplier);
    ++thrown;
  }
  return thrown;
}

}  // namespace brontor
