#include "platform/render/render_settings.h"

#include <algorithm>

#include "platform/core/math.h"

namespace brontor {

namespace {
// How much of the sky's colour reaches lit surfaces as ambient light.
constexpr float kAmbientFromSky = 0.55f;
constexpr float kAmbientFromGround = 0.45f;

Color Mix(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), 1}; }
}  // namespace

Color RenderSettings::Tinted(Color c) const {
  auto channel = [](float v, float t) { return std::min(1.0f, v * t * 2.0f); };
  return {channel(c.r, sky.tintColor.r), channel(c.g, sky.tintColor.g), channel(c.b, sky.tintColor.b), 1};
}

void RenderSettings::UpdateEnvironmentLighting() {
  Color up = Mix(TintedZenith(), TintedHorizon(), 0.5f);
  Color down = Mix(TintedGround(), TintedHorizon(), 0.3f);
  ambientSky = {up.r * kAmbientFromSky + 0.12f, up.g * kAmbientFromSky + 0.12f, up.b * kAmbientFromSky + 0.12f, 1};
  ambientGround = {down.r * kAmbientFromGround, down.g * kAmbientFromGround, down.b * kAmbientFromGround, 1};
}

}  // namespace brontor
