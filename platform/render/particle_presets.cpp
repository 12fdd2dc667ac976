#include "platform/render/particle_emitter.h"

namespace brontor {

namespace {
// Tuning of every particle effect, in one place.
ParticleStyle RainStyle() {
  ParticleStyle s;
  s.ratePerSecond = 2600;
  s.lifetimeMin = 0.55f, s.lifetimeMax = 0.75f;
  s.speedMin = 42, s.speedMax = 52;
  s.direction = {0.06f, -1, -0.12f};
  s.sizeStart = s.sizeEnd = 0.045f;
  s.colorStart = Color(0.75f, 0.8f, 0.9f, 0.45f);
  s.colorEnd = Color(0.75f, 0.8f, 0.9f, 0.3f);
  s.streak = true;
  s.streakLength = 0.035f;
  s.spawnBox = {70, 8, 90};
  s.spawnOffset = {0, 26, 30};
  s.maxParticles = 2600;
  return s;
}
ParticleStyle SmokeStyle() {
  ParticleStyle s;
  s.round = true;
  s.ratePerSecond = 26;
  s.lifetimeMin = 1.2f, s.lifetimeMax = 1.9f;
  s.speedMin = 1.5f, s.speedMax = 3;
  s.spread = 0.25f;
  s.gravity = {0, 0.8f, 0};
  s.drag = 0.6f;
  s.sizeStart = 0.5f, s.sizeEnd = 2.4f;
  s.colorStart = Color(0.35f, 0.33f, 0.33f, 0.7f);
  s.colorEnd = Color(0.55f, 0.52f, 0.5f, 0);
  s.spawnBox = {0.4f, 0.2f, 0.4f};
  s.maxParticles = 96;
  return s;
}
ParticleStyle ExplosionStyle() {
  ParticleStyle s;
  s.round = true;
  s.burst = 70;
  s.lifetimeMin = 0.45f, s.lifetimeMax = 1.0f;
  s.speedMin = 4, s.speedMax = 14;
  s.spread = 1;
  s.gravity = {0, -4, 0};
  s.drag = 2.2f;
  s.sizeStart = 1.6f, s.sizeEnd = 0.3f;
  s.colorStart = Color(1, 0.85f, 0.35f, 1);
  s.colorEnd = Color(0.75f, 0.12f, 0.04f, 0);
  s.additive = true;
  s.spawnBox = {1, 1, 1};
  s.maxParticles = 160;
  return s;
}
ParticleStyle NitroStyle() {
  ParticleStyle s;
  s.ratePerSecond = 160;
  s.lifetimeMin = 0.14f, s.lifetimeMax = 0.26f;
  s.speedMin = 9, s.speedMax = 14;
  s.direction = {0, 0, -1};
  s.spread = 0.08f;
  s.sizeStart = 0.55f, s.sizeEnd = 0.12f;
  s.colorStart = Color(0.55f, 0.8f, 1, 1);
  s.colorEnd = Color(1, 0.45f, 0.1f, 0);
  s.additive = true;
  s.spawnBox = {0.15f, 0.15f, 0.1f};
  s.maxParticles = 96;
  return s;
}
ParticleStyle ConfettiStyle() {
  ParticleStyle s;
  s.burst = 160;
  s.lifetimeMin = 2.2f, s.lifetimeMax = 3.4f;
  s.speedMin = 8, s.speedMax = 16;
  s.direction = {0, 1, 0};
  s.spread = 0.45f;
  s.gravity = {0, -9, 0};
  s.drag = 1.2f;
  s.sizeStart = s.sizeEnd = 0.35f;
  s.colorStart = Color::White();
  s.colorEnd = Color::White().WithAlpha(0.6f);
  s.palette = true;
  s.spawnBox = {3, 0.5f, 3};
  s.maxParticles = 320;
  return s;
}
// Streaks rushing past the camera at speed, kept out of the middle of the view.
ParticleStyle SpeedLinesStyle() {
  ParticleStyle s;
  s.ratePerSecond = 110;
  s.lifetimeMin = 0.25f, s.lifetimeMax = 0.4f;
  s.speedMin = 70, s.speedMax = 95;
  s.direction = {0, 0, -1};
  s.sizeStart = s.sizeEnd = 0.05f;
  s.colorStart = Color(1, 1, 1, 0.55f);
  s.colorEnd = Color(1, 1, 1, 0);
  s.additive = true;
  s.streak = true;
  s.streakLength = 0.06f;
  s.spawnBox = {26, 16, 8};
  s.spawnOffset = {0, 0, 26};
  s.spawnClear = {6, 3.5f};
  s.maxParticles = 64;
  return s;
}
// Puffs kicked up behind the wheels, drifting up and fading.
ParticleStyle DustStyle() {
  ParticleStyle s;
  s.round = true;
  s.ratePerSecond = 34;
  s.lifetimeMin = 0.45f, s.lifetimeMax = 0.8f;
  s.speedMin = 0.8f, s.speedMax = 2.2f;
  s.direction = {0, 0.12f, 1};
  s.spread = 0.06f;
  s.gravity = {0, 1.2f, 0};
  s.drag = 2.6f;
  s.sizeStart = 0.25f, s.sizeEnd = 1.0f;
  s.colorStart = Color(0.78f, 0.72f, 0.62f, 0.4f);
  s.colorEnd = Color(0.8f, 0.76f, 0.7f, 0);
  s.spawnBox = {3.2f, 0.2f, 0.4f};
  s.maxParticles = 48;
  return s;
}
}  // namespace

const ParticleStyle& PresetStyle(ParticlePreset preset) {
  static const ParticleStyle rain = RainStyle(), smoke = SmokeStyle(), explosion = ExplosionStyle(),
                             nitro = NitroStyle(), confetti = ConfettiStyle(), lines = SpeedLinesStyle(), dust = DustStyle();
  switch (preset) {
    case ParticlePreset::Rain: return rain;
    case ParticlePreset::Smoke: return smoke;
    case ParticlePreset::Explosion: return explosion;
    case ParticlePreset::NitroFlame: return nitro;
    case ParticlePreset::Confetti: return confetti;
    case ParticlePreset::SpeedLines: return lines;
    case ParticlePreset::Dust: return dust;
  }
  return smoke;
}

}  // namespace brontor
