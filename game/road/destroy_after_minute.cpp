#include "game/road/destroy_after_minute.h"

#include "platform/core/engine.h"

namespace brontor {

void DestroyAfterMinute::Start() { GetEngine().Destroy(&GetObject(), kLifetime); }

void EnsureLifetime(Object& copy) {
  if (!copy.GetComponent<DestroyAfterMinute>()) copy.AddComponent<DestroyAfterMinute>();
}

}  // namespace brontor
