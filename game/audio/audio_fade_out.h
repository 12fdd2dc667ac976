#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/routine.h"

namespace brontor {

class AudioSource;

// Fades for the music. Each returns a timed sequence for the caller to start; the fade is
// linear in game time (it holds while the game is frozen) and leaves the source stopped at the
// volume it started from.
class AudioFadeOut {
 public:
  static Routine FadeOut(AudioSource& audioSource, float FadeTime);
  // The same fade, then playClip from the start on the same source.
  static Routine FadeOutChangeClip(AudioSource& audioSource, float FadeTime, AudioClipPtr playClip);
};

}  // namespace brontor
