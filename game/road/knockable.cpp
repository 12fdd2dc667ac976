#include "game/road/knockable.h"

#include "game/road/placed_copy.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace brontor {

void Knockable::Awake() { body_ = GetObject().GetComponent<RigidBody>(); }

void Knockable::Update() {
  RigidBody* body = body_.Get();
  if (!body || !body->Enabled() || body->IsKinematic()) return;
  Object& o = GetObject();
  if (auto* trigger = o.GetComponent<BoxCollider>())
    o.AddComponent<BoxCollider>(trigger->size * kCoreShare, trigger->center, false);
  SetEnabled(false);
}

void Knockable::OnDestroy() {
  Object* parent = GetObject().Parent();
  if (!parent) return;
  // Only a placed vehicle above it goes, never what it stands under (a road section); while the
  // vehicle goes itself it is already hidden.
  Object& vehicle = PlacedCopyOf(*parent);
  if (IsPlacedCopy(vehicle) && vehicle.ActiveInHierarchy() && !vehicle.IsBeingRemoved()) GetEngine().Destroy(&vehicle);
}

}  // namespace brontor
