#include "game/scene/run_end/explosion.h"

#include "game/scene/sounds/game_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/particle_emitter.h"

namespace brontor {
namespace {

ParticleEmitter* Part(Engine& engine, Object* blast, const char* name, Vec3 at, ParticlePreset preset) {
  Object* o = engine.CreateObject(name, blast);
  o->transform.SetLocalPosition(at);
  return o->AddComponent<ParticleEmitter>(preset);
}

// A thick black column that billows up and spreads, fed for as long as the scene runs.
void StyleSmoke(ParticleStyle& s) {
  s.burst = 24;
  s.ratePerSecond = 16;
  s.lifetimeMin = 1.8f, s.lifetimeMax = 3.0f;
  s.speedMin = 2, s.speedMax = 6;
  s.direction = {0, 1, 0};
  s.spread = 0.6f;
  s.gravity = {0, 3.5f, 0};
  s.drag = 0.9f;
  s.sizeStart = 2.2f, s.sizeEnd = 7.5f;
  s.colorStart = Color(0.1f, 0.085f, 0.08f, 0.92f);
  s.colorEnd = Color(0.34f, 0.32f, 0.31f, 0);
  s.spawnBox = {3, 1.5f, 5};
  s.maxParticles = 140;
}

// Flames that lick upwards, yellow-white at the heart and reddening as they rise and thin out.
void StyleFire(ParticleStyle& s) {
  s.burst = 50;
  s.ratePerSecond = 24;
  s.lifetimeMin = 0.45f, s.lifetimeMax = 1.1f;
  s.speedMin = 3, s.speedMax = 10;
  s.direction = {0, 1, 0};
  s.spread = 0.55f;
  s.gravity = {0, 7, 0};
  s.drag = 1.8f;
  s.sizeStart = 2.8f, s.sizeEnd = 0.9f;
  // Glows add up where flames overlap: each is kept dim enough that a crowd burns orange, not white.
  s.colorStart = Color(1, 0.62f, 0.22f, 0.5f);
  s.colorEnd = Color(0.8f, 0.14f, 0.03f, 0);
  s.spawnBox = {3, 1.2f, 5};
  s.maxParticles = 200;
}

// Glowing bits flung out that fall back to the road.
void StyleEmbers(ParticleStyle& s) {
  s.burst = 40;
  s.lifetimeMin = 0.6f, s.lifetimeMax = 1.2f;
  s.speedMin = 10, s.speedMax = 22;
  s.direction = {0, 1, 0};
  s.spread = 0.7f;
  s.gravity = {0, -14, 0};
  s.drag = 0.4f;
  s.sizeStart = 0.4f, s.sizeEnd = 0.12f;
  s.colorStart = Color(1, 0.75f, 0.3f, 1);
  s.colorEnd = Color(1, 0.3f, 0.05f, 0);
  s.round = false;
  s.spawnBox = {2, 1, 3};
  s.maxParticles = 40;
}

}  // namespace

// Drawn in this order: the smoke first, so the fire glows through it.
Object* ExplosionTemplate(Engine& engine) {
  Object* blast = engine.CreateTemplate("Explosion");
  StyleSmoke(Part(engine, blast, "Smoke", {0, 2, 0}, ParticlePreset::Smoke)->style);
  StyleFire(Part(engine, blast, "Fireball", {0, 1.2f, 0}, ParticlePreset::Explosion)->style);
  StyleEmbers(Part(engine, blast, "Embers", {0, 1, 0}, ParticlePreset::Explosion)->style);
  auto* bang = blast->AddComponent<AudioSource>();
  bang->clip = GetGameSounds().gameOverExplosion;
  bang->playOnAwake = true;
  return blast;
}

}  // namespace brontor
