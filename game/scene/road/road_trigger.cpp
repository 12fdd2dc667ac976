#include "game/scene/road/road_trigger.h"

#include "game/scene/models/road_layout.h"
#include "game/scene/road/road_tuning.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace brontor {

namespace {
// Beyond the road's edges on each side: the kerbs and the car's widest tilt.
constexpr float kTriggerMargin = 3.0f;
}  // namespace

Object* BuildRoadTrigger(Engine& engine, Object& parent, const std::string& name, const RoadLayout& layout, float z) {
  Object* trigger = engine.CreateObject(name, &parent);
  trigger->transform.SetLocalPosition({layout.Middle(), 0, z});
  Vec3 size = kRoadSectionLayout.triggerSize;
  size.x = layout.RightEdge() - layout.LeftEdge() + 2 * kTriggerMargin;
  trigger->AddComponent<RigidBody>(1.0f, true);
  trigger->AddComponent<BoxCollider>(size, Vec3{0, size.y / 2, 0}, true);
  return trigger;
}

}  // namespace brontor
