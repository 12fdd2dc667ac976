/*
 * Synthesizes notes sample by sample from a Voice: an oscillator, an optional low-pass filter and
 * an envelope. RenderNote refreshes pitch, duty and filter through ControlAt once per block and
 * adds its result to the caller's buffer, so layers can be summed before Normalize sets the final
 * level. NoteSampleCount fixes a note's length including its release. RenderSfx works out the
 * total length at once and leaves the rendering to a closure stored in the clip.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace brontor {
namespace {
// Pitch, duty and filter move every this many samples: smooth to the ear, cheap to compute.
constexpr int kControlBlock = 32;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float SemitoneRatio(float semitones) { return std::exp2(semitones / 12.0f); }

struct NoiseSource {
  uint32_t state;
  float value = 0;
  // Xorshift: a state of 0 would stay 0, so the seed must be something else. The top 24 bits map
  // to -1 up to just below 1.
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    value = static_cast<float>(state >> 8) * (2.0f / 16777216.0f) - 1.0f;
    return value;
  }
};

// Everything that changes only at control rate.
struct Control {
  float increment = 0;
  float duty = 0.5f;
  float filter = 1;
};

Control ControlAt(const Voice& v, float frequency, float t, int sampleRate) {
  // Pitch offsets are in semitones and add up: a slide of -12 per second gives -6 after 0.5 s, a
  // frequency ratio of about 0.71.
  float semis = v.slide * t + 0.5f * v.slideAccel * t * t;
  if (v.jump != 0 && t >= v.jumpAt) semis += v.jump;
  if (v.vibratoDepth > 0 && t >= v.vibratoDelay)
    semis += v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * (t - v.vibratoDelay));
  const float f = std::clamp(frequency * SemitoneRatio(semis), 1.0f, 0.45f * static_cast<float>(sampleRate) * 4.0f);
  Control c;
  c.increment = f / static_cast<float>(sampleRate);
  c.duty = std::clamp(v.duty + v.dutySweep * t, 0.05f, 0.95f);
  if (v.lowPass > 0) {
    const float cutoff = std::clamp(v.lowPass * std::exp2(v.lowPassSweep * t), 20.0f, 0.49f * static_cast<float>(sampleRate));
    // One-pole low-pass coefficient, the share of the gap to the input closed per sample: a 1000
    // Hz cutoff at 22050 Hz gives about 0.25.
    c.filter = 1.0f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
  }
  return c;
}

float Oscillate(Waveform wave, float phase, float duty, NoiseSource& noise) {
  switch (wave) {
    case Waveform::Square: return phase < duty ? 1.0f : -1.0f;
    case Waveform::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Waveform::Saw: return 2.0f * phase - 1.0f;
    case Waveform::Sine: return std::sin(kTwoPi * phase);
    case Waveform::Noise: return noise.value;
  }
  return 0;
}
}  // namespace

float Envelope::Level(float t, float gate) const {
  // A zero attack or decay does not reach its division, as the comparison before it fails.
  auto held = [this](float u) {
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) return 1.0f - (1.0f - sustain) * (u / decay);
    return sustain;
  };
  if (t < 0) return 0;
  if (t < gate) return held(t);
  if (release <= 0) return 0;
  const float r = (t - gate) / release;
  // Release fades from the level reached at the gate, so a note let go in mid-attack does not
  // jump. With attack 0.1, gate 0.05 and release 0.2, t = 0.15 gives 0.5 * 0.5 = 0.25.
  return r >= 1 ? 0.0f : held(gate) * (1.0f - r);
}

size_t NoteSampleCount(const Voice& voice, float gateSeconds, int sampleRate) {
  const float seconds = std::max(0.0f, gateSeconds) + std::max(0.0f, voice.envelope.release);
  // The small allowance keeps float rounding from adding a sample to an exact length.
  return static_cast<size_t>(std::ceil(seconds * static_cast<float>(sampleRate) - 0.01f));
}

void RenderNote(const Voice& voice, float frequency, float gateSeconds, int sampleRate, std::span<float> out) {
  const size_t count = std::min(out.size(), NoteSampleCount(voice, gateSeconds, sampleRate));
  const float dt = 1.0f / static_cast<float>(sampleRate);
  NoiseSource noise{voice.seed ? voice.seed : 1u};
  // Draws the first value now; the initial 0 would be silent until the phase wraps.
  noise.Next();
  float phase = 0;
  float filtered = 0;
  Control c;
  for (size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * dt;
    if (i % kControlBlock == 0) c = ControlAt(voice, frequency, t, sampleRate);
    float s = Oscillate(voice.wave, phase, c.duty, noise);
    phase += c.increment;
    if (phase >= 1.0f) {
      // The increment can reach 1.8, so all whole cycles are dropped. Noise draws one new value
      // per wrap, which lets its frequency set how coarse it sounds.
      phase -= std::floor(phase);
      if (voice.wave == Waveform::Noise) noise.Next();
    }
    if (voice.lowPass > 0) {
      filtered += c.filter * (s - filtered);
      s = filtered;
    }
    out[i] += s * voice.envelope.Level(t, gateSeconds) * voice.volume;
  }
}

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Near-silent input is left as it is, which also avoids dividing by 0.
  if (loudest <= 1e-6f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

AudioClipPtr RenderSfx(std::string name, std::span<const SfxLayer> layers, float peak, int sampleRate) {
  size_t total = 0;
  for (const SfxLayer& l : layers) {
    const size_t start = static_cast<size_t>(std::lround(l.start * static_cast<float>(sampleRate)));
    total = std::max(total, start + NoteSampleCount(l.voice, l.duration, sampleRate));
  }
  // Rendered when first played, as songs are: a game without a sound device never pays for it.
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->sampleRate = sampleRate;
  // The span does not own its layers, so the closure copies them for its later run.
  clip->RenderLater(static_cast<int>(total), [layers = std::vector<SfxLayer>(layers.begin(), layers.end()), total, peak,
                                              sampleRate](std::vector<float>& samples) {
    samples.assign(total, 0.0f);
    for (const SfxLayer& l : layers) {
      // Rounded the same way as for total, so start cannot lie past the end of samples.
      const size_t start = static_cast<size_t>(std::lround(l.start * static_cast<float>(sampleRate)));
      RenderNote(l.voice, l.frequency, l.duration, sampleRate, std::span<float>(samples).subspan(start));
    }
    Normalize(samples, peak);
  });
  return clip;
}

}  // namespace brontor
