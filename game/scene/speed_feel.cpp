#include "game/scene/speed_feel.h"

#include <algorithm>

#include "game/car/move_car.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"

namespace brontor {

namespace {
// A boost adds a quarter to the speed: that much over cruising is the full effect.
constexpr float kFullBoostGain = 0.25f;
// Share of the car's speed a dust puff starts with: least and most.
constexpr Vec2 kDustCarry{0.72f, 0.86f};
}  // namespace

void SpeedFeel::Update() {
  if (camera && baseFov_ < 0) baseFov_ = camera->fieldOfView;
  const bool driving = mc && mc->Enabled() && mc->moveSpeed > 0;
  // The speed the car first drives at is its cruising speed; a slower one later becomes it.
  if (driving && (cruise_ <= 0 || mc->moveSpeed < cruise_)) cruise_ = mc->moveSpeed;
  float target = driving ? std::clamp((mc->moveSpeed / cruise_ - 1) / kFullBoostGain, 0.0f, 1.0f) : 0.0f;
  const float dt = GetEngine().time.deltaTime;
  boost_ += (target - boost_) * std::min(1.0f, followRate * dt);
  if (camera && baseFov_ > 0) camera->fieldOfView = baseFov_ + widenDegrees * boost_;
  if (ParticleEmitter* l = lines.Get()) {
    l->SetIntensity(boost_);
    if (boost_ > 0.05f && !l->IsPlaying()) l->Play();
    if (boost_ <= 0.05f && l->IsPlaying()) l->Stop();
  }
  if (ParticleEmitter* d = dust.Get()) {
    // Puffs leave the wheels at most of the car's own speed and drag to a halt, so they hang
    // behind the car in a short trail instead of vanishing the moment they appear.
    const float speed = driving ? mc->moveSpeed : 0.0f;
    d->style.speedMin = speed * kDustCarry.x;
    d->style.speedMax = speed * kDustCarry.y;
    d->SetIntensity(speed / fullDustSpeed);
    if (driving && !d->IsPlaying()) d->Play();
    if (!driving && d->IsPlaying()) d->Stop();
  }
}

}  // namespace brontor
