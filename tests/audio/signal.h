#pragma once

#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace brontor::test {

// Mono samples of a clip (channels averaged).
std::vector<float> Mono(const AudioClip& clip);
// The strongest frequency between lo and hi Hz, to within about 1 Hz.
float DominantFrequency(std::span<const float> samples, int sampleRate, float lo = 50, float hi = 4000);
float Rms(std::span<const float> samples);
float Peak(std::span<const float> samples);
// Seconds from the start to the first 10 ms window louder than rms; -1 when none is.
float OnsetSeconds(std::span<const float> samples, int sampleRate, float rms = 0.02f);
// The samples between two times in seconds (clamped to the buffer).
std::span<const float> Window(const std::vector<float>& samples, int sampleRate, float from, float to);

}  // namespace brontor::test
