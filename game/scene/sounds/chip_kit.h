#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/sequencer.h"

namespace brontor {

// The instruments every tune of the game shares, by index into Song::instruments.
enum ChipInstrument : int { kLead = 0, kBass, kArp, kKick, kSnare, kHat, kChipInstrumentCount };

// A song with the shared instruments and the drum kit "K" (kick), "S" (snare), "H" (hi-hat).
Song ChipSong(std::string name, float bpm);

// A chord: the notes a bar's bass and arpeggio are drawn from, lowest first ("C3", "E3", "G3").
struct Chord {
  const char* root;
  const char* third;
  const char* fifth;
};

// One bar per chord from a template in which "1", "3" and "5" stand for the chord's notes and
// "8" for the root an octave up; other steps are copied. `octaves` lifts the chord.
std::string OverChords(std::string_view barTemplate, const std::vector<Chord>& chords, int octaves = 0);
// Writes a line in eighth notes: each step of `line` becomes two sixteenth steps.
std::string Eighths(std::string_view line);

}  // namespace brontor
