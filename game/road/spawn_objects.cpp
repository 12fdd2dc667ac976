#include "game/road/spawn_objects.h"

#include "game/road/ai_car_move.h"
#include "game/road/ai_truck_move.h"
#include "game/road/segment_patterns.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace brontor {

namespace {

// Levels before this one have all traffic driving the player's way.
constexpr int kFirstOncomingLevel = 3;
constexpr float kOncomingCarHeight = 0.3f;
constexpr float kTruckHeight = 0.0f;
constexpr float kObstacleHeight = -0.2f;
constexpr Vec3 kTrailerOffset{0, 0, -25};
constexpr Vec3 kOncomingTurn{0, -90, 0};
constexpr float kFloatingPickupHeight = 2.0f;
constexpr float kGroundPickupHeight = 0.5f;

void SetHeight(Object& o, float y) {
  Vec3 p = o.transform.Position();
  o.transform.SetPosition({p.x, y, p.z});
}

}  // namespace

void SpawnObjects::ChooseSpawnPoints() {
  // Spawn1 comes from the first group of points, Spawn2 from the second.
  switch (GlobalVariables::roadSetSelected) {
    case 2:
      rand1 = Random::Range(0, 3);
      rand2 = Random::Range(3, 5);
      break;
    case 3:
      rand1 = Random::Range(0, 4);
      rand2 = Random::Range(4, 8);
      break;
    default:
      rand1 = Random::Range(0, 2);
      rand2 = Random::Range(2, 4);
      break;
  }
  auto point = [this](int i) { return i < static_cast<int>(SpawnPoints.size()) ? SpawnPoints[i] : Ref<Object>(); };
  Spawn1 = point(rand1);
  Spawn2 = point(rand2);
}

void SpawnObjects::Spawn() {
  ChooseSpawnPoints();
  int level = GlobalVariables::level;
  const LevelPatterns& row = PatternsForLevel(level);
  rand3 = Random::Range(0, row.patternCount);
  const PatternPair& pair = PairFor(row.cells[rand3], PlayerDrivesHeavyVehicle());
  Object* first = DrawTemplate(pair.first);
  Object* second = DrawTemplate(pair.second);
  InstantiateObjects(first, second);
}

bool SpawnObjects::PlayerDrivesHeavyVehicle() const {
  for (const Ref<Object>& body : {PlayerBus, PlayerTruck, PlayerTank})
    if (body && body->ActiveSelf()) return true;
  return false;
}

Object* SpawnObjects::DrawTemplate(const PatternDraw& draw) const {
  const std::vector<Object*>* list = nullptr;
  switch (draw.list) {
    case PatternList::Cars: list = &Cars; break;
    case PatternList::Obstacles: list = &Obstacles; break;
    case PatternList::BusTrucks: list = &BusTruckDestructable; break;
    case PatternList::None: return nullptr;
  }
  int index = Random::Range(draw.first, draw.last + 1);
  if (index >= static_cast<int>(list->size())) {
    Log::Warning("SpawnObjects: template list too short for index " + std::to_string(index));
    return nullptr;
  }
  return (*list)[index];
}

Object* SpawnObjects::Place(Object& original, Vec3 position, Quat rotation) {
  return GetEngine().Instantiate(original, position, rotation);
}

void SpawnObjects::PlaceTruck(Object& copy) {
  SetHeight(copy, kTruckHeight);
  if (copy.ChildCount() > 1) copy.Child(1)->transform.SetLocalPosition(kTrailerOffset);
}

void SpawnObjects::TurnOncoming(Object& copy) {
  if (copy.transform.Position().x > 0) return;
  bool mainCar = copy.CompareTag("MainCar");
  if (!mainCar && !copy.CompareTag("Truck")) return;
  if (mainCar) SetHeight(copy, kOncomingCarHeight);
  if (copy.ChildCount() > 0) copy.Child(0)->transform.SetLocalEulerAngles(kOncomingTurn);
  if (auto* truck = copy.GetComponent<AITruckMove>())
    truck->moveSpeed = -truck->moveSpeed;
  else if (auto* car = mainCar ? copy.GetComponent<AICarMove>() : nullptr)
    car->moveSpeed = -car->moveSpeed;
}

void SpawnObjects::InstantiateObjects(Object* G1, Object* G2) {
  Object* a = (G1 && Spawn1) ? Place(*G1, Spawn1->transform.Position(), Quat::Identity()) : nullptr;
  if (a && a->CompareTag("Truck")) PlaceTruck(*a);
  Object* b = (G2 && Spawn2) ? Place(*G2, Spawn2->transform.Position(), Quat::Identity()) : nullptr;
  if (b && b->CompareTag("Truck")) PlaceTruck(*b);
  if (GlobalVariables::level < kFirstOncomingLevel) return;
  for (Object* copy : {a, b})
    if (copy) TurnOncoming(*copy);
  for (Object* copy : {a, b})
    if (copy && copy->CompareTag("Obstacle")) SetHeight(*copy, kObstacleHeight);
}

Object* SpawnObjects::PlacePickup(Object* original, int firstPoint, int endPoint, float y, float zOffset) {
  int i = Random::Range(firstPoint, endPoint);
  if (!original || i >= static_cast<int>(SpawnPoints.size()) || !SpawnPoints[i]) return nullptr;
  Vec3 p = SpawnPoints[i]->transform.Position();
  Object* copy = Place(*original, {p.x, y, p.z + zOffset}, original->transform.Rotation());
  GetEngine().Destroy(copy, kPickupLifetime);
  return copy;
}

void SpawnObjects::SpawnHealth() { PlacePickup(HealthPickup, 0, 2, kFloatingPickupHeight, -5); }

void SpawnObjects::SpawnNitro() { PlacePickup(NitroPickup, 2, 4, kFloatingPickupHeight, -5); }

void SpawnObjects::SpawnDiamond() { PlacePickup(DiamondPickup, 2, 4, kGroundPickupHeight, 5); }

void SpawnObjects::SpawnCoins() {
  // Each coin picks its own lane, so the row may weave between the two points.
  for (int k = 0; k < kCoinsPerRow; ++k) PlacePickup(Coin, 2, 4, kGroundPickupHeight, kCoinSpacing * k);
}

}  // namespace brontor
