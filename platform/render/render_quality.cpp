#include "platform/render/render_quality.h"

#include <array>

namespace brontor {

namespace {

struct Row {
  QualityLevel level;
  const char* name;
  RenderQuality quality;
};

// Low is what a two-core machine drawing in software can hold at 60 frames a second: in Mesa's
// rasteriser the shadow map costs by its area and the scene by its pixels, and the stretch of a
// smaller scene onto the window costs a few milliseconds of its own, less at a whole multiple,
// which takes the nearest pixel. The road and the ground would fill the whole shadow map for
// the kerbs' and the tufts' slivers of shade: low leaves them out. High is the look as designed.
constexpr std::array<Row, 3> kLevels{{
    //                       shadow map  soft   samples  scale  particles  shortest caster
    {QualityLevel::Low, "low", {512, false, 0, 0.5f, 0.5f, 1.0f}},
    {QualityLevel::Medium, "medium", {1024, true, 0, 0.75f, 0.75f, 0.0f}},
    {QualityLevel::High, "high", {2048, true, 4, 1.0f, 1.0f, 0.0f}},
}};

}  // namespace

const RenderQuality& QualityOf(QualityLevel level) { return kLevels[static_cast<size_t>(level)].quality; }

const char* QualityName(QualityLevel level) { return kLevels[static_cast<size_t>(level)].name; }

std::optional<QualityLevel> QualityNamed(std::string_view name) {
  for (const Row& r : kLevels)
    if (name == r.name) return r.level;
  return std::nullopt;
}

}  // namespace brontor
