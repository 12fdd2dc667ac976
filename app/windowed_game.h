#pragma once

#include <memory>

#include "app/command_line.h"
#include "app/game_host.h"
#include "app/graphics_quality.h"
#include "platform/sdl/display.h"

namespace brontor {

// The game in a window: the display with its GL context, the game host drawing into it, and the
// UI overlay on top. The desktop's loop and the browser's both play through one.
struct WindowedGame {
  std::unique_ptr<Display> display;
  std::unique_ptr<GameHost> host;
  std::unique_ptr<GraphicsQualityFollower> quality;

  // Input and UI follow the drawable's size (a resized window, a turned phone).
  void MatchScreen();
  // Ends the game (it saves what it keeps), leaving the window up.
  void CloseGame();
};

// Opens the window and starts the game; null, with one line on standard error saying what is
// missing, when there is no display, no GL context or no font.
std::unique_ptr<WindowedGame> OpenWindowedGame(const Options& options, const DisplayOptions& displayOptions);

}  // namespace brontor
