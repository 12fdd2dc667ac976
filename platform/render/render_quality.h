#pragma once

#include <optional>
#include <string_view>

namespace brontor {

// How much the renderer spends on a frame, from the least to the most.
enum class QualityLevel { Low, Medium, High };

struct RenderQuality {
  int shadowMapSize;      // texels along each side of the shadow map
  bool softShadows;       // five filtered taps per pixel, or one
  int multisamples;       // samples per pixel for the scene; 0 or 1: none
  float renderScale;      // the scene is drawn at this share of the window's pixels (the HUD at all)
  float particleDensity;  // share of the particles drawn
  float shortestCaster;   // what stands lower than this casts no shadow (a texel or two of a small map)
};

// The table of levels (render_quality.cpp).
const RenderQuality& QualityOf(QualityLevel level);
const char* QualityName(QualityLevel level);
std::optional<QualityLevel> QualityNamed(std::string_view name);

}  // namespace brontor
