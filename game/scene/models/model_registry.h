#pragma once

#include <span>
#include <string_view>

#include "platform/render/mesh.h"

namespace brontor {

// What a model is, so callers (and the checks on the catalogue) know how it is meant to sit.
enum class ModelKind {
  TrafficCar,     // smashable traffic, faces +z, stands on y = 0
  HeavyVehicle,   // buses, truck tractors and tanks, faces +z, stands on y = 0
  Trailer,        // a truck's trailer, drawn by the truck's child at (0, 0, -25)
  Obstacle,       // road obstacles, stand on y = 0
  Pickup,         // spinning pickups, centred on the vertical axis
  PlayerCar,      // the eight bodies of the player's car
  Road,           // one 100-unit tile of a road set, from z = 0 to z = 100
  Ground,         // one 100-unit tile of roadside ground, under the road
  Crossing,       // the crossing road, running along x
  FinishLine,     // finish line for one road set, in road-set coordinates
  Prop,           // roadside scenery, stands on y = 0
  Structure,      // spans the road (bridges, sign gantries): stands on y = 0, every lane clear beneath
};

struct ModelEntry {
  std::string_view name;
  ModelKind kind;
  MeshPtr (*build)();
};

// Every model the game draws, in a stable order.
std::span<const ModelEntry> ModelCatalogue();

// The named model, built on first use and shared afterwards; null for an unknown name.
MeshPtr FindModel(std::string_view name);

// Name of player car body n (0 to 7): "PlayerCar0" ... "PlayerCar7".
std::string_view PlayerCarModelName(int car);

// Name of the trailer that belongs to a truck tractor model, or empty for other models.
std::string_view TrailerModelName(std::string_view truckName);

}  // namespace brontor
