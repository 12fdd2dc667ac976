#include "app/windowed_game.h"

#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <thread>

#include "app/game_commands.h"
#include "app/graphics_quality.h"
#include "platform/audio/async_audio_device.h"
#include "platform/audio/held_audio_device.h"
#include "platform/audio/openal_audio_device.h"
#include "platform/render/gl_renderer.h"
#include "platform/sdl/gl_driver_preload.h"
#include "platform/sdl/sdl_api.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/browser_page.h"
#endif

namespace brontor {
namespace {

std::unique_ptr<WindowedGame> Explain(const std::string& error) {
  std::cerr << "brontor: " << error << " (run with --headless to play without a window)\n";
  return nullptr;
}

// SDL falls back to drawing offscreen when no display answers; a player would see nothing.
bool FellBackOffscreen() {
  const char* driver = sdl::api.GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return driver && std::string(driver) == "offscreen" && !(asked && std::string(asked) == "offscreen");
}

// Runs `aside` on a second thread while `here` runs on this one; in a browser, which gives the
// game no threads, `here` first, then `aside`.
void RunBeside(const std::function<void()>& aside, const std::function<void()>& here) {
#ifdef __EMSCRIPTEN__
  here();
  aside();
#else
  std::thread thread(aside);
  here();
  thread.join();
#endif
}

// The sound card opens on a thread of its own while the game is built. It is started before
// anything else: a thread started while the window's libraries load waits until they have.
// A page sounds only after the player's first gesture: there the voices started before then
// (the start screen's music) wait, and neither they nor the page's audio context are made
// ahead of the first frame.
std::unique_ptr<AudioDevice> OpenSoundAside(const Options& options) {
  AudioDeviceOptions audio;
  audio.headless = options.headless;
#ifdef __EMSCRIPTEN__
  return std::make_unique<HeldAudioDevice>([audio] { return OpenAudioDevice(audio); }, PageSoundRuns);
#else
  return std::make_unique<AsyncAudioDevice>([audio] { return OpenAudioDevice(audio); });
#endif
}

}  // namespace

void WindowedGame::MatchScreen() {
  PixelSize size = display->DrawableSize();
  host->GetInput().SetScreenSize(size.width, size.height);
  host->GetUi().SetScreenSize(size.width, size.height);
}

std::unique_ptr<WindowedGame> OpenWindowedGame(const Options& options, const DisplayOptions& displayOptions,
                                               const Recording* replay) {
  auto game = std::make_unique<WindowedGame>();
  WindowedGame& g = *game;
  auto renderer = std::make_unique<GlRenderer>([&g](int& w, int& h) {
    PixelSize size = g.display->DrawableSize();
    w = size.width;
    h = size.height;
  });
  GlRenderer& gl = *renderer;
  // The game's start (its saves, its sound, its font, its first scene) needs no GL, and opening
  // the window (loading the driver, making the context, compiling the programs) needs no game:
  // the game starts on a second thread meanwhile, which first loads a software GL driver, the
  // longest part of opening the window, while this thread connects to the display. The
  // renderer the game is built around gets its device once both are done.
  bool started = false;
  std::string error;
  std::shared_ptr<GlRenderer::Device> device;
  std::unique_ptr<AudioDevice> sound = OpenSoundAside(options);
  RunBeside(
      [&] {
        PreloadSoftwareGlDriver();
        g.host = std::make_unique<GameHost>(options, std::move(sound), replay);
        ApplyGraphicsQuality(gl, g.host->GetEngine(), options);
        g.host->UseRenderer(std::move(renderer));
        started = StartOrExplain(*g.host);
        if (started) gl.PaintOverlayImages(displayOptions.width, displayOptions.height);
      },
      [&] {
        g.display = Display::Create(displayOptions, error);
        if (!g.display) return;
        if (FellBackOffscreen()) error = "no display is available";
        else device = GlRenderer::BeginDevice(g.display->IsGles(), error);
      });
  if (!device) return Explain(error);
  if (!started) return nullptr;
  // In a browser the game was built after the window opened, its programs compiling meanwhile.
  if (!GlRenderer::FinishDevice(*device, error)) return Explain(error);
  g.device = device;
  gl.UseDevice(std::move(device));
  Display& display = *g.display;
  g.host->afterFrame = [&display] { display.Swap(); };
  g.MatchScreen();
  return game;
}

}  // namespace brontor
