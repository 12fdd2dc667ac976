#include "game/road/spawn_cars.h"

#include <string>

#include "game/road/destroy_after_minute.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace brontor {

namespace {
constexpr int kFirstQueueCars = 8;
constexpr float kFirstQueueSpacing = 5;
constexpr int kSecondQueueCars = 4;
constexpr float kSecondQueueSpacing = 8;
// Queue cars stand this far to either side of their row: -2 up to +1.
constexpr int kSideOffsetFrom = -2;
constexpr int kSideOffsetTo = 2;
}  // namespace

void SpawnCars::OnTriggerEnter(Collider& other) { AnswerEntry(other); }

void SpawnCars::AnswerEntry(Collider& other) {
  if (!other.GetObject().CompareTag("Player")) return;
  const uint64_t frame = GetEngine().time.frameCount;
  if (lastEntrant_.Get() == &other && lastEntryFrame_ == frame) return;
  lastEntrant_ = &other;
  lastEntryFrame_ = frame;
  Spawn();
  SpawnUselessCars();
}

void SpawnCars::Skipped(const char* what) {
  if (reported_) return;
  reported_ = true;
  Log::Warning(std::string("SpawnCars on ") + GetObject().name + ": " + what + "; what cannot be placed is skipped");
}

Object* SpawnCars::Draw(const std::vector<Object*>& list) {
  const int i = Random::Range(0, kDrawnTemplates);
  if (i >= static_cast<int>(list.size())) {
    Skipped("a template list is shorter than the 18 it draws from");
    return nullptr;
  }
  return list[static_cast<size_t>(i)];
}

Object* SpawnCars::SpawnActualCar(Vec3 pos, Object* Car) {
  Object* road = HorizontalRoad.Get();
  if (!Car || !road) return nullptr;
  // Placed in the road's own space, turned as the template stands relative to the road.
  Vec3 at = road->transform.TransformPoint(pos);
  Quat turn = road->transform.Rotation() * Car->transform.LocalRotation();
  Object* copy = GetEngine().Instantiate(*Car, at, turn, road);
  EnsureLifetime(*copy);
  return copy;
}

void SpawnCars::Queue(int row, int cars, float spacing) {
  if (row >= static_cast<int>(spawnPositions1.size())) {
    Skipped("the row list is shorter than five");
    return;
  }
  const Vec3 start = spawnPositions1[static_cast<size_t>(row)];
  float z = start.z;
  for (int k = 0; k < cars; ++k) {
    const bool right = Random::Range(0, 2) == 1;
    Object* car = Draw(right ? CarsRight : CarsLeft);
    const int d = Random::Range(kSideOffsetFrom, kSideOffsetTo);
    z += spacing;
    SpawnActualCar({start.x + static_cast<float>(d), start.y, z}, car);
  }
}

void SpawnCars::Spawn() {
  std::vector<int> rows;
  for (int i = 0; i < kRows; ++i) rows.push_back(i);
  for (Vec3 p : spawnPositions1) SpawnActualCar(p, Draw(CarsLeft));
  auto take = [&rows] {
    const size_t k = static_cast<size_t>(Random::Range(0, static_cast<int>(rows.size())));
    const int row = rows[k];
    rows.erase(rows.begin() + static_cast<long>(k));
    return row;
  };
  const int a = take();
  Queue(a, kFirstQueueCars, kFirstQueueSpacing);
  const int b = take();
  Queue(b, kSecondQueueCars, kSecondQueueSpacing);
}

void SpawnCars::SpawnUselessCars() {
  for (Vec3 p : spawnPositions2) SpawnActualCar(p, Draw(CarsLeft));
  for (Vec3 p : spawnPositions3) SpawnActualCar(p, Draw(CarsRight));
}

}  // namespace brontor
