#pragma once

#include <string_view>

#include "platform/audio/null_audio_device.h"

namespace brontor {

// A null device behind another face: a test device derives from it and overrides only the calls
// it watches, every other call reaching the null device as it would.
class ForwardingDevice : public AudioDevice {
 public:
  std::string_view Name() const override { return inner_.Name(); }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offset, bool paused) override {
    return inner_.Start(clip, params, offset, paused);
  }
  void SetParams(VoiceId voice, const VoiceParams& params) override { inner_.SetParams(voice, params); }
  void SetPaused(VoiceId voice, bool paused) override { inner_.SetPaused(voice, paused); }
  void Stop(VoiceId voice) override { inner_.Stop(voice); }
  bool IsPlaying(VoiceId voice) const override { return inner_.IsPlaying(voice); }
  float Offset(VoiceId voice) const override { return inner_.Offset(voice); }
  void Advance(float seconds) override { inner_.Advance(seconds); }

 protected:
  NullAudioDevice inner_;
};

}  // namespace brontor
