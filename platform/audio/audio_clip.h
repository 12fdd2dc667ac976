#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brontor {

// Sound data in memory: interleaved float PCM in [-1, 1]. Clips are shared, immutable once
// made, and outlive every source that plays them (sources hold them by AudioClipPtr).
struct AudioClip {
  std::string name;
  int channels = 1;
  int sampleRate = 44100;
  std::vector<float> samples;

  int FrameCount() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  // Seconds of sound at pitch 1.
  float Length() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(std::string name, int sampleRate, std::vector<float> samples, int channels = 1) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels = channels;
  clip->sampleRate = sampleRate;
  clip->samples = std::move(samples);
  return clip;
}

}  // namespace brontor
