#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"

namespace brontor::test {

// Plays through the real OpenAL path into OpenAL Soft's wave writer, which records what the
// sound card would have played, in real time, from the moment the device opens. Each test
// process writes its own file, so tests may run in parallel.
class WaveCapture {
 public:
  WaveCapture();
  ~WaveCapture();

  bool Opened() const { return audio_ != nullptr; }
  Engine& GetEngine() { return engine_; }
  AudioSystem& Audio() { return *audio_; }
  // Runs frames of about 10 ms until `seconds` of real time have passed since the device opened.
  void RunUntil(double seconds);
  // Closes the device and returns what it played (mono) and its rate.
  std::vector<float> Finish(int& sampleRate);

 private:
  Engine engine_;
  std::unique_ptr<AudioSystem> audio_;
  double startedAt_ = 0;
  double lastFrame_ = 0;
};

// A steady sine tone, for measuring pitch.
AudioClipPtr Tone(float frequency, float seconds);

}  // namespace brontor::test
