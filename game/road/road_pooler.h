#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"

namespace brontor {

// A general pool of template copies: made hidden when the scene starts, handed out when free.
class RoadPooler : public ComponentT<RoadPooler> {
 public:
  // The most recently created pool.
  static inline Ref<RoadPooler> current;

  Object* pooledObject = nullptr;
  int32_t pooledAmount = 5;
  bool willGrow = true;
  std::vector<Ref<Object>> pooledObjects;

  void Awake() override;
  void Start() override;
  // The first copy not active in the scene; a new active copy when all are busy and the pool
  // may grow; otherwise null.
  Object* GetPooledObject();

 private:
  Object* MakeCopy();
};

}  // namespace brontor
