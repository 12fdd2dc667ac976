#pragma once

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/render/gl_renderer.h"
#include "platform/sdl/sdl_input.h"

struct SDL_Window;

namespace brontor {

struct DisplayOptions {
  std::string title = "Brontor";
  int width = 540;  // window size in screen coordinates; portrait
  int height = 960;
  bool fullscreen = false;
  bool resizable = true;
  bool vsync = true;
  bool highDpi = true;
  // Not shown on screen (tests, screenshots); the offscreen video driver never shows anything.
  bool hidden = false;
  // Skip desktop GL and ask for GLES 3.0 straight away.
  bool preferGles = false;
};

struct PixelSize {
  int width = 0;
  int height = 0;
};

// The game's window with its GL context: an OpenGL 3.3 core context, or GLES 3.0 where core is
// not offered. Works on the offscreen video driver (SDL_VIDEODRIVER=offscreen, EGL, no X).
class Display {
 public:
  // Null and a message naming the problem (no display, no GL 3.3 / ES 3.0) on failure.
  static std::unique_ptr<Display> Create(const DisplayOptions& options, std::string& error);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The renderer for this window's context; it draws at the drawable size.
  std::unique_ptr<GlRenderer> CreateRenderer(std::string& error);

  // Hands pending window and input events on. False once the window was closed. Losing focus,
  // being minimised or being hidden (a page in a background tab) reports the application paused
  // to the engine (and unpaused on return).
  // F11 toggles fullscreen.
  bool PumpEvents(Input& input, Engine& engine);
  // The same for a window that shows what the engine is not told of (a replay, whose focus and
  // input are the recorded ones): Paused() says whether the player is away.
  bool PumpEvents(Input& input);
  bool Paused() const { return !focused_ || minimised_ || hidden_; }
  // Presents the frame drawn since the last swap.
  void Swap();
  // Sleeps so frames come no faster than the engine's target frame rate (when vsync does not).
  void PaceFrame(int targetFrameRate);
  // With vsync, lets the display pace the target frame rate itself: a swap every so many
  // refreshes (every second at 60 Hz for 30 frames a second). Asked again when the target changes.
  void MatchFrameRate(int targetFrameRate);
  // Seconds of one refresh while the display paces the frames; 0 when it does not or is unknown.
  double RefreshPeriod() const { return refreshPeriod_; }

  PixelSize DrawableSize() const;
  PixelSize WindowSize() const;
  // Writes what has been drawn into the back buffer (call before Swap) to a PNG.
  bool CapturePng(const std::string& path) const;

  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const;
  void SetVsync(bool vsync);

  bool IsGles() const { return gles_; }
  // "OpenGL 3.3 core (llvmpipe ...)" or "OpenGL ES 3.0 (...)".
  const std::string& ContextDescription() const { return description_; }
  SdlInputMapper& InputMapper() { return mapper_; }

 private:
  Display() = default;
  void UpdateSizes();
  void ApplyScreenSettings(const ScreenSettings& screen);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool gles_ = false;
  bool paused_ = false;
  bool minimised_ = false;
  bool hidden_ = false;
  bool focused_ = true;
  std::string description_;
  SdlInputMapper mapper_;
  uint64_t lastFrameCounter_ = 0;
  bool vsync_ = false;
  double refreshPeriod_ = 0;
};

}  // namespace brontor
