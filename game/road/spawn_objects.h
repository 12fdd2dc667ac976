#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brontor {

struct PatternDraw;

// The content of one road segment: each fill places two vehicles, or an obstacle and a
// vehicle, drawn from the level table; from level 3 on, vehicles on the left half of the road
// come towards the player. It also places the coin row and the pickups the road asks for.
// Everything placed here stands free in the world and stays put when the section moves.
class SpawnObjects : public ComponentT<SpawnObjects> {
 public:
  std::vector<Object*> Obstacles;
  std::vector<Object*> Cars;
  std::vector<Object*> BusTruckDestructable;
  // First and second group by lane count; the pickups use points 0-1 and 2-3.
  std::vector<Ref<Object>> SpawnPoints;

  int rand1 = 0;
  int rand2 = 0;
  int rand3 = 0;
  Ref<Object> Spawn1;
  Ref<Object> Spawn2;

  Object* HealthPickup = nullptr;
  Object* NitroPickup = nullptr;
  Object* Coin = nullptr;
  Object* DiamondPickup = nullptr;

  // The player's heavy bodies; while one is shown, some patterns offer buses and trucks.
  Ref<Object> PlayerBus;
  Ref<Object> PlayerTruck;
  Ref<Object> PlayerTank;

  // Pickups and coins that nobody collects leave after this many game seconds.
  static constexpr float kPickupLifetime = 45.0f;
  static constexpr float kCoinSpacing = 22.0f;
  static constexpr int kCoinsPerRow = 5;

  void Spawn();
  void InstantiateObjects(Object* G1, Object* G2);
  void SpawnHealth();
  void SpawnNitro();
  void SpawnDiamond();
  void SpawnCoins();

  bool PlayerDrivesHeavyVehicle() const;

 private:
  void ChooseSpawnPoints();
  Object* DrawTemplate(const PatternDraw& draw) const;
  Object* Place(Object& original, Vec3 position, Quat rotation);
  Object* PlacePickup(Object* original, int firstPoint, int endPoint, float y, float zOffset);
  static void PlaceTruck(Object& copy);
  static void TurnOncoming(Object& copy);
};

}  // namespace brontor
