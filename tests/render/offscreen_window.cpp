/*
 * Opens a hidden window without vsync on SDL's offscreen driver, unless the environment names
 * another; display stays set if the renderer fails.
 */
#include "tests/render/offscreen_window.h"

#include <cstdlib>

namespace brontor::render_sample {

bool OffscreenWindow::Open(std::string& error) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  DisplayOptions o;
  o.hidden = true;
  o.vsync = false;
  display = Display::Create(o, error);
  if (!display) {
    error = "no offscreen GL context: " + error;
    return false;
  }
  renderer = display->CreateRenderer(error);
  return renderer != nullptr;
}

}  // namespace brontor::render_sample
