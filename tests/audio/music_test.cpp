#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/audio/audio_fade_out.h"
#include "game/audio/music_manager.h"
#include "game/scene/sounds/game_sounds.h"
#include "game/scene/sounds/music_tracks.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/audio/sequencer.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "tests/audio/signal.h"

namespace brontor {
namespace {

TEST(MusicManagerTest, ALevelBeyondAShortTrackListPlaysNothing) {
  EXPECT_EQ(MusicManager::TrackForLevel(30, 4), 2);
  EXPECT_EQ(MusicManager::TrackForLevel(30, 2), -1);
  EXPECT_EQ(MusicManager::TrackForLevel(1, 0), -1);
  EXPECT_EQ(MusicManager::TrackForLevel(60, 0), -1);
  EXPECT_EQ(MusicManager::TrackForLevel(60, 1), 0);
}

// Fades run as a sequence of some component, one step a frame, in game time.
class FadeTest : public ::testing::Test {
 protected:
  FadeTest() {
    Log::SetQuiet(true);
    AudioListener::pause = AudioListener::soundOff = false;
    audio = std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>());
    audio->Attach(engine);
    Object* o = engine.CreateObject("Music");
    source = o->AddComponent<AudioSource>();
    source->clip = MakeClip("tone", 1000, std::vector<float>(5000, 0.1f));
    source->loop = true;
    engine.RunFrame(0.1f);
    source->Play();
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine.RunFrame(dt);
  }

  Engine engine;
  std::unique_ptr<AudioSystem> audio;
  AudioSource* source = nullptr;
};

TEST_F(FadeTest, AFadeStopsTheSourceAfterItsTimeAndGivesBackTheVolume) {
  source->volume = 0.8f;
  source->StartCoroutine(AudioFadeOut::FadeOut(*source, 1.0f));
  Frames(5);
  EXPECT_NEAR(source->volume, 0.4f, 0.09f);
  EXPECT_TRUE(source->IsPlaying());
  Frames(7);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST_F(FadeTest, AFadeHoldsWhileTheGameIsFrozen) {
  engine.time.timeScale = 0;
  Frames(1);
  source->StartCoroutine(AudioFadeOut::FadeOut(*source, 1.0f));
  Frames(20);
  EXPECT_FLOAT_EQ(source->volume, 1.0f);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(FadeTest, AFadeOfASilentSourceStopsItAtOnceAndLeavesItSilent) {
  source->volume = 0;
  source->StartCoroutine(AudioFadeOut::FadeOut(*source, 2.0f));
  Frames(1);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->volume, 0);
}

TEST_F(FadeTest, TheChangingFadePlaysTheNewClipAtTheOldVolume) {
  auto next = MakeClip("next", 1000, std::vector<float>(3000, 0.2f));
  source->volume = 0.5f;
  source->StartCoroutine(AudioFadeOut::FadeOutChangeClip(*source, 0.5f, next));
  Frames(8);
  EXPECT_EQ(source->clip, next);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
}

// A loop sounds seamless when the clip played twice in a row sounds like the song rendered
// twice as long: no gap and no click where the end meets the start.
TEST(MusicLoopTest, EveryTrackPlayedTwiceSoundsLikeTheSongRenderedTwiceAsLong) {
  // A rate at which every track's steps are whole samples, so both renderings place each note
  // on the same sample.
  constexpr int kRate = 19040;
  for (int i = 0; i < kMusicTrackCount; ++i) {
    Song once = MusicTrack(i);
    SCOPED_TRACE(once.name);
    Song twice = once;
    for (SongChannel& c : twice.channels) c.pattern += " " + c.pattern;
    AudioClipPtr a = RenderSong(once, kRate), b = RenderSong(twice, kRate);
    const size_t n = a->Samples().size();
    ASSERT_NEAR(static_cast<double>(b->Samples().size()), 2.0 * n, 2);
    // Half a second either side of the seam.
    const size_t w = kRate / 2;
    std::vector<float> looped(a->Samples().end() - w, a->Samples().end());
    looped.insert(looped.end(), a->Samples().begin(), a->Samples().begin() + w);
    std::vector<float> straight(b->Samples().begin() + (n - w), b->Samples().begin() + (n + w));
    std::vector<float> diff(looped.size());
    for (size_t k = 0; k < diff.size(); ++k) diff[k] = looped[k] - straight[k];
    EXPECT_LT(test::Rms(diff), 0.01f * test::Rms(straight));
  }
}

}  // namespace
}  // namespace brontor
