#include "game/road/road_pooler.h"

#include "platform/core/engine.h"

namespace brontor {

void RoadPooler::Awake() { current = this; }

Object* RoadPooler::MakeCopy() {
  if (!pooledObject) return nullptr;
  Object* copy = GetEngine().Instantiate(*pooledObject, pooledObject->transform.Position(), pooledObject->transform.Rotation());
  pooledObjects.push_back(copy);
  return copy;
}

void RoadPooler::Start() {
  pooledObjects.clear();
  for (int i = 0; i < pooledAmount; ++i)
    if (Object* copy = MakeCopy()) copy->SetActive(false);
}

Object* RoadPooler::GetPooledObject() {
  for (const Ref<Object>& copy : pooledObjects)
    if (copy && !copy->ActiveInHierarchy()) return copy.Get();
  return willGrow ? MakeCopy() : nullptr;
}

}  // namespace brontor
