#pragma once

#include <memory>
#include <string>

#include "platform/sdl/display.h"

namespace brontor::render_sample {

// A hidden window on the offscreen video driver (EGL, no X server) with its renderer, for render
// tests and benchmarks. Open fails with a message when no GL context or renderer can be had.
struct OffscreenWindow {
  std::unique_ptr<Display> display;
  std::unique_ptr<GlRenderer> renderer;
  bool Open(std::string& error);
};

}  // namespace brontor::render_sample
