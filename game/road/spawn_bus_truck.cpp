#include "game/road/spawn_bus_truck.h"

#include "game/road/ai_car_move.h"
#include "game/road/destroy_after_minute.h"
#include "game/road/leave_behind_player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace brontor {

namespace {
constexpr int kPairedPoints = 8;
constexpr int kSinglePoints = 4;
}  // namespace

Object* SpawnBusTruck::DrawTemplate() {
  if (BusTrucks.empty()) {
    if (!reported_) Log::Warning("SpawnBusTruck on " + GetObject().name + ": no templates; nothing is placed");
    reported_ = true;
    return nullptr;
  }
  return BusTrucks[static_cast<size_t>(Random::Range(0, static_cast<int>(BusTrucks.size())))];
}

void SpawnBusTruck::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().CompareTag("Player")) return;
  const int n = static_cast<int>(SpawnPoints.size());
  std::vector<Object*> chosen;
  if (n == kPairedPoints) {
    for (int pair = 0; pair < kPairedPoints; pair += 2) chosen.push_back(SpawnPoints[static_cast<size_t>(Random::Range(pair, pair + 2))].Get());
  } else if (n == kSinglePoints) {
    for (const Ref<Object>& p : SpawnPoints) chosen.push_back(p.Get());
  }
  for (Object* point : chosen) CreateBusTruck(point, DrawTemplate());
}

Object* SpawnBusTruck::CreateBusTruck(Object* T, Object* G) {
  if (!T || !G) return nullptr;
  Object* copy = GetEngine().Instantiate(*G, T->transform.Position(), Quat::Identity());
  EnsureLifetime(*copy);
  if (!copy->GetComponent<AICarMove>()) copy->AddComponent<LeaveBehindPlayer>();
  return copy;
}

}  // namespace brontor
