#pragma once

#include <functional>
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
  // Readers go through Samples(): a clip may be rendered only when its sound is first asked for.
  std::vector<float> samples;

  // Renders the samples on first use rather than now: a game without a sound device never asks.
  // The clip's length is known at once.
  void RenderLater(int frames, std::function<void(std::vector<float>&)> render) {
    laterFrames_ = frames;
    render_ = std::move(render);
  }
  const std::vector<float>& Samples() const {
    if (render_) {
      auto render = std::move(render_);
      render_ = nullptr;
      // Clips are shared as const once made; rendering late still only fills them in.
      render(const_cast<std::vector<float>&>(samples));
    }
    return samples;
  }

  int FrameCount() const {
    if (render_) return laterFrames_;
    return channels > 0 ? static_cast<int>(samples.size()) / channels : 0;
  }
  // Seconds of sound at pitch 1.
  float Length() const { return sampleRate > 0 ? static_cast<float>(FrameCount()) / static_cast<float>(sampleRate) : 0; }


 private:
  mutable std::function<void(std::vector<float>&)> render_;
  int laterFrames_ = 0;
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
