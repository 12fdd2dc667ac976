#pragma once

#include "app/command_line.h"

namespace brontor {

// Plays the game in a window (or offscreen with SDL_VIDEODRIVER=offscreen). With --drive the
// automation channel decides when frames advance. Returns the process exit status.
int RunWindowed(const Options& options);

}  // namespace brontor
