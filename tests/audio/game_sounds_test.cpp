/*
 * Checks the game's finished sounds and music as data, with bounds on length, peak and loudness
 * for the clips from GetGameSounds and on the step grid of the songs from MusicTrack. The
 * brontor::test helpers turn samples into numbers, and one track also makes the trip through a WAV
 * file and back. No audio device is opened here, and no test relies on another having run first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/scene/sounds/game_sounds.h"
#include "game/scene/sounds/music_tracks.h"
#include "platform/audio/sequencer.h"
#include "platform/audio/wav_file.h"
#include "tests/audio/signal.h"

namespace brontor {
namespace {

// Needed beside the peak checks: Peak folds with std::max(p, x), which keeps p when x is NaN, so a
// NaN sample would go unnoticed there.
bool AllFinite(const AudioClip& clip) {
  for (float s : clip.Samples())
    if (!std::isfinite(s)) return false;
  return true;
}

TEST(GameSoundsTest, EveryEffectIsShortAudibleAndUnclipped) {
  for (const AudioClipPtr& clip : GetGameSounds().Effects()) {
    ASSERT_TRUE(clip);
    SCOPED_TRACE(clip->name);
    EXPECT_TRUE(AllFinite(*clip));
    EXPECT_GT(clip->Length(), 0.01f);
    EXPECT_LT(clip->Length(), 3.5f);
    EXPECT_GT(test::Peak(clip->Samples()), 0.3f);
    EXPECT_LE(test::Peak(clip->Samples()), 0.95f);
  }
}

TEST(GameSoundsTest, TunesParseAndEveryChannelFitsTheSong) {
  for (int i = 0; i < kMusicTrackCount; ++i) {
    const Song song = MusicTrack(i);
    SCOPED_TRACE(song.name);
    std::vector<int> steps;
    for (const SongChannel& c : song.channels) {
      const ParsedPattern p = ParsePattern(c.pattern, song, c);
      EXPECT_TRUE(p.error.empty()) << p.error;
      steps.push_back(p.steps);
    }
    // A song needs at least one channel here, because max_element on an empty list gives end().
    const int longest = *std::max_element(steps.begin(), steps.end());
    EXPECT_EQ(longest, 16 * 16) << "sixteen bars of sixteen steps";
    // In a song of 256 steps a channel of 64 repeats four times, while one of 48 would leave 16
    // steps over.
    for (int s : steps) EXPECT_EQ(longest % s, 0) << "a channel that does not fit the song drifts against the others";
  }
}

TEST(GameSoundsTest, FourLoopingTracksOfTwentyToFortySecondsThatNeverGoQuiet) {
  const auto& bgms = GetGameSounds().bgms;
  ASSERT_EQ(bgms.size(), 4u);
  for (const AudioClipPtr& clip : bgms) {
    SCOPED_TRACE(clip->name);
    EXPECT_GE(clip->Length(), 20.0f);
    EXPECT_LE(clip->Length(), 40.0f);
    // Half-second windows lie end to end, and a remainder shorter than that at the end is not
    // measured.
    for (float at = 0; at + 0.5f <= clip->Length(); at += 0.5f)
      ASSERT_GT(test::Rms(test::Window(clip->Samples(), clip->sampleRate, at, at + 0.5f)), 0.02f) << "at " << at;
  }
}

// A stand-in for listening: write a track as the player would hear it and look at the file.
TEST(GameSoundsTest, ATrackWrittenToAWaveFileIsNeitherSilentNorClipped) {
  const std::string path = "/tmp/brontor_music_track_0.wav";
  ASSERT_TRUE(WriteWav(path, *GetGameSounds().bgms[0]));
  AudioClipPtr back = ReadWav(path);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->FrameCount(), GetGameSounds().bgms[0]->FrameCount());
  const float rms = test::Rms(back->Samples());
  EXPECT_GT(rms, 0.05f);
  EXPECT_LT(rms, 0.5f);
  int clipped = 0;
  for (float s : back->Samples()) clipped += std::fabs(s) > 0.99f;
  EXPECT_EQ(clipped, 0);
}

}  // namespace
}  // namespace brontor
