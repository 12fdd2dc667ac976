#pragma once

namespace brontor {

// The one listener of the game. Two process-wide flags silence it, and sound is heard only
// while neither holds: `pause` (a paused run) and `soundOff` (the player's music button). Both
// outlive scene reloads and neither is saved, so every launch starts with sound on. While the
// listener is silent nothing is heard; sources keep their place and carry on when it is heard
// again. Sources started while it is silent wait silently until then.
struct AudioListener {
  static inline bool pause = false;
  static inline bool soundOff = false;

  static bool Silent() { return pause || soundOff; }
};

}  // namespace brontor
