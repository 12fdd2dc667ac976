#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brontor {

// A group of buses or trucks on fixed points of the main road, placed when the player enters
// its trigger. With eight points it takes one point of each pair (0-1, 2-3, 4-5, 6-7); with
// four, every point; any other count places nothing.
class SpawnBusTruck : public ComponentT<SpawnBusTruck> {
 public:
  std::vector<Ref<Object>> SpawnPoints;
  std::vector<Object*> BusTrucks;

  void OnTriggerEnter(Collider& other) override;
  // A free-standing copy of G at T's place in the world, unturned.
  Object* CreateBusTruck(Object* T, Object* G);

 private:
  Object* DrawTemplate();
  bool reported_ = false;
};

}  // namespace brontor
