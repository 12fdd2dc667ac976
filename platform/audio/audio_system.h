#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/lifetime.h"

namespace brontor {

// Hands the scene's audio sources to the device: starts voices (at once or after their
// delay), keeps volume, pitch and loop in step, notices clips that ended, and pauses all
// output while the listener is paused or the application has lost the player's attention.
//
// Set-up (the app): audio.Attach(engine) registers it as an engine system and as the
// AudioSystem service that AudioSource looks up.
class AudioSystem final : public EngineSystem, public Lifetime {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void Attach(Engine& engine);
  void Detach(Engine& engine);

  AudioDevice& Device() { return *device_; }
  // True while nothing is heard: the listener is paused or the application is.
  bool OutputPaused() const { return outputPaused_; }
  // Sources that are playing or waiting for a delayed start.
  int ActiveSourceCount() const { return static_cast<int>(active_.size()); }

  // The mixer: a source is heard at its own volume times its bus's, 0 (silent) to 1. A change
  // reaches the voices playing at once.
  void SetBusVolume(AudioBus bus, float volume);
  float BusVolume(AudioBus bus) const { return busVolumes_[static_cast<size_t>(bus)]; }
  // The volume a playing source was last handed to the device at; 0 when it is not playing.
  float HeardVolume(const AudioSource& source) const;

  void EndFrame(Engine& engine) override;

  // Called by AudioSource.
  void Play(AudioSource& source, float delaySeconds);
  void Stop(AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;
  float Offset(const AudioSource& source) const;
  // Brings the output in line with the listener flag and the application state, at once.
  void SyncPause();

 private:
  void StartVoice(AudioSource& source);
  void EndVoice(AudioSource& source);
  void Unlist(AudioSource& source);
  // One active source at the end of a frame; false once it is no longer active.
  bool Tick(AudioSource& source, float realSeconds);
  VoiceParams ParamsOf(const AudioSource& source) const;

  std::unique_ptr<AudioDevice> device_;
  Engine* engine_ = nullptr;
  std::vector<AudioSource*> active_;
  bool outputPaused_ = false;
  std::array<float, 2> busVolumes_{1, 1};
};

}  // namespace brontor
