#include "platform/render/render_settings.h"

#include <algorithm>

#include "platform/core/math.h"

namespace brontor {

namespace {
// How much of the sky's colour reaches lit surfaces as ambient light.
constexpr float kAmbientFromSky = 0.55f;
constexpr float kAmbientFromGround = 0.45f;
// Sunlight by sky brightness: kSunBase + kSunPerLuminance * luminance, at most 1; and how much of
// the tint's hue it takes on.
constexpr float kSunBase = 0.35f;
constexpr float kSunPerLuminance = 0.9f;
constexpr float kSunHue = 0.5f;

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
  Color t = sky.tintColor;
  float luminance = 0.2126f * t.r + 0.7152f * t.g + 0.0722f * t.b;
  float level = std::min(1.0f, kSunBase + kSunPerLuminance * luminance);
  float peak = std::max({t.r, t.g, t.b, 1e-3f});
  Color hue = Mix(Color::White(), Color(t.r / peak, t.g / peak, t.b / peak), kSunHue);
  sunlight = {hue.r * level, hue.g * level, hue.b * level, 1};
}

}  // namespace brontor
