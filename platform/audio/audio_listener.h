#pragma once

namespace brontor {

// The one listener of the game. Its pause flag is process-wide: it outlives scene reloads and
// is never saved, so every launch starts with sound on. While it is set nothing is heard;
// sources keep their place and carry on when it is cleared. Sources started while it is set
// wait silently until then.
struct AudioListener {
  static inline bool pause = false;
};

}  // namespace brontor
