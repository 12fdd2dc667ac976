#include "platform/render/render_settings.h"

#include <algorithm>

#include "platform/core/math.h"

namespace brontor {

namespace {
// The sky and the fog take the tint in full; the light it casts takes only a touch of its hue and
// keeps most of its strength, so that the road, the cars and the pickups read under every sky
// and a red dusk does not wash the ground red.
// How much of the sky's colour reaches lit surfaces as ambient light, and how much of its hue.
constexpr float kAmbientFromSky = 0.55f;
constexpr float kAmbientFromGround = 0.45f;
constexpr float kAmbientHue = 0.3f;
// Sunlight by sky brightness: kSunBase + kSunPerLuminance * luminance, at most 1; and how much of
// the tint's hue it takes on.
constexpr float kSunBase = 0.55f;
constexpr float kSunPerLuminance = 0.6f;
constexpr float kSunHue = 0.15f;
// Lamps come on as the sky's brightness falls below kLampsOn and are full kLampsRange below it.
constexpr float kLampsOn = 0.34f;
constexpr float kLampsRange = 0.2f;

Color Mix(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), 1}; }
float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
// The colour with only `hue` of its hue left, the rest its own grey.
Color Greyer(Color c, float hue) {
  const float l = Luminance(c);
  return Mix(Color(l, l, l), c, hue);
}
}  // namespace

Color RenderSettings::Tinted(Color c) const {
  auto channel = [](float v, float t) { return std::min(1.0f, v * t * 2.0f); };
  return {channel(c.r, sky.tintColor.r), channel(c.g, sky.tintColor.g), channel(c.b, sky.tintColor.b), 1};
}

void RenderSettings::UpdateEnvironmentLighting() {
  Color up = Greyer(Mix(TintedZenith(), TintedHorizon(), 0.5f), kAmbientHue);
  Color down = Greyer(Mix(TintedGround(), TintedHorizon(), 0.3f), kAmbientHue);
  ambientSky = {up.r * kAmbientFromSky + 0.12f, up.g * kAmbientFromSky + 0.12f, up.b * kAmbientFromSky + 0.12f, 1};
  ambientGround = {down.r * kAmbientFromGround, down.g * kAmbientFromGround, down.b * kAmbientFromGround, 1};
  Color t = sky.tintColor;
  float luminance = Luminance(t);
  lampGlow = Clamp01((kLampsOn - luminance) / kLampsRange);
  float level = std::min(1.0f, kSunBase + kSunPerLuminance * luminance);
  float peak = std::max({t.r, t.g, t.b, 1e-3f});
  Color hue = Mix(Color::White(), Color(t.r / peak, t.g / peak, t.b / peak), kSunHue);
  sunlight = {hue.r * level, hue.g * level, hue.b * level, 1};
}

}  // namespace brontor
