#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/render/renderer.h"

namespace brontor {

namespace {
constexpr Color kConfettiPalette[] = {Color(1, 0.25f, 0.3f), Color(1, 0.8f, 0.2f), Color(0.3f, 0.85f, 0.4f),
                                      Color(0.25f, 0.6f, 1), Color(0.85f, 0.4f, 1)};
}

ParticleEmitter::ParticleEmitter(ParticlePreset p) : preset(p), style(PresetStyle(p)), rng_(0x5eed + int(p)) {}

void ParticleEmitter::SetPreset(ParticlePreset p) {
  preset = p;
  style = PresetStyle(p);
}

float ParticleEmitter::Rand(float a, float b) {
  return a + (b - a) * std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void ParticleEmitter::Play() {
  playing_ = true;
  emitDebt_ = 0;
  if (style.burst > 0) Emit(style.burst);
}

void ParticleEmitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

// From where the emitter is drawn: on a moving car that is where the player sees it.
void ParticleEmitter::Emit(int count) {
  Mat4 toWorld = GetEngine().drawnPoses.MatrixOf(GetObject());
  for (int i = 0; i < count && int(particles_.size()) < style.maxParticles; ++i) Spawn(toWorld);
}

void ParticleEmitter::EmitAt(int count, Vec3 at, Vec3 carry) {
  Mat4 toWorld = GetEngine().drawnPoses.MatrixOf(GetObject());
  toWorld.m[12] = at.x;
  toWorld.m[13] = at.y;
  toWorld.m[14] = at.z;
  for (int i = 0; i < count && int(particles_.size()) < style.maxParticles; ++i) Spawn(toWorld, carry);
}

void ParticleEmitter::Spawn(const Mat4& toWorld, Vec3 carry) {
  Particle p;
  p.carry = carry;
  Vec3 offset{Rand(-0.5f, 0.5f) * style.spawnBox.x, Rand(-0.5f, 0.5f) * style.spawnBox.y, Rand(-0.5f, 0.5f) * style.spawnBox.z};
  // A start inside the kept-free middle is pushed out sideways or up/down to its border.
  if (std::fabs(offset.x) < style.spawnClear.x && std::fabs(offset.y) < style.spawnClear.y) {
    if (style.spawnClear.x - std::fabs(offset.x) < style.spawnClear.y - std::fabs(offset.y))
      offset.x = std::copysign(style.spawnClear.x, offset.x);
    else
      offset.y = std::copysign(style.spawnClear.y, offset.y);
  }
  Vec3 local = style.spawnOffset + offset;
  p.position = toWorld.MultiplyPoint(local);
  Vec3 random{Rand(-1, 1), Rand(-1, 1), Rand(-1, 1)};
  Vec3 dir = (style.direction.Normalized() * (1 - style.spread) + random.Normalized() * style.spread).Normalized();
  Vec3 worldDir = toWorld.MultiplyPoint(dir) - toWorld.MultiplyPoint(Vec3{});
  p.velocity = worldDir.Normalized() * Rand(style.speedMin, style.speedMax);
  p.lifetime = Rand(style.lifetimeMin, style.lifetimeMax);
  p.age = 0;
  if (style.palette) p.tint = kConfettiPalette[std::uniform_int_distribution<int>(0, 4)(rng_)];
  particles_.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  float keep = std::max(0.0f, 1.0f - style.drag * dt);
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + style.gravity * dt) * keep;
    p.position += (p.velocity + p.carry) * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!playing_ || style.ratePerSecond <= 0) return;
  emitDebt_ += style.ratePerSecond * std::max(0.0f, intensity) * dt;
  int n = int(emitDebt_);
  emitDebt_ -= float(n);
  if (n > 0) Emit(n);
}

void ParticleEmitter::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() { Stop(true); }

// Particles are only ever seen: a game that nothing draws (headless) does not move them, and
// lets a burst go at once; the effect still starts and stops.
void ParticleEmitter::Update() {
  if (const Renderer* renderer = GetEngine().GetService<Renderer>(); renderer && renderer->IsHeadless()) {
    particles_.clear();
    return;
  }
  Simulate(GetEngine().time.deltaTime);
}

}  // namespace brontor
