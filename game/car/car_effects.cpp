#include "game/car/car_effects.h"

#include "platform/core/engine.h"
#include "platform/render/particle_emitter.h"
#include "platform/services/player_settings.h"

namespace brontor {

void CarEffects::Burst(const Ref<ParticleEmitter>& emitter, Vec3 at, int count) {
  ParticleEmitter* e = emitter.Get();
  if (!e || !e->IsActiveAndEnabled()) return;
  e->GetTransform().SetPosition(at);
  e->Emit(count);
}

void CarEffects::Buzz(HapticPattern pattern) {
  Engine& engine = GetEngine();
  if (!PlayerSettingsOf(engine).vibration) return;
  if (auto* haptics = engine.GetService<Haptics>()) haptics->Play(pattern);
}

void CarEffects::Smashed(Vec3 at, bool nitro) {
  Buzz(HapticPattern::Smash);
  Burst(SmashBurst, at, nitro ? kNitroSmashBurst : kSmashBurst);
  Burst(Debris, at, nitro ? kNitroDebris : kDebris);
}

void CarEffects::Picked(PickupKind kind, Vec3 at) { Burst(Sparkles[static_cast<size_t>(kind)], at, kSparkle); }

void CarEffects::TruckHit(Vec3 at) {
  Buzz(HapticPattern::TruckHit);
  Burst(Sparks, at, kThumpSparks);
  Burst(Dust, at, kThumpDust);
}

void CarEffects::TankHit(Vec3 at) {
  Buzz(HapticPattern::TankHit);
  Burst(Blast, at, kBlast);
  Burst(Debris, at, kNitroDebris);
}

}  // namespace brontor
