#pragma once

#include <unordered_map>

#include "platform/audio/audio_device.h"

namespace brontor {

// A device without a sound card: voices run on the frame clock and are never heard, so the game
// behaves the same headless (clips end on time, IsPlaying and time read as they would).
class NullAudioDevice final : public AudioDevice {
 public:
  std::string_view Name() const override { return "null"; }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool paused) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  float Offset(VoiceId voice) const override;
  void Advance(float realSeconds) override;

  int VoiceCount() const { return static_cast<int>(voices_.size()); }
  int StartCount() const { return starts_; }

 private:
  struct Voice {
    AudioClipPtr clip;
    VoiceParams params;
    double offset = 0;
    bool paused = false;
    bool ended = false;
  };
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  int starts_ = 0;
};

}  // namespace brontor
