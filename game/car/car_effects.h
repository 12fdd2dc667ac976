#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/services/haptics.h"

namespace brontor {

class ParticleEmitter;

enum class PickupKind { Fuel, Nitro, Coin, Diamond, DiamondBig };

// What the player sees and feels of the car's events beyond the rules: the burst and debris of a
// smash, the sparkle of a pickup, the thump of a truck, the blast of a tank, and the buzz of each
// blow where the device vibrates and the player has not turned it off. Each effect is one shared
// emitter moved to the event and asked for a burst; its particles stay where they were born,
// so one emitter serves any number of events at once.
class CarEffects : public ComponentT<CarEffects> {
 public:
  Ref<ParticleEmitter> SmashBurst;
  Ref<ParticleEmitter> Debris;
  Ref<ParticleEmitter> Sparks;
  Ref<ParticleEmitter> Dust;
  Ref<ParticleEmitter> Blast;
  std::array<Ref<ParticleEmitter>, 5> Sparkles;  // by PickupKind

  // Bursts, by event; a nitro smash is bigger.
  static constexpr int kSmashBurst = 26, kNitroSmashBurst = 48, kDebris = 22, kNitroDebris = 34;
  static constexpr int kSparkle = 26, kThumpSparks = 30, kThumpDust = 14, kBlast = 90;

  void Smashed(Vec3 at, bool nitro);
  void Picked(PickupKind kind, Vec3 at);
  void TruckHit(Vec3 at);
  void TankHit(Vec3 at);

 private:
  static void Burst(const Ref<ParticleEmitter>& emitter, Vec3 at, int count);
  void Buzz(HapticPattern pattern);
};

}  // namespace brontor
