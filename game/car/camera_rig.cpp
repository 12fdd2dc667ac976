#include "game/car/camera_rig.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace brontor {

void CameraRig::LateSync() {
  // The car keeps its rig once found: the finish line takes its "Player" tag away, and the view
  // must still ride with it up to the line and the celebration.
  if (!target_) target_ = GetEngine().FindWithTag("Player");
  Object* target = target_.Get();
  if (!target) return;
  Vec3 goal = target->transform.Position();
  Vec3 p = GetTransform().Position();
  float k = std::min(1.0f, sideFollowRate * GetEngine().time.deltaTime);
  GetTransform().SetPosition({p.x + (goal.x - p.x) * k, goal.y, goal.z});
}

}  // namespace brontor
