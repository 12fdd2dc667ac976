#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_device.h"

namespace brontor {

// The sound card through OpenAL Soft, which mixes on its own thread. Each voice is an OpenAL
// source playing the clip's buffer; buffers are made once per clip and kept while it lives.
// Sources are relative to the listener, so every sound is heard centred and unattenuated.
class OpenAlAudioDevice final : public AudioDevice {
 public:
  // Opens the named device (empty: the system default). Null when it cannot be opened.
  static std::unique_ptr<OpenAlAudioDevice> Open(const std::string& deviceName);
  ~OpenAlAudioDevice() override;

  std::string_view Name() const override { return name_; }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool paused) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  float Offset(VoiceId voice) const override;

 private:
  struct Slot {
    unsigned source = 0;
    unsigned generation = 0;
    AudioClipPtr clip;
    bool inUse = false;
    bool paused = false;
    bool started = false;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    unsigned id = 0;
  };

  OpenAlAudioDevice() = default;
  Slot* Find(VoiceId voice);
  const Slot* Find(VoiceId voice) const;
  Slot* FreeSlot();
  unsigned BufferFor(const AudioClipPtr& clip);
  void DropExpiredBuffers();

  void* device_ = nullptr;
  void* context_ = nullptr;
  std::string name_;
  bool floatSamples_ = false;
  std::vector<Slot> slots_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  int startsSinceSweep_ = 0;
};

struct AudioDeviceOptions {
  // Headless runs never touch a sound card.
  bool headless = false;
  // Empty: the system's default output.
  std::string deviceName;
};

// The device the app plays through: the sound card when one opens, otherwise the null device
// (and one log line says so, so the game runs on without sound).
std::unique_ptr<AudioDevice> OpenAudioDevice(const AudioDeviceOptions& options);

}  // namespace brontor
