#include "game/scene/run_end/explosion.h"

#include "game/scene/sounds/game_sounds.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/particle_emitter.h"

namespace brontor {
namespace {

// Smoke in one thick puff rather than the preset's steady trail.
void MakePuff(ParticleEmitter& smoke) {
  smoke.style.ratePerSecond = 0;
  smoke.style.burst = 16;
  smoke.style.speedMin = 2;
  smoke.style.speedMax = 7;
  smoke.style.spread = 0.8f;
  smoke.style.sizeStart = 1.0f;
  smoke.style.sizeEnd = 4.0f;
  smoke.style.colorStart = Color(0.3f, 0.28f, 0.28f, 0.5f);
  smoke.style.lifetimeMin = 1.6f;
  smoke.style.lifetimeMax = 2.6f;
  smoke.style.spawnBox = {3, 1.5f, 5};
}

}  // namespace

Object* ExplosionTemplate(Engine& engine) {
  Object* blast = engine.CreateTemplate("Explosion");
  Object* fire = engine.CreateObject("Fireball", blast);
  fire->transform.SetLocalPosition({0, 1.5f, 0});
  auto* fireball = fire->AddComponent<ParticleEmitter>(ParticlePreset::Explosion);
  fireball->style.burst = 140;
  fireball->style.spawnBox = {3, 2, 5};
  Object* smoke = engine.CreateObject("Smoke", blast);
  smoke->transform.SetLocalPosition({0, 2, 0});
  MakePuff(*smoke->AddComponent<ParticleEmitter>(ParticlePreset::Smoke));
  auto* bang = blast->AddComponent<AudioSource>();
  bang->clip = GetGameSounds().gameOverExplosion;
  bang->playOnAwake = true;
  return blast;
}

}  // namespace brontor
