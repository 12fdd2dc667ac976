#include "game/car/car_effects.h"

#include "platform/render/particle_emitter.h"

namespace brontor {

void CarEffects::Burst(const Ref<ParticleEmitter>& emitter, Vec3 at, int count) {
  ParticleEmitter* e = emitter.Get();
  if (!e || !e->IsActiveAndEnabled()) return;
  e->GetTransform().SetPosition(at);
  e->Emit(count);
}

void CarEffects::Smashed(Vec3 at, bool nitro) {
  Burst(SmashBurst, at, nitro ? kNitroSmashBurst : kSmashBurst);
  Burst(Debris, at, nitro ? kNitroDebris : kDebris);
}

void CarEffects::Picked(PickupKind kind, Vec3 at) { Burst(Sparkles[static_cast<size_t>(kind)], at, kSparkle); }

void CarEffects::TruckHit(Vec3 at) {
  Burst(Sparks, at, kThumpSparks);
  Burst(Dust, at, kThumpDust);
}

void CarEffects::TankHit(Vec3 at) {
  Burst(Blast, at, kBlast);
  Burst(Debris, at, kNitroDebris);
}

}  // namespace brontor
