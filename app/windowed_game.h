#pragma once

#include <memory>

#include "app/command_line.h"
#include "app/game_host.h"
#include "platform/sdl/display.h"

namespace brontor {

// The game in a window: the display with its GL context, the game host drawing into it, and the
// UI overlay on top. The desktop's loop and the browser's both play through one.
struct WindowedGame {
  std::unique_ptr<Display> display;
  std::unique_ptr<GameHost> host;
  // The window's GL programs and buffers, for a second renderer (a replay watched in the window).
  std::shared_ptr<GlRenderer::Device> device;

  // Input and UI follow the drawable's size (a resized window, a turned phone).
  void MatchScreen();
};

// Opens the window and starts the game (or a recording of it, played back); null, with one line
// on standard error saying what is missing, when there is no display, no GL context or no font.
std::unique_ptr<WindowedGame> OpenWindowedGame(const Options& options, const DisplayOptions& displayOptions,
                                               const Recording* replay = nullptr);

}  // namespace brontor
