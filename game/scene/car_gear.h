#pragma once

#include <array>

#include "platform/core/engine.h"

namespace brontor {

struct PlayerCarParts;
struct Hud;
class GameController;
class CarEffects;
class Image;
class RectTransform;

// Each car body's own effects: the nitro flame at its exhausts and the smoke from its bonnet,
// both hidden until the car asks for them.
struct BodyEffects {
  std::array<Object*, 8> boost{};
  std::array<Object*, 8> smoke{};
};
BodyEffects BuildBodyEffects(Engine& engine, const PlayerCarParts& car);

// The shared bursts of smashes, pickups, trucks and tanks.
CarEffects* BuildCarEffects(Engine& engine);

// Each car's fuel bar on a canvas of its own, held over the car by a FuelGauge while the run is
// on the road, with the mark of what a truck hit cost.
struct FuelBars {
  std::array<RectTransform*, 8> canvases{};
  std::array<Image*, 8> bars{};
};
FuelBars BuildFuelBars(Engine& engine, const PlayerCarParts& car, const BodyEffects& effects, GameController* gc);

// The floating score's template and its anchor, and the level-up captions, on the HUD.
struct ScorePopups {
  Object* ScoreTextPrefab = nullptr;
  Object* ScoreTextPos = nullptr;
  Object* LevelUpText = nullptr;
  Object* LevelChangeSpeedText = nullptr;
  Object* LevelChangeHealthText = nullptr;
};
ScorePopups BuildScorePopups(Engine& engine, const Hud& hud);

// Everything the player car needs beyond steering: the above, its sounds, the knock-away's
// tuning, the camera shake, and the car of the garage's choice on the road.
void BuildCarGear(Engine& engine, const PlayerCarParts& car, const Hud& hud, GameController* gc);

}  // namespace brontor
