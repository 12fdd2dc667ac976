#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

enum class ParticlePreset { Rain, Smoke, Explosion, NitroFlame, Confetti, SpeedLines, Dust };

// How one kind of effect looks and moves. The presets' values live in particle_presets.cpp.
struct ParticleStyle {
  float ratePerSecond = 0;  // continuous emission while playing (rain: at intensity 1)
  int burst = 0;            // particles released at once by Play()
  float lifetimeMin = 1, lifetimeMax = 1;
  float speedMin = 0, speedMax = 0;
  Vec3 direction{0, 1, 0};  // in the emitter's space
  float spread = 0;         // 0: along direction, 1: any direction
  Vec3 gravity{};           // world units per second squared
  float drag = 0;           // share of speed lost per second
  float sizeStart = 0.5f, sizeEnd = 0.5f;
  Color colorStart = Color::White(), colorEnd = Color::White().WithAlpha(0);
  bool additive = false;    // glows: adds light instead of covering
  bool streak = false;      // drawn stretched along the velocity (rain)
  float streakLength = 0;   // seconds of travel a streak covers
  bool palette = false;     // each particle takes one colour of the confetti palette
  bool round = false;       // a soft disc, full in the middle and fading out at its rim
  Vec3 spawnBox{};          // full size of the box particles start in, emitter space
  Vec3 spawnOffset{};       // centre of that box from the emitter
  Vec2 spawnClear{};        // half width and height (x, y) in the box's middle kept free
  int maxParticles = 256;
};

const ParticleStyle& PresetStyle(ParticlePreset preset);

struct Particle {
  Vec3 position;
  Vec3 velocity;
  // A speed it rides on besides its own, untouched by drag or gravity: what it left moving.
  Vec3 carry;
  float age = 0;
  float lifetime = 1;
  Color tint = Color::White();
};

// Rain, smoke, explosions, nitro flames and confetti. Particles live in world space and are
// simulated in game time in the frame step; the renderer draws them all in one call.
// Effects draw their own random numbers so they never disturb the game's generator.
class ParticleEmitter : public ComponentT<ParticleEmitter> {
 public:
  ParticleEmitter() : ParticleEmitter(ParticlePreset::Smoke) {}
  explicit ParticleEmitter(ParticlePreset preset);

  ParticlePreset preset;
  ParticleStyle style;
  bool playOnEnable = true;
  // Rain: 0 (none) to 1 (heaviest). Other presets: scales the emission rate.
  float intensity = 1.0f;

  void SetPreset(ParticlePreset p);
  void SetIntensity(float v) { intensity = Clamp01(v); }
  void Play();
  void Stop(bool clear = false);
  void Emit(int count);
  // A burst from a world point instead of the emitter's place, riding on at `carry`.
  void EmitAt(int count, Vec3 at, Vec3 carry = {});
  bool IsPlaying() const { return playing_; }
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }

  // Moves the effect on by dt seconds (the frame step calls it with the game's frame time).
  void Simulate(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Spawn(const Mat4& toWorld, Vec3 carry = {});
  float Rand(float a, float b);

  std::vector<Particle> particles_;
  std::minstd_rand rng_;
  float emitDebt_ = 0;
  bool playing_ = false;
};

}  // namespace brontor
