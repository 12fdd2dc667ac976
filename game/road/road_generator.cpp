#include "game/road/road_generator.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"

namespace brontor {

namespace {

void PlaceBeyond(Object* moved, Object* anchor) {
  if (!moved || !anchor) return;
  Vec3 p = moved->transform.Position();
  moved->transform.SetPosition({p.x, p.y, anchor->transform.Position().z + RoadGenerator::kSectionLength});
}

}  // namespace

Object* TriggerSection(const Object& trigger) {
  Object* parent = trigger.Parent();
  return parent ? parent->Parent() : nullptr;
}

void RoadGenerator::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().CompareTag("Player")) return;
  Object* section = TriggerSection(GetObject());
  if (!section) return;
  if (section->CompareTag("RoadSet2"))
    PlaceBeyond(RoadSet1.Get(), RoadSet2.Get());
  else if (section->CompareTag("RoadSet1"))
    PlaceBeyond(RoadSet2.Get(), RoadSet1.Get());
}

}  // namespace brontor
