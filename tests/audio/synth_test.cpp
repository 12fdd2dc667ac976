/*
 * Checks single notes and layered effects straight from the synthesiser, without a song or a
 * device. Flat supplies a plain voice, a test changes the one property it is about, and Note
 * renders it into a buffer for measuring. Windows are placed where the changed property has a
 * known value, and tolerances allow for a pitch that moves within the window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/synth.h"
#include "tests/audio/signal.h"

namespace brontor {
namespace {

constexpr int kRate = 44100;

// The buffer is sized by NoteSampleCount, which adds the release to the gate, so the note's tail
// fits in it.
std::vector<float> Note(const Voice& v, float frequency, float gate) {
  std::vector<float> out(NoteSampleCount(v, gate, kRate), 0.0f);
  RenderNote(v, frequency, gate, kRate, out);
  return out;
}

// Full sustain and ramps of 2 ms keep the level constant over nearly the whole note, so a
// measurement shows the waveform and not the envelope.
Voice Flat(Waveform wave) {
  Voice v;
  v.wave = wave;
  v.envelope = Envelope{0.002f, 0, 1, 0.002f};
  return v;
}

struct LevelCase {
  float t, gate, level;
};

TEST(EnvelopeTest, RisesDecaysHoldsAndReleases) {
  // Attack 0.1 s, decay 0.1 s to a level of 0.5, release 0.2 s. With a gate of 1, time 0.15 is
  // halfway down the decay, giving 0.75, and time 1.1 is halfway through the release from 0.5,
  // giving 0.25.
  const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
  const LevelCase cases[] = {
      {-0.1f, 1, 0},     {0.05f, 1, 0.5f}, {0.1f, 1, 1},  {0.15f, 1, 0.75f}, {0.5f, 1, 0.5f},
      {1.1f, 1, 0.25f},  {1.2f, 1, 0},     {2, 1, 0},
      // Let go during the attack: the release starts from where the attack had got to.
      {0.15f, 0.05f, 0.25f},
  };
  for (const LevelCase& c : cases) EXPECT_NEAR(e.Level(c.t, c.gate), c.level, 1e-4f) << "t " << c.t << " gate " << c.gate;
  // The gate of 1 s plus the release of 0.2 s.
  EXPECT_EQ(NoteSampleCount(Voice{.envelope = e}, 1, kRate), static_cast<size_t>(1.2 * kRate));
}

TEST(SynthTest, WaveformsSoundAtTheirFrequency) {
  for (Waveform w : {Waveform::Square, Waveform::Triangle, Waveform::Saw, Waveform::Sine}) {
    const std::vector<float> note = Note(Flat(w), 330, 0.3f);
    EXPECT_NEAR(test::DominantFrequency(note, kRate), 330, 2) << static_cast<int>(w);
  }
}

TEST(SynthTest, SquareDutyIsTheShareOfTimeHigh) {
  Voice v = Flat(Waveform::Square);
  v.duty = 0.25f;
  // At 44100 Hz a cycle of 441 Hz is exactly 100 samples, so a duty of 0.25 puts about 25 of them
  // above zero.
  const std::vector<float> note = Note(v, 441, 0.2f);
  int high = 0;
  for (float s : note) high += s > 0;
  EXPECT_NEAR(static_cast<float>(high) / static_cast<float>(note.size()), 0.25f, 0.02f);
}

TEST(SynthTest, SlideAndJumpMoveThePitch) {
  Voice slide = Flat(Waveform::Sine);
  slide.slide = 12;  // one octave per second
  const std::vector<float> up = Note(slide, 220, 1);
  // Halfway through the second the slide has risen six semitones, a factor of the square root of
  // two, to about 311 Hz. The next window is centred on 0.95 s, where the pitch is about 425 Hz.
  EXPECT_NEAR(test::DominantFrequency(test::Window(up, kRate, 0.45f, 0.55f), kRate), 220 * std::sqrt(2.0f), 6);
  EXPECT_NEAR(test::DominantFrequency(test::Window(up, kRate, 0.9f, 1.0f), kRate), 220 * std::exp2(0.95f), 8);

  Voice coin = Flat(Waveform::Square);
  coin.jump = 7;
  coin.jumpAt = 0.1f;
  const std::vector<float> ding = Note(coin, 440, 0.3f);
  // The first window closes before the jump at 0.1 s and the second opens after it. Seven
  // semitones above 440 Hz is about 659 Hz.
  EXPECT_NEAR(test::DominantFrequency(test::Window(ding, kRate, 0.0f, 0.09f), kRate), 440, 6);
  EXPECT_NEAR(test::DominantFrequency(test::Window(ding, kRate, 0.12f, 0.3f), kRate), 440 * std::exp2(7 / 12.0f), 6);
}

TEST(SynthTest, VibratoWobblesAroundTheNote) {
  Voice v = Flat(Waveform::Sine);
  v.vibratoDepth = 1;
  // One wobble lasts 0.2 s, so the pitch peaks at 0.05 s and is lowest at 0.15 s, the centres of
  // the two windows. A semitone from 440 Hz is about 466 or 415 Hz; the limits of 450 and 430
  // leave room for the movement inside a window.
  v.vibratoRate = 5;
  const std::vector<float> note = Note(v, 440, 1);
  // A quarter cycle in the pitch is a semitone up, three quarters a semitone down.
  EXPECT_GT(test::DominantFrequency(test::Window(note, kRate, 0.03f, 0.07f), kRate), 450);
  EXPECT_LT(test::DominantFrequency(test::Window(note, kRate, 0.13f, 0.17f), kRate), 430);
}

// Sample-to-sample change: the high-frequency part of a sound.
float Roughness(const std::vector<float>& x) {
  double sum = 0;
  for (size_t i = 1; i < x.size(); ++i) sum += std::fabs(x[i] - x[i - 1]);
  return static_cast<float>(sum / static_cast<double>(x.size()));
}

TEST(SynthTest, LowPassTakesTheEdgeOffAndNoiseIsRepeatable) {
  Voice open = Flat(Waveform::Noise);
  Voice muffled = open;
  muffled.lowPass = 400;
  // The two notes differ only in the filter, so their roughness can be compared as a ratio.
  const std::vector<float> a = Note(open, 8000, 0.2f), b = Note(muffled, 8000, 0.2f);
  EXPECT_LT(Roughness(b), 0.3f * Roughness(a));
  // Compares sample by sample, so noise that carried its state from one note to the next would
  // fail here.
  EXPECT_EQ(a, Note(open, 8000, 0.2f)) << "a sound is the same every time it is made";
}

TEST(SynthTest, EffectsMixLayersAtTheirStartAndNormalise) {
  const SfxLayer layers[] = {
      {Flat(Waveform::Square), 440, 0.1f, 0},
      {Flat(Waveform::Square), 660, 0.1f, 0.3f},
  };
  AudioClipPtr clip = RenderSfx("two", layers, 0.6f, kRate);
  // The second layer starts at 0.3 s, is held for 0.1 s and releases for 0.002 s, which sets the
  // clip's length.
  EXPECT_NEAR(clip->Length(), 0.402f, 0.001f);
  EXPECT_NEAR(test::Peak(clip->Samples()), 0.6f, 1e-5f);
  // The first layer has ended by 0.102 s and the second has not begun, so the mix must be silent
  // in between.
  EXPECT_LT(test::Rms(test::Window(clip->Samples(), kRate, 0.15f, 0.25f)), 1e-6f);
  EXPECT_NEAR(test::DominantFrequency(test::Window(clip->Samples(), kRate, 0.3f, 0.4f), kRate), 660, 6);
}

}  // namespace
}  // namespace brontor
