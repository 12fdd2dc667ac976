#include "platform/sdl/display.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/render/gl_api.h"
#include "platform/sdl/sdl_api.h"

namespace brontor {

namespace {

bool TryContext(const DisplayOptions& o, bool gles, SDL_Window*& window, SDL_GLContext& context, std::string& why) {
  sdl::api.GL_ResetAttributes();
  sdl::api.GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  sdl::api.GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  sdl::api.GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  sdl::api.GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The renderer draws the scene into a target with a depth buffer of its own and only the
  // finished picture and the HUD into the window.
  sdl::api.GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  sdl::api.GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  sdl::api.GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  sdl::api.GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (o.highDpi) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  window = sdl::api.CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window) {
    why = sdl::api.GetError();
    return false;
  }
  context = sdl::api.GL_CreateContext(window);
  if (!context) {
    why = sdl::api.GetError();
    sdl::api.DestroyWindow(window);
    window = nullptr;
    return false;
  }
  return true;
}

void OpenSensors() {
  if (sdl::api.InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < sdl::api.NumSensors(); ++i)
    if (sdl::api.SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sdl::api.SensorOpen(i);
}

}  // namespace

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string& error) {
  if (!sdl::Load(error)) return nullptr;
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  // The game reads no typed text, so X's input method needs no table of compose sequences: left
  // to itself, it reads and parses the locale's (thousands of lines) as the window opens. A
  // table the player names stays theirs.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
  if (sdl::api.InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display is available (") + sdl::api.GetError() + ")";
    return nullptr;
  }
  sdl::api.InitSubSystem(SDL_INIT_GAMECONTROLLER);
  OpenSensors();
  std::unique_ptr<Display> d(new Display());
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string whyCore, whyEs;
  bool gles = options.preferGles;
  bool ok = !gles && TryContext(options, false, window, context, whyCore);
  if (!ok) {
    gles = true;
    ok = TryContext(options, true, window, context, whyEs);
  }
  if (!ok) {
    error = "no OpenGL 3.3 core or OpenGL ES 3.0 context could be created on the " +
            std::string(sdl::api.GetCurrentVideoDriver() ? sdl::api.GetCurrentVideoDriver() : "current") + " display (" +
            (whyCore.empty() ? "" : "core: " + whyCore + "; ") + "ES: " + whyEs + ")";
    sdl::api.QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  d->window_ = window;
  d->context_ = context;
  d->gles_ = gles;
  if (!gl::Load(sdl::api.GL_GetProcAddress, error)) return nullptr;
  auto str = [](GLenum e) {
    const GLubyte* s = gl::api.GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  d->description_ = (gles ? "OpenGL ES 3.0 (" : "OpenGL 3.3 core (") + str(GL_VERSION) + ", " + str(GL_RENDERER) + ")";
  d->SetVsync(options.vsync);
  d->UpdateSizes();
  return d;
}

Display::~Display() {
  if (context_) sdl::api.GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) sdl::api.DestroyWindow(window_);
  sdl::api.QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GlRenderer> Display::CreateRenderer(std::string& error) {
  return GlRenderer::Create(
      [this](int& w, int& h) {
        PixelSize s = DrawableSize();
        w = s.width;
        h = s.height;
      },
      gles_, error);
}

void Display::UpdateSizes() {
  PixelSize w = WindowSize(), d = DrawableSize();
  mapper_.SetSizes(w.width, w.height, d.width, d.height);
}

bool Display::PumpEvents(Input& input, Engine& engine) {
  const bool open = PumpEvents(input);
  if (Paused() != paused_) {
    paused_ = Paused();
    engine.ReportApplicationPause(paused_);
  }
  ApplyScreenSettings(engine.screen);
  return open;
}

bool Display::PumpEvents(Input& input) {
  UpdateSizes();
  mapper_.BeginPump(input);
  bool open = true;
  SDL_Event e;
  while (sdl::api.PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: open = false; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
        case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSizes(); break;
        default: break;
      }
      continue;
    }
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
      SetFullscreen(!Fullscreen());
      continue;
    }
    mapper_.HandleEvent(e, input);
  }
  mapper_.EndPump(input);
  return open;
}

// SDL keeps the screen awake while its window is up; the system's own setting lets it dim.
void Display::ApplyScreenSettings(const ScreenSettings& screen) {
  const bool neverSleep = screen.sleepTimeout == ScreenSettings::kNeverSleep;
  if (neverSleep == (sdl::api.IsScreenSaverEnabled() == SDL_FALSE)) return;
  if (neverSleep) sdl::api.DisableScreenSaver();
  else sdl::api.EnableScreenSaver();
}

void Display::Swap() { sdl::api.GL_SwapWindow(window_); }

void Display::PaceFrame(int targetFrameRate) {
  uint64_t freq = sdl::api.GetPerformanceFrequency();
  uint64_t now = sdl::api.GetPerformanceCounter();
  if (targetFrameRate > 0 && lastFrameCounter_ != 0) {
    uint64_t period = freq / uint64_t(targetFrameRate);
    uint64_t due = lastFrameCounter_ + period;
    if (now < due) {
      uint64_t ms = (due - now) * 1000 / freq;
      if (ms > 1) sdl::api.Delay(Uint32(ms - 1));
      while (sdl::api.GetPerformanceCounter() < due) {
      }
      now = sdl::api.GetPerformanceCounter();
    }
  }
  lastFrameCounter_ = now;
}

PixelSize Display::DrawableSize() const {
  PixelSize s;
  sdl::api.GL_GetDrawableSize(window_, &s.width, &s.height);
  return s;
}

PixelSize Display::WindowSize() const {
  PixelSize s;
  sdl::api.GetWindowSize(window_, &s.width, &s.height);
  return s;
}

bool Display::CapturePng(const std::string& path) const {
  PixelSize s = DrawableSize();
  std::string ignored;
  return WriteFramebufferPng(path, s.width, s.height, ignored);
}

void Display::SetFullscreen(bool fullscreen) {
  sdl::api.SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  UpdateSizes();
}

bool Display::Fullscreen() const { return (sdl::api.GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Display::SetVsync(bool vsync) {
  vsync_ = vsync;
  refreshPeriod_ = 0;
  // Adaptive vsync first, then plain; drivers without either just run free.
  if (vsync && sdl::api.GL_SetSwapInterval(-1) == 0) return;
  sdl::api.GL_SetSwapInterval(vsync ? 1 : 0);
}

void Display::MatchFrameRate(int targetFrameRate) {
  refreshPeriod_ = 0;
  SDL_DisplayMode mode{};
  if (!vsync_ || sdl::api.GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return;
  const int every = targetFrameRate > 0 ? std::max(1, int(std::lround(double(mode.refresh_rate) / targetFrameRate))) : 1;
  // Adaptive first (a late frame tears rather than waiting a whole refresh more), then plain.
  if (sdl::api.GL_SetSwapInterval(-every) != 0 && sdl::api.GL_SetSwapInterval(every) != 0) return;
  refreshPeriod_ = 1.0 / mode.refresh_rate;
}

}  // namespace brontor
