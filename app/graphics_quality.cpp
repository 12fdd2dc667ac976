#include "app/graphics_quality.h"

#include "platform/core/engine.h"
#include "platform/core/preferences.h"
#include "platform/render/gl_renderer.h"
#include "platform/services/player_settings.h"

namespace brontor {

void ApplyGraphicsQuality(GlRenderer& renderer, Engine& engine, const Options& options) {
  switch (PlayerSettingsOf(engine).quality) {
    case GraphicsQuality::Low: renderer.SetQuality(QualityLevel::Low); break;
    case GraphicsQuality::Medium: renderer.SetQuality(QualityLevel::Medium); break;
    case GraphicsQuality::High: renderer.SetQuality(QualityLevel::High); break;
    case GraphicsQuality::Auto:
      if (options.drive)
        renderer.SetQuality(QualityLevel::High);
      else
        renderer.ChooseQualityAutomatically(engine.GetService<Preferences>());
      break;
  }
}

}  // namespace brontor
