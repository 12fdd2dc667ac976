/*
 * Runs the game in a hidden window and checks that the quality set in PlayerSettings is the one
 * the renderer reports after the host's next frame. The stored automatic choice has to be on disk
 * before the game opens, since it decides the starting quality. The test skips itself where no
 * offscreen context can be had.
 */
#include "app/graphics_quality.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/windowed_game.h"
#include "game/state/global_variables.h"
#include "platform/core/log.h"
#include "platform/render/gl_renderer.h"
#include "platform/services/player_settings.h"
#include "tests/render/sanitizer_options.h"
#include "tests/test_folder.h"

namespace brontor {
namespace {

// The player's quality reaches the renderer at the next frame while the game runs, whichever
// way it goes; another setting changed does not apply the quality again (which would start an
// automatic choice over).
TEST(GraphicsQualityTest, AQualityChosenWhileTheGameRunsIsDrawnFromTheNextFrame) {
  render_test::DriverLeakScope driverLeaks;
  Log::SetQuiet(true);
  // The final 0 leaves a driver already named in the environment in place.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const std::filesystem::path dir = TestFolder("brontor_quality");
  std::filesystem::create_directories(dir);
  // An automatic choice made at an earlier launch.
  std::ofstream(dir / "preferences.json") << R"({"GraphicsQualityAuto": "medium"})";
  Options options;
  options.dataDir = dir.string();
  DisplayOptions display;
  display.hidden = true;
  display.vsync = false;
  display.width = 270;
  display.height = 480;
  std::unique_ptr<WindowedGame> game = OpenWindowedGame(options, display);
  if (!game) GTEST_SKIP() << "no offscreen GL context";
  auto& renderer = static_cast<GlRenderer&>(game->host->GetRenderer());
  PlayerSettings& player = *game->host->GetEngine().GetService<PlayerSettings>();
  EXPECT_EQ(renderer.Quality(), QualityLevel::Medium) << "automatic at launch, from where it was left";
  struct Step {
    GraphicsQuality chosen;
    QualityLevel drawn;
  } steps[] = {{GraphicsQuality::Low, QualityLevel::Low},
               {GraphicsQuality::High, QualityLevel::High},
               {GraphicsQuality::Medium, QualityLevel::Medium},
               {GraphicsQuality::Auto, QualityLevel::Medium},
               {GraphicsQuality::High, QualityLevel::High}};
  // Every step differs from the one before in the setting chosen. Auto follows Medium and must
  // draw Medium, the level stored before launch.
  for (const Step& s : steps) {
    player.SetQuality(s.chosen);
    game->host->Frame();
    EXPECT_EQ(renderer.Quality(), s.drawn) << GraphicsQualityName(s.chosen);
  }
  player.SetQuality(GraphicsQuality::Auto);
  game->host->Frame();
  // Set on the renderer directly, behind the settings' back. If the volume change below applied
  // Auto again, the quality would leave Low and show it.
  renderer.SetQuality(QualityLevel::Low);
  player.SetMusicVolume(0.5f);
  game->host->Frame();
  EXPECT_EQ(renderer.Quality(), QualityLevel::Low) << "a volume changed is no quality chosen";
  // The host goes first, while the rest of the game still exists.
  game->host.reset();
  game.reset();
  GlobalVariables::ResetToInitialValues();
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace brontor
