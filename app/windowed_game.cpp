#include "app/windowed_game.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/game_commands.h"
#include "app/graphics_quality.h"
#include "platform/render/gl_renderer.h"

namespace brontor {
namespace {

std::unique_ptr<WindowedGame> Explain(const std::string& error) {
  std::cerr << "brontor: " << error << " (run with --headless to play without a window)\n";
  return nullptr;
}

// SDL falls back to drawing offscreen when no display answers; a player would see nothing.
bool FellBackOffscreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return driver && std::string(driver) == "offscreen" && !(asked && std::string(asked) == "offscreen");
}

}  // namespace

void WindowedGame::MatchScreen() {
  PixelSize size = display->DrawableSize();
  host->GetInput().SetScreenSize(size.width, size.height);
  host->GetUi().SetScreenSize(size.width, size.height);
}

std::unique_ptr<WindowedGame> OpenWindowedGame(const Options& options, const DisplayOptions& displayOptions) {
  auto game = std::make_unique<WindowedGame>();
  std::string error;
  game->display = Display::Create(displayOptions, error);
  if (!game->display) return Explain(error);
  if (FellBackOffscreen()) return Explain("no display is available");
  std::unique_ptr<GlRenderer> renderer = game->display->CreateRenderer(error);
  if (!renderer) return Explain(error);

  game->host = std::make_unique<GameHost>(options);
  GameHost& host = *game->host;
  ApplyGraphicsQuality(*renderer, host.GetEngine(), options);
  host.UseRenderer(std::move(renderer));
  Display& display = *game->display;
  host.afterFrame = [&display] { display.Swap(); };
  game->MatchScreen();
  if (!StartOrExplain(host)) return nullptr;
  return game;
}

}  // namespace brontor
