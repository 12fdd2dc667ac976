#include "game/car/car_effects.h"
#include "game/scene/car_gear.h"
#include "game/scene/player_car.h"
#include <cmath>

#include "platform/core/animator.h"
#include "platform/modeling/model_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"

namespace brontor {

namespace {

ParticleEmitter* AddEmitter(Engine& engine, Object* parent, const char* name, Vec3 at, ParticlePreset preset) {
  Object* o = engine.CreateObject(name, parent);
  o->transform.SetLocalPosition(at);
  return o->AddComponent<ParticleEmitter>(preset);
}

// A burst-only emitter: nothing until the car's effects ask for particles.
ParticleEmitter* AddBurst(Engine& engine, Object* parent, const char* name, ParticlePreset preset) {
  ParticleEmitter* e = AddEmitter(engine, parent, name, {}, preset);
  e->playOnEnable = false;
  e->style.burst = 0;
  e->style.ratePerSecond = 0;
  return e;
}

// A blue-hot core that reddens as it streams back from the exhausts.
void StyleFlame(ParticleStyle& s) {
  s.ratePerSecond = 140;
  s.speedMin = 18, s.speedMax = 28;
  s.spread = 0.12f;
  s.sizeStart = 0.55f, s.sizeEnd = 0.08f;
  s.colorStart = Color(0.45f, 0.7f, 1, 0.9f);
  s.colorEnd = Color(1, 0.35f, 0.05f, 0);
}

// Thick dark smoke: left behind by the driving car, it trails back from the bonnet.
void StyleBonnetSmoke(ParticleStyle& s) {
  s.ratePerSecond = 70;
  s.lifetimeMin = 0.8f, s.lifetimeMax = 1.3f;
  s.speedMin = 3, s.speedMax = 6;
  s.spread = 0.3f;
  s.gravity = {0, 2, 0};
  s.drag = 0.5f;
  s.sizeStart = 0.9f, s.sizeEnd = 3.2f;
  s.colorStart = Color(0.18f, 0.18f, 0.2f, 0.85f);
  s.colorEnd = Color(0.45f, 0.45f, 0.47f, 0);
  s.spawnBox = {1.2f, 0.3f, 0.8f};
  s.maxParticles = 120;
}

void StyleSmash(ParticleStyle& s) {
  s.sizeStart = 1.3f;
  s.lifetimeMin = 0.35f, s.lifetimeMax = 0.7f;
  s.spawnBox = {2.5f, 1.2f, 2.5f};
  s.maxParticles = 220;
}

// Chunky dark pieces thrown ahead, about as fast as the car drives, falling back to the road.
void StyleDebris(ParticleStyle& s) {
  s.lifetimeMin = 0.8f, s.lifetimeMax = 1.4f;
  s.speedMin = 30, s.speedMax = 60;
  s.direction = {0, 0.55f, 1};
  s.spread = 0.4f;
  s.gravity = {0, -28, 0};
  s.drag = 0.3f;
  s.sizeStart = 0.55f, s.sizeEnd = 0.4f;
  s.colorStart = Color(0.22f, 0.22f, 0.26f, 1);
  s.colorEnd = Color(0.3f, 0.3f, 0.32f, 0.6f);
  s.additive = false;
  s.palette = false;
  s.round = false;
  s.spawnBox = {2.5f, 1, 2.5f};
  s.maxParticles = 240;
}

// The white-hot pop where the two cars meet: a few large glows gone in a blink.
void StyleFlash(ParticleStyle& s) {
  s.lifetimeMin = 0.1f, s.lifetimeMax = 0.16f;
  s.speedMin = 0, s.speedMax = 1;
  s.gravity = {};
  s.drag = 0;
  s.sizeStart = 7, s.sizeEnd = 3;
  s.colorStart = Color(1, 0.97f, 0.8f, 1);
  s.colorEnd = Color(1, 0.6f, 0.2f, 0);
  s.spawnBox = {0.6f, 0.4f, 0.6f};
  s.maxParticles = 24;
}

void StyleSparks(ParticleStyle& s) {
  s.lifetimeMin = 0.2f, s.lifetimeMax = 0.45f;
  s.speedMin = 10, s.speedMax = 20;
  s.sizeStart = 0.35f, s.sizeEnd = 0.05f;
  s.colorStart = Color(1, 0.95f, 0.55f, 1);
  s.colorEnd = Color(1, 0.5f, 0.1f, 0);
  s.maxParticles = 160;
}

void StyleDust(ParticleStyle& s) {
  s.lifetimeMin = 0.6f, s.lifetimeMax = 1.0f;
  s.speedMin = 3, s.speedMax = 7;
  s.spread = 1;
  s.sizeStart = 1.2f, s.sizeEnd = 3.2f;
  s.colorStart = Color(0.6f, 0.55f, 0.48f, 0.7f);
  s.colorEnd = Color(0.7f, 0.65f, 0.6f, 0);
  s.spawnBox = {3, 1, 2};
  s.maxParticles = 80;
}

void StyleBlast(ParticleStyle& s) {
  s.sizeStart = 2.4f, s.sizeEnd = 0.5f;
  s.speedMin = 6, s.speedMax = 20;
  s.spawnBox = {3, 2, 3};
  s.maxParticles = 200;
}

// Rising glints in the colour of what was picked up.
void StyleSparkle(ParticleStyle& s, Color tint) {
  s.lifetimeMin = 0.35f, s.lifetimeMax = 0.7f;
  s.speedMin = 4, s.speedMax = 9;
  s.direction = {0, 1, 0};
  s.spread = 0.6f;
  s.gravity = {0, 2, 0};
  s.drag = 1.5f;
  s.sizeStart = 0.6f, s.sizeEnd = 0.05f;
  s.colorStart = tint;
  s.colorEnd = tint.WithAlpha(0);
  s.additive = true;
  s.palette = false;
  s.spawnBox = {1.5f, 1.5f, 1.5f};
  s.maxParticles = 120;
}

// A jet from one exhaust: an orange cone around a blue-white core, pointing back along -z.
MeshPtr FlameMesh() {
  static const MeshPtr mesh = [] {
    ModelBuilder b("NitroFlame");
    const Vec3 back{-90, 0, 0};
    b.Cylinder(0.42f, 0.0f, 2.2f, 6, Color(1, 0.5f, 0.1f), Placement::At({0, 0, -1.1f}, back));
    b.Cylinder(0.24f, 0.0f, 1.5f, 6, Color(0.75f, 0.92f, 1), Placement::At({0, 0, -0.75f}, back));
    return b.Build();
  }();
  return mesh;
}

// The jet flickers in length and girth, out of step on the two sides.
void Flicker(Object& flame, float phase) {
  auto* clip = flame.AddComponent<Animator>();
  clip->loop = true;
  clip->duration = 0.3f;
  clip->pose = [phase](Object& o, float t) {
    const float w = 2 * kPi * (t / 0.3f) + phase;
    const float len = 1 + 0.3f * std::sin(w) + 0.15f * std::sin(3 * w);
    const float girth = 1 + 0.12f * std::sin(2 * w + 1);
    o.transform.SetLocalScale({girth, girth, len});
  };
}

Object* AddFlame(Engine& engine, Object* boost, Vec3 at, float phase) {
  Object* flame = engine.CreateObject("Flame", boost);
  flame->transform.SetLocalPosition(at);
  auto* renderer = flame->AddComponent<MeshRenderer>(FlameMesh());
  renderer->castShadows = false;
  Flicker(*flame, phase);
  StyleFlame(flame->AddComponent<ParticleEmitter>(ParticlePreset::NitroFlame)->style);
  return flame;
}

}  // namespace

BodyEffects BuildBodyEffects(Engine& engine, const PlayerCarParts& car) {
  BodyEffects out;
  for (size_t i = 0; i < car.bodies.size(); ++i) {
    Object* body = car.bodies[i];
    auto* renderer = body->GetComponent<MeshRenderer>();
    Vec3 lo{-1.6f, 0, -3.3f}, hi{1.6f, 1.6f, 3.3f};
    if (renderer && renderer->mesh) lo = renderer->mesh->boundsMin, hi = renderer->mesh->boundsMax;
    Object* boost = engine.CreateObject("BoostEffect", body);
    const float exhaustX = (hi.x - lo.x) * 0.22f;
    for (float side : {-1.0f, 1.0f}) AddFlame(engine, boost, {side * exhaustX, lo.y + 0.6f, lo.z - 0.1f}, side);
    boost->SetActive(false);
    Object* smoke = engine.CreateObject("BonnetSmoke", body);
    StyleBonnetSmoke(AddEmitter(engine, smoke, "Smoke", {0, hi.y * 0.7f, hi.z - (hi.z - lo.z) * 0.18f}, ParticlePreset::Smoke)->style);
    smoke->SetActive(false);
    out.boost[i] = boost;
    out.smoke[i] = smoke;
  }
  return out;
}

CarEffects* BuildCarEffects(Engine& engine) {
  Object* holder = engine.CreateObject("CarEffects");
  auto* fx = holder->AddComponent<CarEffects>();
  ParticleEmitter* e = AddBurst(engine, holder, "SmashFlash", ParticlePreset::Explosion);
  StyleFlash(e->style);
  fx->SmashFlash = e;
  e = AddBurst(engine, holder, "SmashBurst", ParticlePreset::Explosion);
  StyleSmash(e->style);
  fx->SmashBurst = e;
  e = AddBurst(engine, holder, "Debris", ParticlePreset::Explosion);
  StyleDebris(e->style);
  fx->Debris = e;
  e = AddBurst(engine, holder, "Sparks", ParticlePreset::Explosion);
  StyleSparks(e->style);
  fx->Sparks = e;
  e = AddBurst(engine, holder, "Dust", ParticlePreset::Smoke);
  StyleDust(e->style);
  fx->Dust = e;
  e = AddBurst(engine, holder, "Blast", ParticlePreset::Explosion);
  StyleBlast(e->style);
  fx->Blast = e;
  // Fuel, nitro, coin, diamond, big diamond.
  const Color tints[5] = {Color(0.4f, 1, 0.45f), Color(0.45f, 0.75f, 1), Color(1, 0.85f, 0.25f),
                          Color(0.5f, 0.95f, 1), Color(0.85f, 0.6f, 1)};
  for (size_t k = 0; k < 5; ++k) {
    e = AddBurst(engine, holder, "Sparkle", ParticlePreset::Confetti);
    StyleSparkle(e->style, tints[k]);
    fx->Sparkles[k] = e;
  }
  return fx;
}

}  // namespace brontor
