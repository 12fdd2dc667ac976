/*
 * Fits out the player's car after it has been built: hands MoveCar its sounds, score texts, fuel
 * bars and effects, then puts the shake and the chase view on the camera. The body effects are
 * made first, because the fuel bars are built from them and both then go into MoveCar's per-car
 * lists. It is meant to run once per car, since those lists are appended to and not replaced.
 */
#include "game/scene/car_gear.h"

#include "game/car/camera_shake.h"
#include "game/car/car_effects.h"
#include "game/car/move_car.h"
#include "game/run/game_controller.h"
#include "game/scene/chase_view.h"
#include "game/scene/hud.h"
#include "game/scene/player_car.h"
#include "game/scene/sounds/game_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brontor {

namespace {

// The knock-away's blast. The multiplier sets its reach (twice the multiplier: enough to reach
// an object touching the car's front) and its lift; the force sets how hard it throws.
constexpr float kKnockExplosionForce = 8;
constexpr float kKnockMultiplier = 5;

void WireSounds(MoveCar& mc) {
  const GameSounds& s = GetGameSounds();
  mc.SmashSound = s.smash;
  mc.NitroSmashSound = s.nitroSmash;
  mc.TruckSound = s.truckHit;
  mc.HealthSound = s.health;
  mc.NitroSound = s.nitro;
  mc.CoinSound = s.coin;
  mc.DiamondSound = s.diamond;
  mc.DiamongBigSound = s.diamondBig;
}

// The four lists grow together, so one index means the same car in each. A slot with no body still
// adds its null entry, which keeps later indices in step.
void WirePerCar(MoveCar& mc, const BodyEffects& effects, const FuelBars& bars) {
  for (size_t i = 0; i < bars.bars.size(); ++i) {
    mc.HealthBars.emplace_back(bars.bars[i]);
    mc.BoostEffetcs.emplace_back(effects.boost[i]);
    mc.BonnetSmokes.emplace_back(effects.smoke[i]);
    mc.HealthCanvases.emplace_back(bars.canvases[i]);
  }
}

void WirePopups(MoveCar& mc, const ScorePopups& popups) {
  mc.ScoreTextPrefab = popups.ScoreTextPrefab;
  mc.ScoreTextPos = popups.ScoreTextPos;
  mc.LevelUpText = popups.LevelUpText;
  mc.LevelChangeSpeedText = popups.LevelChangeSpeedText;
  mc.LevelChangeHealthText = popups.LevelChangeHealthText;
}

}  // namespace

void BuildCarGear(Engine& engine, const PlayerCarParts& car, const Hud& hud, GameController* gc) {
  // The car's moveCar must be set already, as it is dereferenced at once.
  MoveCar& mc = *car.moveCar;
  mc.gc = gc;
  mc.As = car.car->GetComponent<AudioSource>();
  mc.rb = car.car->GetComponent<RigidBody>();
  mc.totalCoinsText = hud.totalCoinsText;
  mc.explosionForce = kKnockExplosionForce;
  mc.multiplier = kKnockMultiplier;
  WireSounds(mc);
  BodyEffects effects = BuildBodyEffects(engine, car);
  WirePerCar(mc, effects, BuildFuelBars(engine, car, effects, gc));
  WirePopups(mc, BuildScorePopups(engine, hud));
  mc.Effects = BuildCarEffects(engine);
  // The link back to the car can only be made here, as BuildCarEffects is not given the car.
  mc.Effects->Car = &mc;
  // On the camera, not on the pivot that each car places.
  auto* shake = car.camera->AddComponent<CameraShake>();
  auto* view = car.camera->AddComponent<ChaseView>();
  view->camera = car.camera->GetComponent<Camera>();
  view->rig = car.rig;
  // The view needs the shake to take its offset out under reduced motion, and the car to see its
  // smash count rise and start a kick.
  view->shake = shake;
  view->mc = car.moveCar;
}

}  // namespace brontor
