#include "platform/render/render_quality.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brontor {

namespace {

struct Row {
  QualityLevel level;
  const char* name;
  RenderQuality quality;
};

// Low is what a two-core machine drawing in software can hold at 60 frames a second: in Mesa's
// rasteriser the shadow map costs by its area and the scene by its pixels, so a larger screen
// draws the scene at a smaller share of its own (a phone's 540 x 960 at a half is the budget);
// the stretch onto the window is cheap and takes the nearest pixel at a whole multiple. The
// road and the ground would fill the whole shadow map for the kerbs' and the tufts' slivers of
// shade: low leaves them out. High is the look as designed, at every size, its edges smoothed
// after the frame: drawn four times multisampled, they looked the same at twice the frame's cost.
constexpr std::array<Row, 3> kLevels{{
    //                       shadow map  soft   smooth  scale  pixels       particles  shortest caster
    {QualityLevel::Low, "low", {512, false, false, 0.5f, 270 * 480, 0.5f, 1.0f}},
    {QualityLevel::Medium, "medium", {1024, true, false, 0.75f, 405 * 720, 0.75f, 0.0f}},
    {QualityLevel::High, "high", {2048, true, true, 1.0f, 0, 1.0f, 0.0f}},
}};

}  // namespace

SceneSize SceneSizeFor(const RenderQuality& quality, int windowWidth, int windowHeight) {
  const double pixels = double(windowWidth) * windowHeight;
  double scale = quality.renderScale;
  if (quality.scenePixels > 0 && pixels * scale * scale > quality.scenePixels) scale = std::sqrt(quality.scenePixels / pixels);
  return {std::max(1, int(std::lround(windowWidth * scale))), std::max(1, int(std::lround(windowHeight * scale)))};
}

const RenderQuality& QualityOf(QualityLevel level) { return kLevels[static_cast<size_t>(level)].quality; }

const char* QualityName(QualityLevel level) { return kLevels[static_cast<size_t>(level)].name; }

std::optional<QualityLevel> QualityNamed(std::string_view name) {
  for (const Row& r : kLevels)
    if (name == r.name) return r.level;
  return std::nullopt;
}

}  // namespace brontor
