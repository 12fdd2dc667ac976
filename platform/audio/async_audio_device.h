#pragma once

#include <functional>
#include <future>
#include <memory>

#include "platform/audio/audio_device.h"

namespace brontor {

// A device opened on a thread of its own: opening a sound card can take a while (a sound
// server to reach, the system's sound libraries to load), and the game has its scene to build
// meanwhile. The first call waits until the device is there; every call goes on to it.
class AsyncAudioDevice final : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;
  // The opener runs at once on another thread and must return a device (a null one at worst).
  explicit AsyncAudioDevice(Opener open);
  // Waits for an opening still under way, then closes what it opened.
  ~AsyncAudioDevice() override;

  std::string_view Name() const override { return Opened().Name(); }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool paused) override {
    return Opened().Start(clip, params, offsetSeconds, paused);
  }
  void SetParams(VoiceId voice, const VoiceParams& params) override { Opened().SetParams(voice, params); }
  void SetPaused(VoiceId voice, bool paused) override { Opened().SetPaused(voice, paused); }
  void Stop(VoiceId voice) override { Opened().Stop(voice); }
  bool IsPlaying(VoiceId voice) const override { return Opened().IsPlaying(voice); }
  float Offset(VoiceId voice) const override { return Opened().Offset(voice); }
  void Advance(float realSeconds) override { Opened().Advance(realSeconds); }

 private:
  AudioDevice& Opened() const;

  mutable std::future<std::unique_ptr<AudioDevice>> opening_;
  mutable std::unique_ptr<AudioDevice> device_;
};

}  // namespace brontor
