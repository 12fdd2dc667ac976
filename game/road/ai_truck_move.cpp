#include "game/road/ai_truck_move.h"

#include "game/road/traffic_contact.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace brontor {

void AITruckMove::FixedUpdate() {
  Transform& t = GetTransform();
  t.TranslateAlong(Vec3::Forward(), GetEngine().time.fixedDeltaTime * moveSpeed);
}

void AITruckMove::OnTriggerEnter(Collider& other) {
  Object& otherObject = other.GetObject();
  if (!otherObject.CompareTag("Car")) return;
  // A smashable bus carries its own knockable parts; it drives with them, it does not shove them.
  for (const Object* o = &otherObject; o; o = o->Parent())
    if (o == &GetObject()) return;
  if (!NearMainCamera(GetObject())) return;
  // Knockable objects carry their body on the collider's own object.
  auto* body = otherObject.GetComponent<RigidBody>();
  if (!body) return;
  MakePhysicsDriven(*body);
  body->AddExplosionImpulse(explosionForce * multiplier, GetTransform().Position(), 2 * multiplier, 0.5f * multiplier);
  GetEngine().Destroy(&otherObject, 2);
}

}  // namespace brontor
