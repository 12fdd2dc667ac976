#include "game/road/create_health_nitro.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace brontor {

void CreateHealthNitro::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().CompareTag("Player")) return;
  Place(HealthPickup, HealthSpawns, kFloatingHeight, 0);
  Place(NitroPickup, NitroSpawns, kFloatingHeight, 0);
  Place(Diamond, HealthSpawns, kDiamondHeight, kDiamondAhead);
}

Object* CreateHealthNitro::Place(Object* original, const std::vector<Ref<Object>>& points, float y, float zOffset) {
  Object* point = points.empty() ? nullptr : points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))].Get();
  if (!original || !point) {
    if (!reported_) Log::Warning("CreateHealthNitro on " + GetObject().name + ": a template or point list is missing; that pickup is skipped");
    reported_ = true;
    return nullptr;
  }
  Vec3 p = point->transform.Position();
  Object* copy = GetEngine().Instantiate(*original, {p.x, y, p.z + zOffset}, original->transform.Rotation());
  GetEngine().Destroy(copy, kLifetime);
  return copy;
}

}  // namespace brontor
