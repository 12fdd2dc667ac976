#pragma once

#include "platform/core/color.h"

namespace brontor {

// The sky dome's material: a warm gradient multiplied by a tint (0.5 grey leaves it as painted,
// brighter tints lighten it) and turned about the vertical axis.
struct SkyMaterial {
  Color tintColor = Color(0.5f, 0.5f, 0.5f, 1);
  float rotation = 0;  // degrees
  // The painted gradient, before the tint.
  Color zenith = Color::FromRgb8(76, 97, 156);
  Color upper = Color::FromRgb8(140, 108, 146);
  Color horizon = Color::FromRgb8(178, 128, 94);
  Color ground = Color::FromRgb8(90, 64, 70);
  Color sun = Color::FromRgb8(255, 200, 120);
  float sunElevation = 7;  // degrees above the horizon
  float sunSize = 6.5f;     // angular radius, degrees
};

struct FogSettings {
  bool enabled = true;
  // When set, the fog takes the sky's horizon colour so distant things melt into the sky.
  bool matchSkyHorizon = true;
  Color color = Color::FromRgb8(230, 170, 140);
  float start = 60;
  float end = 320;
};

// Scene-wide look: sky, fog and ambient light. Owned by the renderer and registered as an
// engine service, so gameplay reaches it with engine.GetService<RenderSettings>().
class RenderSettings {
 public:
  SkyMaterial sky;
  FogSettings fog;
  // Hemisphere ambient light, recomputed from the sky by UpdateEnvironmentLighting().
  Color ambientSky = Color(0.45f, 0.42f, 0.5f);
  Color ambientGround = Color(0.3f, 0.24f, 0.24f);
  float ambientIntensity = 1.0f;
  // The sun's light under this sky: dimmer and redder as the sky darkens. Multiplies the
  // Light's own colour; recomputed by UpdateEnvironmentLighting().
  Color sunlight = Color::White();
  // How strongly lamps glow under this sky: 0 by day, 1 at night. Recomputed with the lighting.
  float lampGlow = 0;
  // Extra brightness added to sky and ambient light by lightning flashes (0..1), per frame.
  float flash = 0;
  // Faces given counter-clockwise (right-hand rule around their normal) are the outside.
  bool cullBackFaces = true;

  RenderSettings() { UpdateEnvironmentLighting(); }

  // Sets the sky material's tint ("_TintColor") and rotation ("_Rotation", degrees).
  void SetSkyTint(Color tint) { sky.tintColor = tint; }
  void SetSkyRotation(float degrees) { sky.rotation = degrees; }
  // Recomputes the ambient light and the sunlight from the tinted sky, as an editor's
  // "update environment" does.
  void UpdateEnvironmentLighting();

  // Sky colours after the tint, as the dome shows them.
  Color TintedZenith() const { return Tinted(sky.zenith); }
  Color TintedUpper() const { return Tinted(sky.upper); }
  Color TintedHorizon() const { return Tinted(sky.horizon); }
  Color TintedGround() const { return Tinted(sky.ground); }
  Color FogColor() const { return fog.matchSkyHorizon ? TintedHorizon() : fog.color; }

 private:
  Color Tinted(Color c) const;
};

}  // namespace brontor
