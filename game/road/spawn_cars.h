#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// Cross traffic: when the player enters its trigger, it fills the crossing road with a row of
// cars, two queues of cars and scattered background cars (25 in all), each a child of the
// crossing road at a position in the road's own space.
class SpawnCars : public ComponentT<SpawnCars> {
 public:
  // Only the first kDrawnTemplates of each list are drawn.
  std::vector<Object*> CarsLeft;
  std::vector<Object*> CarsRight;
  Ref<Object> HorizontalRoad;
  // The row, and the starting points of the two queues.
  std::vector<Vec3> spawnPositions1{{-7, 0.5f, -42}, {3, 0.5f, -42}, {13, 0.5f, -42}, {23, 0.5f, -42}, {33, 0.5f, -42}};
  // Background cars from CarsLeft, then from CarsRight.
  std::vector<Vec3> spawnPositions2{{80, 0.5f, -16}, {50, 0.5f, -16}, {-80, 0.5f, -16}, {-50, 0.5f, -16}};
  std::vector<Vec3> spawnPositions3{{80, 0.5f, 16}, {40, 0.5f, 16}, {-40, 0.5f, 16}, {-70, 0.5f, 16}};

  static constexpr int kDrawnTemplates = 18;
  static constexpr int kRows = 5;

  void OnTriggerEnter(Collider& other) override;
  // One player entry spawns one batch, whether this component is switched on or not: a
  // switched-off component no longer hears entries, so DisableTriggerObject hands them on.
  void AnswerEntry(Collider& other);
  void Spawn();
  void SpawnUselessCars();
  Object* SpawnActualCar(Vec3 pos, Object* Car);

 private:
  Object* Draw(const std::vector<Object*>& list);
  void Queue(int row, int cars, float spacing);
  void Skipped(const char* what);

  Ref<Collider> lastEntrant_;
  uint64_t lastEntryFrame_ = 0;
  bool reported_ = false;
};

}  // namespace brontor
