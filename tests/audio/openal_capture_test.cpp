/*
 * Plays tones in real time through the OpenAL device, then measures pitch, loudness and onset in
 * the recording. The capture tests create a source, alternate RunUntil with an action on it, call
 * Finish, and only then measure; times count in seconds from the opening of the device. Finish
 * closes the device, so questions to a live source such as IsPlaying come before it. The last test
 * records nothing and checks which device OpenAudioDevice chooses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/openal_audio_device.h"
#include "platform/core/log.h"
#include "tests/audio/signal.h"
#include "tests/audio/wave_capture.h"

namespace brontor {
namespace {

// Everything here plays through OpenAL Soft into its wave writer and measures the recording,
// so the timings carry the device's latency; the tolerances allow for a few frames of it.
class OpenAlCaptureTest : public ::testing::Test {
 protected:
  // The listener's pause flag is static and outlives a test, so it is cleared both here and in
  // TearDown. A skip raised in SetUp also keeps the test body from running.
  void SetUp() override {
    Log::SetQuiet(true);
    AudioListener::pause = false;
    if (!capture.Opened()) GTEST_SKIP() << "OpenAL Soft's wave writer could not be opened";
  }
  void TearDown() override { AudioListener::pause = false; }

  // The source belongs to the engine inside capture, so the reference must not outlive the
  // fixture.
  AudioSource& Source(AudioClipPtr clip) {
    auto* s = capture.GetEngine().CreateObject("speaker")->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    return *s;
  }
  // Reads the recording, which is empty until Finish has run; before that the result is 0 and
  // would pass for silence.
  float Loudness(float from, float to) { return test::Rms(test::Window(recorded, rate, from, to)); }
  float Pitch(float from, float to) { return test::DominantFrequency(test::Window(recorded, rate, from, to), rate); }
  // More than one second must have been recorded, so a test has to run past 1.0 s before it calls
  // this. A failed ASSERT leaves only this helper, not the test that called it.
  void Finish() {
    recorded = capture.Finish(rate);
    ASSERT_GT(recorded.size(), static_cast<size_t>(rate)) << "the wave writer recorded nothing";
  }

  test::WaveCapture capture;
  std::vector<float> recorded;
  int rate = 0;
};

// Tone peaks at 0.5, which for a sine is an RMS of about 0.35 before the device applies its gain.
// The two limits lie a factor of 25 apart, so a sound cannot count as both heard and silent.
constexpr float kHeard = 0.05f;
constexpr float kSilent = 0.002f;

TEST_F(OpenAlCaptureTest, ToneHasItsPitchAndHalfPitchHalvesIt) {
  AudioSource& s = Source(test::Tone(440, 3));
  capture.RunUntil(0.1);
  s.Play();
  capture.RunUntil(0.6);
  // Changed while the tone plays. The second window opens at 0.75 s, 0.15 s after the change, so
  // that latency does not mix the old pitch into it.
  s.pitch = 0.5f;
  capture.RunUntil(1.2);
  Finish();
  EXPECT_NEAR(Pitch(0.2f, 0.55f), 440, 4);
  EXPECT_NEAR(Pitch(0.75f, 1.15f), 220, 3);
}

TEST_F(OpenAlCaptureTest, DelayedPlayStartsLateInRealTimeEvenWhenTheSceneIsFrozen) {
  AudioSource& s = Source(test::Tone(660, 0.5f));
  // With game time stopped, a delay counted in game time would never run out. Play is asked for at
  // 0.1 s with a delay of 0.4 s, so the onset is due at 0.5 s plus latency.
  capture.GetEngine().time.timeScale = 0;
  capture.RunUntil(0.1);
  s.PlayDelayed(0.4f);
  capture.RunUntil(1.1);
  Finish();
  const float onset = test::OnsetSeconds(recorded, rate);
  EXPECT_GT(onset, 0.45f);
  EXPECT_LT(onset, 0.62f);
  EXPECT_NEAR(Pitch(onset + 0.1f, onset + 0.4f), 660, 5);
}

TEST_F(OpenAlCaptureTest, StopSilencesAtOnce) {
  AudioSource& s = Source(test::Tone(500, 3));
  capture.RunUntil(0.1);
  s.Play();
  capture.RunUntil(0.5);
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
  // Past the end of the silent window, so the device's start-up latency cannot cut it short.
  capture.RunUntil(1.15);
  Finish();
  EXPECT_GT(Loudness(0.2f, 0.45f), kHeard);
  EXPECT_LT(Loudness(0.6f, 1.0f), kSilent);
}

enum class PauseBy { Listener, Application };

// Runs one test body for both ways of pausing, which must sound the same in the recording.
class OpenAlPauseTest : public OpenAlCaptureTest, public ::testing::WithParamInterface<PauseBy> {
 protected:
  void SetPause(bool paused) {
    if (GetParam() == PauseBy::Listener)
      AudioListener::pause = paused;
    else
      capture.GetEngine().ReportApplicationPause(paused);
  }
};

TEST_P(OpenAlPauseTest, PauseSilencesAndResumeCarriesOn) {
  AudioSource& s = Source(test::Tone(550, 3));
  capture.RunUntil(0.1);
  s.Play();
  capture.RunUntil(0.4);
  SetPause(true);
  capture.RunUntil(0.8);
  EXPECT_TRUE(s.IsPlaying()) << "a paused source still counts as playing";
  SetPause(false);
  capture.RunUntil(1.2);
  Finish();
  EXPECT_GT(Loudness(0.15f, 0.35f), kHeard);
  // The window starts 0.1 s after the pause and ends 0.05 s before the resume, which keeps both
  // edges out of it.
  EXPECT_LT(Loudness(0.5f, 0.75f), kSilent);
  EXPECT_GT(Loudness(0.9f, 1.15f), kHeard);
  EXPECT_NEAR(Pitch(0.9f, 1.15f), 550, 5);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OpenAlPauseTest, ::testing::Values(PauseBy::Listener, PauseBy::Application),
                         [](const auto& p) { return p.param == PauseBy::Listener ? "Listener" : "Application"; });

TEST(OpenAudioDeviceTest, NoSoundCardMeansTheNullDeviceAndOneLogLine) {
  std::vector<std::string> lines;
  // The sink holds a reference to the local list, so it has to be taken out again before the test
  // returns.
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  auto missing = OpenAudioDevice({.headless = false, .deviceName = "brontor-no-such-device"});
  EXPECT_EQ(missing->Name(), "null");
  EXPECT_EQ(lines.size(), 1u);
  lines.clear();
  auto headless = OpenAudioDevice({.headless = true, .deviceName = ""});
  EXPECT_EQ(headless->Name(), "null");
  EXPECT_TRUE(lines.empty()) << "headless runs are expected to be silent, not a failure";
  Log::SetSink({});
}

}  // namespace
}  // namespace brontor
