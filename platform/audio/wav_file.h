#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace brontor {

// 16-bit PCM WAV, for listening to what the synthesizer makes. False when it cannot be written.
bool WriteWav(const std::string& path, const AudioClip& clip);
// Reads 16-bit or 32-bit float PCM (plain or extensible headers). Null when the file is not
// one of those.
AudioClipPtr ReadWav(const std::string& path);

}  // namespace brontor
