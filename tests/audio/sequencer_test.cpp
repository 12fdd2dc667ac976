/*
 * Checks the path from pattern text to sound: note names become frequencies, ParsePattern turns
 * tokens into notes on a step grid, and RenderSong turns a song into a clip. Most tests start from
 * OneVoiceSong and alter one thing, then measure pitch or loudness in windows placed by the tempo.
 * Four steps make a beat, so at 120 bpm a step lasts 0.125 s, and the window times follow from
 * that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/sequencer.h"
#include "platform/core/log.h"
#include "tests/audio/signal.h"

namespace brontor {
namespace {

constexpr int kRate = 22050;

// The pitches are equal tempered from A4 at 440 Hz: C4 lies nine semitones below, 440 * 2^(-9/12)
// = 261.626. C sharp and D flat are one pitch. A name that does not parse, such as one without an
// octave, with a two-digit octave or in lower case, gives 0.
TEST(NoteFrequencyTest, NamesAndOctaves) {
  const std::pair<const char*, float> cases[] = {
      {"A4", 440},      {"A3", 220},    {"A5", 880}, {"C4", 261.626f}, {"C#5", 554.365f},
      {"Db5", 554.365f}, {"Bb2", 116.541f}, {"H4", 0}, {"C", 0},         {"C44", 0}, {"C#", 0}, {"c4", 0},
  };
  for (auto [name, hz] : cases) EXPECT_NEAR(NoteFrequency(name), hz, 0.01f) << name;
}

// The envelope has no decay and full sustain, with very short ramps, so a note keeps its level for
// as long as it is held and the measurements see little but its pitch.
Song OneVoiceSong(float bpm, std::string pattern) {
  Song song;
  song.name = "test";
  song.bpm = bpm;
  Voice lead;
  lead.wave = Waveform::Square;
  lead.envelope = Envelope{0.002f, 0, 1, 0.01f};
  song.instruments = {lead};
  song.channels = {SongChannel{0, std::move(pattern), 1, 0}};
  return song;
}

TEST(SequencerTest, ParsesNotesTiesRestsBarsAndDrums) {
  Song song = OneVoiceSong(120, "");
  song.drums = {DrumSound{"K", 0, 60, 0.5f}};
  // C4 starts at step 0 and is held through 1, step 2 rests and E4 falls on 3. The bar line takes
  // no step. K is at 4 and held through 5, the three dots are a single rest at 6, and G4 is at 7.
  const ParsedPattern p = ParsePattern("C4 -- . E4 | K -- ... G4", song, song.channels[0]);
  ASSERT_TRUE(p.error.empty()) << p.error;
  EXPECT_EQ(p.steps, 8);
  ASSERT_EQ(p.notes.size(), 4u);
  EXPECT_EQ(p.notes[0].step, 0);
  EXPECT_EQ(p.notes[0].length, 2);
  EXPECT_EQ(p.notes[1].step, 3);
  EXPECT_TRUE(p.notes[2].drum);
  EXPECT_EQ(p.notes[2].length, 2);
  EXPECT_FLOAT_EQ(p.notes[2].gateSteps, 0.5f) << "a held drum keeps its own short hit";
  EXPECT_EQ(p.notes[3].step, 7);

  const ParsedPattern bad = ParsePattern("C4 Q9", song, song.channels[0]);
  EXPECT_NE(bad.error.find("Q9"), std::string::npos);
}

struct TempoCase {
  float bpm;
  float seconds;
};

TEST(SequencerTest, RendersTheNotesForTheLengthTheTempoGives) {
  // Eight steps are two beats: 2 * 60 / 120 = 1 s, 2 * 60 / 150 = 0.8 s and 2 * 60 / 96 = 1.25 s.
  for (TempoCase c : {TempoCase{120, 1.0f}, TempoCase{150, 0.8f}, TempoCase{96, 1.25f}}) {
    AudioClipPtr clip = RenderSong(OneVoiceSong(c.bpm, "A4 -- -- -- E5 -- -- --"), kRate);
    // The length is known at once; the notes are rendered when the sound is first asked for.
    EXPECT_EQ(clip->FrameCount(), static_cast<int>(std::lround(c.seconds * kRate))) << c.bpm;
    EXPECT_TRUE(clip->samples.empty()) << c.bpm;
    EXPECT_EQ(clip->Samples().size(), static_cast<size_t>(clip->FrameCount())) << c.bpm;
    EXPECT_EQ(clip->FrameCount(), static_cast<int>(std::lround(c.seconds * kRate))) << c.bpm;
    // A4 fills the first half and E5 the second; both windows stay clear of the change in the
    // middle.
    EXPECT_NEAR(test::DominantFrequency(test::Window(clip->Samples(), kRate, 0.05f, c.seconds * 0.45f), kRate), 440, 3);
    EXPECT_NEAR(test::DominantFrequency(test::Window(clip->Samples(), kRate, c.seconds * 0.55f, c.seconds * 0.95f), kRate),
                659.26f, 4);
  }
}

TEST(SequencerTest, ShortChannelsRepeatAndTransposeShiftsNotes) {
  Song song = OneVoiceSong(120, "A4 -- -- -- -- -- -- -- -- -- -- -- -- -- -- --");
  song.channels.push_back(SongChannel{0, "A4 . . .", 0.5f, 12});
  EXPECT_FLOAT_EQ(SongLength(song), 2.0f);
  AudioClipPtr clip = RenderSong(song, kRate);
  // The short channel's A5 sounds in the first step of every half second, and not between.
  for (float at : {0.0f, 0.5f, 1.0f, 1.5f}) {
    const auto hit = test::Window(clip->Samples(), kRate, at + 0.01f, at + 0.1f);
    // The search from 600 to 1000 Hz leaves out the lead's 440 Hz and its third harmonic at 1320
    // Hz, so only the A5, twelve semitones above the written A4, can win.
    EXPECT_NEAR(test::DominantFrequency(hit, kRate, 600, 1000), 880, 4) << at;
  }
}

TEST(SequencerTest, TailsPastTheEndSoundAtTheStartSoTheLoopIsSeamless) {
  // The note fills the last step, 0.375 to 0.5 s, and its release runs 0.2 s further. Step 0 is a
  // rest, so sound in the first 50 ms can only be the wrapped tail.
  Song song = OneVoiceSong(120, ". . . A4");
  song.instruments[0].envelope.release = 0.2f;
  AudioClipPtr clip = RenderSong(song, kRate);
  EXPECT_GT(test::Rms(test::Window(clip->Samples(), kRate, 0.0f, 0.05f)), 0.01f);
}

TEST(SequencerTest, ABadChannelIsLeftOutAndLogged) {
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  Song song = OneVoiceSong(120, "A4 -- -- --");
  song.channels.push_back(SongChannel{0, "A4 oops", 1, 0});
  AudioClipPtr clip = RenderSong(song, kRate);
  // Taken out before the first ASSERT, which could return early and leave a sink that refers to a
  // dead list.
  Log::SetSink({});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("oops"), std::string::npos);
  // Only the good channel counts: four steps of 0.125 s.
  EXPECT_NEAR(clip->Length(), 0.5f, 1e-3f);
  EXPECT_GT(test::Rms(clip->Samples()), 0.1f);
}

}  // namespace
}  // namespace brontor
