#pragma once

#include "platform/audio/audio_clip.h"

namespace brontor {

// Short tunes played once, written for the sequencer with the music's instruments.
AudioClipPtr MakeLevelCompleteFanfare();
AudioClipPtr MakeLevelUpSound();
AudioClipPtr MakeGiftBoxSound();
AudioClipPtr MakeUnlockSound();

}  // namespace brontor
