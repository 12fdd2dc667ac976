/*
 * Simulates voices as map entries holding a clip, a position and two flags; Advance moves the
 * positions and marks clips that ran out. An ended voice stays in the map until Stop, and calls
 * with an unknown id do nothing or return a neutral value.
 */
#include "platform/audio/null_audio_device.h"

#include <cmath>

namespace brontor {

VoiceId NullAudioDevice::Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool paused) {
  if (!clip) return 0;
  VoiceId id = next_++;
  // Id 0 means no voice, so the counter skips it when it wraps.
  if (next_ == 0) next_ = 1;
  voices_[id] = Voice{clip, params, offsetSeconds, paused, false};
  ++starts_;
  return id;
}

void NullAudioDevice::SetParams(VoiceId voice, const VoiceParams& params) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioDevice::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && !it->second.ended;
}

float NullAudioDevice::Offset(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : static_cast<float>(it->second.offset);
}

void NullAudioDevice::Advance(float realSeconds) {
  for (auto& [id, v] : voices_) {
    if (v.paused || v.ended) continue;
    const double length = v.clip->Length();
    v.offset += realSeconds * v.params.pitch;
    if (v.offset < length) continue;
    // A long frame may cross the end several times: at length 2, offset 5 becomes 1. An empty clip
    // ends even when looping, as fmod by 0 gives NaN.
    if (v.params.loop && length > 0) {
      v.offset = std::fmod(v.offset, length);
    } else {
      v.offset = 0;
      v.ended = true;
    }
  }
}

}  // namespace brontor
