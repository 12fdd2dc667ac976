#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace brontor {

// A voice is one clip being played by the device. Id 0 means "no voice".
using VoiceId = uint32_t;

struct VoiceParams {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
};

// Where sound goes: a sound card (OpenAL) or nowhere (the null device). The AudioSystem is the
// only caller; it decides when voices start, pause and stop, and the device does the mixing.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual std::string_view Name() const = 0;
  // Starts the clip offsetSeconds in. A voice started paused is silent until SetPaused(false).
  // Returns 0 when the device has no voice to spare.
  virtual VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool paused) = 0;
  virtual void SetParams(VoiceId voice, const VoiceParams& params) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  // Ends the voice and frees it; the id is not valid afterwards.
  virtual void Stop(VoiceId voice) = 0;
  // True until a voice that does not loop has played its clip to the end (paused counts as playing).
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Seconds into the clip.
  virtual float Offset(VoiceId voice) const = 0;
  // Called once a frame with the real seconds that passed; devices without a clock of their
  // own (the null device) advance their voices here.
  virtual void Advance(float realSeconds) {}
};

}  // namespace brontor
