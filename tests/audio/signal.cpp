/*
 * Turns sound samples into numbers that a test can bound: pitch, level and the moment a sound
 * begins. The functions keep no state and can be called in any order, typically Window first to
 * cut out a stretch and then a measurement on it. Window copies nothing, so its result is valid
 * only while the vector it was cut from lives unchanged.
 */
#include "tests/audio/signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brontor::test {

// Samples are interleaved, so a stereo frame of 0.2 and 0.4 becomes 0.3. A channel count below one
// is read as one, and an incomplete last frame is dropped by the division.
std::vector<float> Mono(const AudioClip& clip) {
  const int ch = std::max(1, clip.channels);
  std::vector<float> out(clip.Samples().size() / static_cast<size_t>(ch));
  for (size_t i = 0; i < out.size(); ++i) {
    float sum = 0;
    for (int c = 0; c < ch; ++c) sum += clip.Samples()[i * static_cast<size_t>(ch) + static_cast<size_t>(c)];
    out[i] = sum / static_cast<float>(ch);
  }
  return out;
}

namespace {
// Power at one frequency (Goertzel).
double PowerAt(std::span<const float> x, int rate, double f) {
  const double w = 2 * std::numbers::pi * f / rate;
  const double k = 2 * std::cos(w);
  // The recurrence needs only its last two values, so there is one multiplication a sample and no
  // sine or cosine inside the loop.
  double s1 = 0, s2 = 0;
  for (float v : x) {
    const double s = v + k * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// Starting below zero lets the first frequency win even in silence, where the power is 0, so
// silent or empty input gives lo. On a tie the lower frequency stays.
double BestIn(std::span<const float> x, int rate, double lo, double hi, double step) {
  double best = lo, bestPower = -1;
  for (double f = lo; f <= hi; f += step) {
    const double p = PowerAt(x, rate, f);
    if (p > bestPower) {
      bestPower = p;
      best = f;
    }
  }
  return best;
}
}  // namespace

float DominantFrequency(std::span<const float> samples, int sampleRate, float lo, float hi) {
  // A coarse pass in 5 Hz steps finds the neighbourhood, and a fine pass in 0.25 Hz steps refines
  // it: for 441 Hz the first settles on 440 and the second searches 434 to 446. The fine pass may
  // go up to 6 Hz past hi.
  const double coarse = BestIn(samples, sampleRate, lo, hi, 5);
  return static_cast<float>(BestIn(samples, sampleRate, std::max<double>(lo, coarse - 6), coarse + 6, 0.25));
}

float Rms(std::span<const float> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float Peak(std::span<const float> samples) {
  float p = 0;
  for (float s : samples) p = std::max(p, std::fabs(s));
  return p;
}

// Windows overlap by half, so at 48000 Hz they are 480 samples long and start every 240, or 5 ms.
// The rate must be at least 200 for that step to be above zero.
float OnsetSeconds(std::span<const float> samples, int sampleRate, float rms) {
  const size_t window = static_cast<size_t>(sampleRate / 100);
  for (size_t at = 0; at + window <= samples.size(); at += window / 2)
    if (Rms(samples.subspan(at, window)) > rms) return static_cast<float>(at) / static_cast<float>(sampleRate);
  return -1;
}

// Negative times count as 0 and times past the end as the end. A range whose end comes before its
// start gives an empty span.
std::span<const float> Window(const std::vector<float>& samples, int sampleRate, float from, float to) {
  auto at = [&](float t) { return std::clamp<size_t>(static_cast<size_t>(std::max(0.0f, t) * static_cast<float>(sampleRate)), 0, samples.size()); };
  const size_t a = at(from), b = std::max(a, at(to));
  return std::span<const float>(samples).subspan(a, b - a);
}

}  // namespace brontor::test
