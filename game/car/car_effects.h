#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/services/haptics.h"

namespace brontor {

class MoveCar;
class ParticleEmitter;

enum class PickupKind { Fuel, Nitro, Coin, Diamond, DiamondBig };

// What the player sees and feels of the car's events beyond the rules: the flash, burst and debris
// of a smash, the sparkle of a pickup, the thump of a truck, the blast of a tank, and the buzz of
// each blow where the device vibrates and the player has not turned it off. Each effect is one
// shared emitter asked for a burst at the event; its particles stay where they were born, so one
// emitter serves any number of events at once.
//
// Events arrive in the physics steps, where the car stands a little ahead of where it is drawn.
// Each burst waits for the frame step and leaves from its place beside the car as the car is
// drawn, riding on at the car's speed, so that it shows where the two met and not behind the
// car that drove on.
class CarEffects : public ComponentT<CarEffects> {
 public:
  Ref<MoveCar> Car;
  Ref<ParticleEmitter> SmashFlash;
  Ref<ParticleEmitter> SmashBurst;
  Ref<ParticleEmitter> Debris;
  Ref<ParticleEmitter> Sparks;
  Ref<ParticleEmitter> Dust;
  Ref<ParticleEmitter> Blast;
  std::array<Ref<ParticleEmitter>, 5> Sparkles;  // by PickupKind

  // Bursts, by event; a nitro smash is bigger.
  static constexpr int kSmashBurst = 26, kNitroSmashBurst = 48, kDebris = 22, kNitroDebris = 34;
  static constexpr int kSmashFlash = 2, kNitroSmashFlash = 3;
  static constexpr int kSparkle = 26, kThumpSparks = 30, kThumpDust = 14, kBlast = 90;

  // A smash of `other` by the car: at the car's front, between the two.
  void Smashed(const Object& other, bool nitro);
  void Picked(PickupKind kind, Vec3 at);
  void TruckHit(Vec3 at);
  void TankHit(Vec3 at);
  // Where the car's front meets what it smashes.
  Vec3 ContactPoint(const Object& other) const;

  void Update() override;

 private:
  struct Burst {
    Ref<ParticleEmitter> emitter;
    Vec3 fromCar;  // from the car's stepped place
    int count;
  };
  void Queue(const Ref<ParticleEmitter>& emitter, Vec3 at, int count);
  void Buzz(HapticPattern pattern);

  std::vector<Burst> pending_;
};

}  // namespace brontor
