#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_device.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {
namespace {

// The system's rules on the null device, whose voices run on the frame clock: deterministic.
class AudioSystemTest : public ::testing::Test {
 protected:
  AudioSystemTest() {
    auto owned = std::make_unique<NullAudioDevice>();
    device = owned.get();
    audio = std::make_unique<AudioSystem>(std::move(owned));
    audio->Attach(engine);
  }
  void SetUp() override {
    Log::SetQuiet(true);
    AudioListener::pause = false;
    AudioListener::soundOff = false;
  }
  void TearDown() override {
    AudioListener::pause = false;
    AudioListener::soundOff = false;
  }

  // A one-second clip.
  static AudioClipPtr Second() { return MakeClip("second", 1000, std::vector<float>(1000, 0.0f)); }
  AudioSource& Source(Object* parent = nullptr) {
    auto* s = engine.CreateObject("speaker", parent)->AddComponent<AudioSource>();
    s->clip = Second();
    return *s;
  }
  void Run(float seconds, float frame = 0.05f) {
    for (float t = 0; t + 1e-4f < seconds; t += frame) engine.RunFrame(frame);
  }

  Engine engine;
  NullAudioDevice* device = nullptr;
  std::unique_ptr<AudioSystem> audio;
};

struct EndCase {
  float pitch;
  bool loop;
  float after;
  bool playing;
};

TEST_F(AudioSystemTest, ClipsEndAfterTheirLengthOverPitchUnlessLooping) {
  const EndCase cases[] = {
      {1, false, 0.9f, true}, {1, false, 1.1f, false}, {2, false, 0.6f, false},
      {0.5f, false, 1.9f, true}, {0.5f, false, 2.1f, false}, {1, true, 5, true},
  };
  for (const EndCase& c : cases) {
    AudioSource& s = Source();
    s.pitch = c.pitch;
    s.loop = c.loop;
    s.Play();
    Run(c.after);
    EXPECT_EQ(s.IsPlaying(), c.playing) << "pitch " << c.pitch << " loop " << c.loop << " after " << c.after;
    s.Stop();
  }
  EXPECT_EQ(device->VoiceCount(), 0);
}

TEST_F(AudioSystemTest, TimeFollowsPlaybackAndPlayRestartsFromTheTop) {
  AudioSource& s = Source();
  s.Play();
  Run(0.5f);
  EXPECT_NEAR(s.GetTime(), 0.5f, 0.01f);
  s.Play();
  EXPECT_NEAR(s.GetTime(), 0.0f, 1e-6f);
  EXPECT_EQ(device->VoiceCount(), 1) << "a replay cuts off the previous sound";
}

TEST_F(AudioSystemTest, DelayedPlayCountsRealTimeNotGameTime) {
  engine.time.timeScale = 0;
  AudioSource& s = Source();
  s.PlayDelayed(0.5f);
  EXPECT_TRUE(s.IsPlaying()) << "a source waiting for its delay counts as playing";
  Run(0.4f);
  EXPECT_EQ(device->StartCount(), 0);
  Run(0.2f);
  EXPECT_EQ(device->StartCount(), 1);
  EXPECT_TRUE(s.IsPlaying());
}

TEST_F(AudioSystemTest, PausedListenerHoldsVoicesAndDelaysAndNewSoundsWait) {
  AudioSource& playing = Source();
  AudioSource& delayed = Source();
  playing.Play();
  delayed.PlayDelayed(0.2f);
  Run(0.3f);
  AudioListener::pause = true;
  AudioSource& late = Source();
  late.Play();
  delayed.PlayDelayed(0.2f);
  Run(2);
  EXPECT_TRUE(audio->OutputPaused());
  EXPECT_NEAR(playing.GetTime(), 0.3f, 0.01f);
  EXPECT_NEAR(late.GetTime(), 0.0f, 1e-6f);
  EXPECT_EQ(device->StartCount(), 3) << "the re-armed delay does not count down while paused";
  AudioListener::pause = false;
  Run(0.5f);
  EXPECT_NEAR(playing.GetTime(), 0.8f, 0.01f);
  EXPECT_NEAR(late.GetTime(), 0.5f, 0.01f);
  EXPECT_EQ(device->StartCount(), 4);
}

TEST_F(AudioSystemTest, LosingFocusPausesOutputAtOnce) {
  AudioSource& s = Source();
  s.Play();
  Run(0.2f);
  engine.ReportApplicationPause(true);
  EXPECT_TRUE(audio->OutputPaused()) << "the sources' pause hook reaches the system before the next frame";
  Run(1);
  EXPECT_NEAR(s.GetTime(), 0.2f, 0.01f);
  engine.ReportApplicationPause(false);
  Run(0.2f);
  EXPECT_NEAR(s.GetTime(), 0.4f, 0.01f);
}

// A paused run and the player's sound-off switch are two separate reasons for silence: lifting
// one leaves the other in force.
TEST_F(AudioSystemTest, SoundIsHeardOnlyWhenNeitherPauseNorSoundOffHolds) {
  struct Case {
    bool pause, soundOff, silent;
  };
  const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  AudioSource& s = Source();
  s.loop = true;
  s.Play();
  for (const Case& c : cases) {
    AudioListener::pause = c.pause;
    AudioListener::soundOff = c.soundOff;
    float before = s.GetTime();
    Run(0.2f);
    EXPECT_EQ(audio->OutputPaused(), c.silent) << c.pause << c.soundOff;
    EXPECT_NEAR(s.GetTime() - before, c.silent ? 0.0f : 0.2f, 0.01f) << c.pause << c.soundOff;
  }
  // Resuming a run while the sound is switched off keeps it off.
  AudioListener::soundOff = true;
  AudioListener::pause = true;
  Run(0.1f);
  AudioListener::pause = false;
  Run(0.1f);
  EXPECT_TRUE(audio->OutputPaused());
}

TEST_F(AudioSystemTest, SoundOffOutlivesASceneReload) {
  engine.SetSceneBuilder([](Engine& e) {
    auto* music = e.CreateObject("Music")->AddComponent<AudioSource>();
    music->clip = Second();
    music->loop = true;
    music->playOnAwake = true;
  });
  engine.LoadSceneNow();
  AudioListener::soundOff = true;
  Run(0.1f);
  engine.LoadSceneNow();
  Run(1);
  auto* music = engine.FindAny("Music")->GetComponent<AudioSource>();
  EXPECT_TRUE(music->IsPlaying());
  EXPECT_NEAR(music->GetTime(), 0.0f, 1e-6f) << "switched-off sound stays off in the new scene";
  EXPECT_EQ(device->VoiceCount(), 1) << "the old scene's music went with it";
}

TEST_F(AudioSystemTest, StoppingHidingRemovingOrChangingTheClipSilences) {
  AudioSource& stopped = Source();
  AudioSource& hidden = Source();
  AudioSource& removed = Source();
  AudioSource& changed = Source();
  for (AudioSource* s : {&stopped, &hidden, &removed, &changed}) s->Play();
  stopped.Stop();
  hidden.GetObject().SetActive(false);
  engine.Destroy(&removed.GetObject());
  changed.clip = Second();
  Run(0.05f);
  EXPECT_FALSE(stopped.IsPlaying());
  EXPECT_FALSE(hidden.IsPlaying());
  EXPECT_FALSE(changed.IsPlaying());
  EXPECT_EQ(device->VoiceCount(), 0);
  EXPECT_EQ(audio->ActiveSourceCount(), 0);
}

TEST_F(AudioSystemTest, HiddenSourcesDoNotPlayAndCopiesStartSilentUnlessPlayOnAwake) {
  Object* panel = engine.CreateObject("panel");
  panel->SetActive(false);
  AudioSource& inHidden = Source(panel);
  inHidden.Play();
  EXPECT_FALSE(inHidden.IsPlaying());

  AudioSource& original = Source();
  original.Play();
  Object* copy = engine.Instantiate(original.GetObject());
  EXPECT_FALSE(copy->GetComponent<AudioSource>()->IsPlaying());

  Object* templ = engine.CreateTemplate("Thunder");
  auto* t = templ->AddComponent<AudioSource>();
  t->clip = Second();
  t->playOnAwake = true;
  EXPECT_TRUE(engine.Instantiate(*templ)->GetComponent<AudioSource>()->IsPlaying());
}

// The player's two volumes: each scales only its own bus, reaches voices already playing at
// once, and leaves the sources' own volumes as the scene set them.
TEST_F(AudioSystemTest, EachBusVolumeScalesItsOwnSourcesAtOnce) {
  AudioSource& music = Source();
  music.bus = AudioBus::Music;
  music.volume = 0.5f;
  music.loop = true;
  AudioSource& effect = Source();
  effect.loop = true;
  music.Play();
  effect.Play();
  Run(0.1f);
  EXPECT_FLOAT_EQ(audio->HeardVolume(music), 0.5f);
  EXPECT_FLOAT_EQ(audio->HeardVolume(effect), 1.0f);
  audio->SetBusVolume(AudioBus::Music, 0.4f);
  EXPECT_FLOAT_EQ(audio->HeardVolume(music), 0.2f) << "before the frame ends";
  EXPECT_FLOAT_EQ(audio->HeardVolume(effect), 1.0f);
  audio->SetBusVolume(AudioBus::Effects, 0);
  AudioSource& later = Source();
  later.Play();
  Run(0.1f);
  EXPECT_FLOAT_EQ(audio->HeardVolume(effect), 0.0f);
  EXPECT_FLOAT_EQ(audio->HeardVolume(later), 0.0f) << "a sound started after the change";
  EXPECT_FLOAT_EQ(music.volume, 0.5f);
  EXPECT_FLOAT_EQ(audio->BusVolume(AudioBus::Music), 0.4f);
  audio->SetBusVolume(AudioBus::Music, 7);
  EXPECT_FLOAT_EQ(audio->BusVolume(AudioBus::Music), 1.0f);
}

TEST_F(AudioSystemTest, SourcesOutlivingTheSystemGoQuiet) {
  AudioSource& s = Source();
  s.Play();
  audio->Detach(engine);
  audio.reset();
  EXPECT_FALSE(s.IsPlaying());
  s.Stop();
  s.Play();
  engine.RunFrame(0.05f);
  EXPECT_FALSE(s.IsPlaying());
}

}  // namespace
}  // namespace brontor
