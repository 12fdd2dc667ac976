#pragma once

#include <optional>
#include <string_view>

namespace brontor {

// How much the renderer spends on a frame, from the least to the most.
enum class QualityLevel { Low, Medium, High };

struct RenderQuality {
  int shadowMapSize;      // texels along each side of the shadow map
  bool softShadows;       // five filtered taps per pixel, or one
  bool smoothEdges;       // the scene's edges smoothed as it is copied into the window
  float renderScale;      // the scene is drawn at this share of the window's width and height (the HUD at all),
  int scenePixels;        // and in no more pixels than this, however large the window (0: no limit)
  float particleDensity;  // share of the particles drawn
  float shortestCaster;   // what stands lower than this casts no shadow (a texel or two of a small map)
};

// The size the scene is drawn at in a window of that many pixels: the level's share of it, or
// less where the window is larger than the level's budget of pixels.
struct SceneSize {
  int width = 0, height = 0;
  bool operator==(const SceneSize&) const = default;
};
SceneSize SceneSizeFor(const RenderQuality& quality, int windowWidth, int windowHeight);

// The table of levels (render_quality.cpp).
const RenderQuality& QualityOf(QualityLevel level);
const char* QualityName(QualityLevel level);
std::optional<QualityLevel> QualityNamed(std::string_view name);

}  // namespace brontor
