#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/synth.h"

namespace brontor {

// A tracker-style song. Each channel is one monophonic line written as a pattern of steps:
//   "C4 E4 G4 -- C5 . . ."   a note name starts a note ("C#4", "Bb3"; octave 4 holds A 440),
//                            "--" holds the previous note one more step, "." (or any run of
//                            dots) is a rest, "|" is a bar line and takes no time,
//                            and a drum name ("K", "S"...) from the song's kit plays that drum.
// A channel shorter than the song repeats until the song ends; the song is as long as its
// longest channel, and its clip loops seamlessly (tails past the end sound at the start).
struct SongChannel {
  int instrument = 0;
  std::string pattern;
  float volume = 1;
  // Semitones added to every note of the channel.
  int transpose = 0;
};

struct DrumSound {
  std::string name;
  int instrument = 0;
  float frequency = 1000;
  // Steps the hit is held down (a drum's length is mostly its release).
  float gateSteps = 0.5f;
};

struct Song {
  std::string name;
  float bpm = 120;
  int stepsPerBeat = 4;
  // Share of its steps a note is held down, leaving a short gap between repeated notes.
  float legato = 0.85f;
  std::vector<Voice> instruments;
  std::vector<DrumSound> drums;
  std::vector<SongChannel> channels;
};

// One note of a parsed channel, in steps from the start of the channel.
struct NoteEvent {
  int step = 0;
  int length = 1;
  float frequency = 0;
  int instrument = 0;
  // Steps the note is held down (before legato is applied); drums bring their own.
  float gateSteps = 0;
  bool drum = false;
};

struct ParsedPattern {
  std::vector<NoteEvent> notes;
  int steps = 0;
  // Empty when the pattern is good; otherwise which token is wrong.
  std::string error;
};

// Hz of a note name such as "A4" (440), "C#5" or "Bb2"; 0 when it is not a note.
float NoteFrequency(std::string_view name);
ParsedPattern ParsePattern(std::string_view pattern, const Song& song, const SongChannel& channel);
float StepSeconds(const Song& song);
// Seconds of the whole song (its longest channel).
float SongLength(const Song& song);
// Renders the song into a mono clip at the given rate, loudest sample at `peak`. A channel
// whose pattern does not parse is left out and logged.
AudioClipPtr RenderSong(const Song& song, int sampleRate = 22050, float peak = 0.8f);
// Joins pattern pieces, each repeated as often as asked, into one channel pattern.
std::string Repeat(std::string_view piece, int times);

}  // namespace brontor
