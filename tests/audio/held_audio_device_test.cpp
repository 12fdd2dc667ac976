/*
 * Checks how HeldAudioDevice takes starts before its inner device exists, keeps them with their
 * latest settings, and hands them over once a callback says that sound may run. The fixture
 * supplies both the factory and that callback, so a test can see when the device opens and decide
 * when permission comes. The recording device shows what finally arrives, and the songs count how
 * often they are rendered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/held_audio_device.h"
#include "platform/audio/null_audio_device.h"

namespace brontor {
namespace {

// A null device that keeps what each start asked for.
class RecordingDevice final : public AudioDevice {
 public:
  struct Started {
    std::string clip;
    VoiceParams params;
    float offset;
    bool paused;
  };
  std::vector<Started> starts;

  std::string_view Name() const override { return "recording"; }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offset, bool paused) override {
    // Noted before the call is passed on, so the list keeps the order in which starts reached the
    // device.
    starts.push_back({clip->name, params, offset, paused});
    return inner_.Start(clip, params, offset, paused);
  }
  void SetParams(VoiceId voice, const VoiceParams& params) override { inner_.SetParams(voice, params); }
  void SetPaused(VoiceId voice, bool paused) override { inner_.SetPaused(voice, paused); }
  void Stop(VoiceId voice) override { inner_.Stop(voice); }
  bool IsPlaying(VoiceId voice) const override { return inner_.IsPlaying(voice); }
  float Offset(VoiceId voice) const override { return inner_.Offset(voice); }
  void Advance(float seconds) override { inner_.Advance(seconds); }
  int Voices() const { return inner_.VoiceCount(); }

 private:
  NullAudioDevice inner_;
};

// A ten-second clip rendered on first use, counting its renderings.
AudioClipPtr Song(const std::string& name, int& renders) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  clip->sampleRate = 100;
  // The callback keeps a reference to the counter, so the counter must outlive each clip that may
  // still render.
  clip->RenderLater(1000, [&renders](std::vector<float>& samples) {
    ++renders;
    samples.assign(1000, 0.0f);
  });
  return clip;
}

class HeldAudioDeviceTest : public ::testing::Test {
 protected:
  HeldAudioDeviceTest()
      : held([this] {
               auto inner = std::make_unique<RecordingDevice>();
               // Stays null until the factory runs, which is how the tests tell whether the device
               // has been opened.
               device = inner.get();
               return inner;
             },
             [this] {
               ++asked;
               return mayRun;
             }) {}
  RecordingDevice* device = nullptr;  // once opened
  HeldAudioDevice held;
  // This and the counters below are initialized after `held`, so the callback that reads them must
  // not run during its construction.
  bool mayRun = false;
  int asked = 0;
  int renders = 0;
};

TEST_F(HeldAudioDeviceTest, NeitherTheDeviceNorAHeldClipHoldsUpTheFirstFrame) {
  const VoiceId voice = held.Start(Song("menu", renders), {}, 2.0f, false);
  ASSERT_NE(voice, 0u);
  held.Advance(0.5f);
  EXPECT_EQ(device, nullptr) << "the first frame opens nothing";
  held.Advance(0.5f);
  ASSERT_NE(device, nullptr) << "the second frame opens the device";
  EXPECT_EQ(renders, 0);
  held.Advance(0.5f);
  EXPECT_EQ(renders, 1) << "a later frame renders the held clip ahead of its start";
  EXPECT_TRUE(device->starts.empty()) << "nothing sounds before the sound may run";
  EXPECT_TRUE(held.IsPlaying(voice));
  EXPECT_FLOAT_EQ(held.Offset(voice), 2.0f) << "a held voice does not move on";
}

TEST_F(HeldAudioDeviceTest, HeldVoicesStartInOrderAsLastSetOnceTheSoundRuns) {
  const VoiceId music = held.Start(Song("music", renders), {1, 1, true}, 1.0f, false);
  const VoiceId gone = held.Start(Song("gone", renders), {}, 0, false);
  const VoiceId engine = held.Start(Song("engine", renders), {}, 0, false);
  // Changes made while a voice is held have to replace what Start was given: the device should see
  // volume 0.25, not 1, and still see the loop flag.
  held.SetParams(music, {0.25f, 1, true});
  held.SetPaused(engine, true);
  // Stopped before anything was handed over, so this voice never reaches the device and two starts
  // arrive instead of three.
  held.Stop(gone);
  EXPECT_FALSE(held.IsPlaying(gone));
  held.Advance(0.5f);
  held.Advance(0.5f);
  mayRun = true;
  held.Advance(0.5f);
  ASSERT_EQ(device->starts.size(), 2u);
  EXPECT_EQ(device->starts[0].clip, "music");
  EXPECT_FLOAT_EQ(device->starts[0].params.volume, 0.25f);
  EXPECT_TRUE(device->starts[0].params.loop);
  EXPECT_FLOAT_EQ(device->starts[0].offset, 1.0f);
  EXPECT_EQ(device->starts[1].clip, "engine");
  EXPECT_TRUE(device->starts[1].paused);
  // The frame that releases the voice also advances it: the starting offset 1.0 plus 0.5 gives
  // 1.5.
  EXPECT_FLOAT_EQ(held.Offset(music), 1.5f) << "from that frame on the device's clock runs";
  held.Stop(music);
  held.Stop(engine);
  EXPECT_EQ(device->Voices(), 0);
}

TEST_F(HeldAudioDeviceTest, WhereTheSoundMayRunAtOnceItStillWaitsOutTheFirstFrame) {
  mayRun = true;
  const VoiceId music = held.Start(Song("music", renders), {}, 0, false);
  held.Advance(0.5f);
  EXPECT_EQ(device, nullptr);
  EXPECT_EQ(renders, 0);
  held.Advance(0.5f);
  // Permission was there from the beginning, yet the start is expected only after these further
  // frames; the test does not pin down which of the two delivers it.
  held.Advance(0.5f);
  ASSERT_EQ(device->starts.size(), 1u);
  EXPECT_TRUE(held.IsPlaying(music));
}

TEST_F(HeldAudioDeviceTest, OnceTheSoundHasRunEveryStartGoesStraightToTheDevice) {
  mayRun = true;
  held.Advance(0.5f);
  // Only one frame has passed, which does not open the device, so this Start has to open it and go
  // through without waiting for another frame.
  const VoiceId first = held.Start(Song("tap", renders), {}, 0, false);
  ASSERT_NE(device, nullptr) << "opened when first needed";
  EXPECT_EQ(device->starts.size(), 1u);
  mayRun = false;  // a hidden page suspends its sound: the device itself sees to that
  // Permission is withdrawn by now, but the earlier yes is final: this start is not held, and the
  // callback is not asked again.
  const VoiceId second = held.Start(Song("smash", renders), {}, 0, false);
  EXPECT_EQ(device->starts.size(), 2u);
  EXPECT_EQ(asked, 1) << "asked only until it first said yes";
  EXPECT_NE(first, second);
  held.Advance(0.5f);
  EXPECT_FLOAT_EQ(held.Offset(second), 0.5f);
}

}  // namespace
}  // namespace brontor
