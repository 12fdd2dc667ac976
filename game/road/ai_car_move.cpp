#include "game/road/ai_car_move.h"

#include "game/road/placed_copy.h"
#include "game/road/traffic_contact.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace brontor {

void AICarMove::Start() { Player = GetEngine().FindWithTag("Player"); }

void AICarMove::FixedUpdate() {
  GetTransform().TranslateAlong(Vec3::Forward(), GetEngine().time.fixedDeltaTime * moveSpeed);
  LeaveWhenFarBehind(GetObject(), Player.Get());
}

void LeaveWhenFarBehind(Object& vehicle, const Object* player) {
  if (player && !vehicle.IsBeingRemoved() &&
      player->transform.Position().z - vehicle.transform.Position().z > AICarMove::kBehindPlayerLimit)
    vehicle.GetEngine().Destroy(&vehicle);
}

void AICarMove::OnTriggerEnter(Collider& other) {
  Object& otherObject = other.GetObject();
  if (!otherObject.CompareTag("MainCar")) return;
  if (!NearMainCamera(GetObject())) return;
  auto* otherMove = otherObject.GetComponent<AICarMove>();
  if (!otherMove) return;
  Vec3 center = GetTransform().Position();
  Engine& engine = GetEngine();
  // Both sides of a contact get this call, so the slower car is thrown from both of them.
  if (moveSpeed > otherMove->moveSpeed) {
    Object* top = &PlacedCopyOf(otherObject);
    int thrown = ThrowBodies(*top, center, explosionForce, multiplier);
    for (int i = 0; i < thrown; ++i) engine.Destroy(top, 1);
  } else {
    int thrown = ThrowBodies(PlacedCopyOf(GetObject()), center, explosionForce, multiplier);
    for (int i = 0; i < thrown; ++i) engine.Destroy(&GetObject(), 2);
  }
}

}  // namespace brontor
