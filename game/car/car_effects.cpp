#include "game/car/car_effects.h"

#include <algorithm>

#include "game/car/move_car.h"
#include "platform/core/engine.h"
#include "platform/render/particle_emitter.h"
#include "platform/services/player_settings.h"

namespace brontor {

namespace {
// The car's front bumper, from its middle, and the height at which the two cars meet.
constexpr float kCarFront = 4;
constexpr float kContactHeight = 1.2f;
}  // namespace

Vec3 CarEffects::ContactPoint(const Object& other) const {
  const Object* car = Car ? &Car->GetObject() : nullptr;
  const Vec3 them = other.transform.Position();
  if (!car) return them + Vec3{0, kContactHeight, 0};
  const Vec3 us = car->transform.Position();
  return {(us.x + them.x) / 2, us.y + kContactHeight, std::min(us.z + kCarFront, them.z)};
}

void CarEffects::Queue(const Ref<ParticleEmitter>& emitter, Vec3 at, int count) {
  if (!emitter || count <= 0) return;
  const Vec3 car = Car ? Car->GetTransform().Position() : Vec3{};
  pending_.push_back({emitter, at - car, count});
}

void CarEffects::Buzz(HapticPattern pattern) {
  Engine& engine = GetEngine();
  if (!PlayerSettingsOf(engine).vibration) return;
  if (auto* haptics = engine.GetService<Haptics>()) haptics->Play(pattern);
}

void CarEffects::Smashed(const Object& other, bool nitro) {
  Buzz(HapticPattern::Smash);
  const Vec3 at = ContactPoint(other);
  Queue(SmashFlash, at, nitro ? kNitroSmashFlash : kSmashFlash);
  Queue(SmashBurst, at, nitro ? kNitroSmashBurst : kSmashBurst);
  Queue(Debris, at, nitro ? kNitroDebris : kDebris);
}

void CarEffects::Picked(PickupKind kind, Vec3 at) { Queue(Sparkles[static_cast<size_t>(kind)], at, kSparkle); }

void CarEffects::TruckHit(Vec3 at) {
  Buzz(HapticPattern::TruckHit);
  Queue(Sparks, at, kThumpSparks);
  Queue(Dust, at, kThumpDust);
}

void CarEffects::TankHit(Vec3 at) {
  Buzz(HapticPattern::TankHit);
  Queue(Blast, at, kBlast);
  Queue(Debris, at, kNitroDebris);
}

void CarEffects::Update() {
  if (!Car) {
    pending_.clear();
    return;
  }
  Engine& engine = GetEngine();
  const Object& car = Car->GetObject();
  engine.drawnPoses.Keep(car);
  if (pending_.empty()) return;
  const Vec3 drawn = engine.drawnPoses.Of(car).position;
  const bool driving = car.ActiveInHierarchy() && Car->Enabled();
  const Vec3 carry = car.transform.Forward() * (driving ? Car->moveSpeed : 0.0f);
  const PlayerSettingsValues& settings = PlayerSettingsOf(engine);
  const bool noFlash = settings.reduceFlashing || settings.reduceMotion;
  for (const Burst& b : pending_) {
    ParticleEmitter* e = b.emitter.Get();
    if (!e || !e->IsActiveAndEnabled()) continue;
    if (noFlash && b.emitter == SmashFlash) continue;
    e->EmitAt(b.count, drawn + b.fromCar, carry);
  }
  pending_.clear();
}

}  // namespace brontor
