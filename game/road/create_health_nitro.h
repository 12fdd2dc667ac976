#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brontor {

// Pickup points: every time the player drives through its trigger it places a fuel can, a
// nitro bottle and a diamond at points drawn from its candidates; each leaves after 45 game
// seconds if nobody takes it.
class CreateHealthNitro : public ComponentT<CreateHealthNitro> {
 public:
  // For the fuel can and the diamond.
  std::vector<Ref<Object>> HealthSpawns;
  std::vector<Ref<Object>> NitroSpawns;
  Object* HealthPickup = nullptr;
  Object* NitroPickup = nullptr;
  Object* Diamond = nullptr;

  static constexpr float kLifetime = 45.0f;
  static constexpr float kFloatingHeight = 2.0f;
  static constexpr float kDiamondHeight = 0.5f;
  // The diamond lies this much further along the road than its point.
  static constexpr float kDiamondAhead = 10.0f;

  void OnTriggerEnter(Collider& other) override;

 private:
  Object* Place(Object* original, const std::vector<Ref<Object>>& points, float y, float zOffset);
  bool reported_ = false;
};

}  // namespace brontor
