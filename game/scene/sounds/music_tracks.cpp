#include "game/scene/sounds/music_tracks.h"

#include <string>
#include <vector>

#include "game/scene/sounds/chip_kit.h"

// The game's four tunes. Each is sixteen bars: a four-chord loop under a melody in two
// halves (A B A B'), bass and arpeggio drawn from the chords, and a drum bar on repeat.
namespace brontor {
namespace {

std::vector<Chord> Times(const std::vector<Chord>& bars, int n) {
  std::vector<Chord> out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), bars.begin(), bars.end());
  return out;
}

struct Tune {
  const char* name;
  float bpm;
  std::vector<Chord> chords;  // four bars
  const char* bass;           // one bar over a chord
  const char* arp;            // one bar over a chord, lifted two octaves
  const char* drums;          // one bar
  const char* melodyA;        // four bars in eighths
  const char* melodyB;
  const char* melodyEnd;      // the last four bars in eighths
};

Song Build(const Tune& t) {
  Song song = ChipSong(t.name, t.bpm);
  const std::vector<Chord> bars = Times(t.chords, 4);
  const std::string melody = Eighths(std::string(t.melodyA) + " " + t.melodyB + " " + t.melodyA + " " + t.melodyEnd);
  song.channels = {
      SongChannel{kLead, melody, 0.9f, 0},
      SongChannel{kBass, OverChords(t.bass, bars), 1.0f, 0},
      SongChannel{kArp, OverChords(t.arp, bars, 2), 1.0f, 0},
      SongChannel{kKick, t.drums, 1.0f, 0},
  };
  return song;
}

// Levels 1-8: a sunny start in C major.
const Tune kSunnyHighway{
    "Sunny Highway", 140,
    {{"C3", "E3", "G3"}, {"G2", "B2", "D3"}, {"A2", "C3", "E3"}, {"F2", "A2", "C3"}},
    "1 -- . 1 . 1 5 . 1 -- . 1 . 8 5 .",
    "1 3 5 8 5 3 1 3 5 8 5 3 1 3 5 3",
    "K . H . S . H . K K H . S . H H",
    "G5 E5 G5 C6 -- -- G5 E5 | D5 -- G5 -- B5 A5 G5 -- | C5 E5 A5 -- G5 -- E5 -- | F5 -- A5 -- C6 -- A5 G5",
    "E5 -- G5 -- C6 D6 E6 -- | D6 -- B5 -- G5 -- B5 D6 | C6 -- A5 -- E5 -- A5 C6 | B5 -- A5 -- G5 -- -- --",
    "E5 -- G5 -- C6 D6 E6 -- | D6 -- B5 -- G5 A5 B5 D6 | E6 -- C6 -- A5 -- C6 E6 | D6 C6 A5 F5 G5 -- -- --",
};

// Levels 9-24: a night drive in A minor with a pumping octave bass.
const Tune kNightDrive{
    "Night Drive", 150,
    {{"A2", "C3", "E3"}, {"F2", "A2", "C3"}, {"C3", "E3", "G3"}, {"G2", "B2", "D3"}},
    "1 . 8 . 1 . 8 . 1 . 8 . 5 . 8 .",
    "1 5 8 5 3 5 8 5 1 5 8 5 3 5 8 5",
    "K . H H S . H . K . K H S . H S",
    "A4 -- C5 -- E5 -- A5 -- | G5 -- F5 -- E5 -- C5 -- | E5 -- G5 -- C6 -- B5 -- | D6 -- B5 -- G5 -- D5 --",
    "A5 -- A5 G5 A5 -- C6 -- | A5 -- F5 -- C5 -- F5 -- | G5 -- E5 -- G5 C6 -- -- | B5 -- D6 -- B5 G5 D5 --",
    "A5 -- A5 G5 A5 -- C6 -- | A5 -- F5 -- C6 -- F6 -- | E6 -- C6 -- G5 -- E5 -- | D5 -- G5 -- B5 -- D6 --",
};

// Levels 25-30: a storm chase in E minor, tense and quicker.
const Tune kStormChase{
    "Storm Chase", 160,
    {{"E2", "G2", "B2"}, {"C3", "E3", "G3"}, {"D3", "F#3", "A3"}, {"B2", "D#3", "F#3"}},
    "1 . 1 8 . 1 5 . 1 . 1 8 . 5 3 .",
    "1 3 5 3 8 5 3 5 1 3 5 3 8 5 3 5",
    "K . H . S . H K K . H K S . S S",
    "E5 -- -- B4 E5 G5 F#5 E5 | G5 -- -- E5 G5 C6 B5 G5 | A5 -- F#5 -- D5 -- F#5 A5 | B5 -- -- -- D#5 -- F#5 --",
    "B5 -- G5 -- E5 -- G5 B5 | C6 -- G5 -- E5 -- G5 C6 | D6 -- A5 -- F#5 -- A5 D6 | D#6 -- B5 -- F#5 -- D#5 --",
    "B5 -- G5 -- E5 -- G5 B5 | C6 -- G5 -- E5 -- G5 C6 | D6 -- C6 -- B5 -- A5 -- | B5 -- -- -- -- -- . .",
};

// Levels 31-40: the final lap in D minor, fastest of all.
const Tune kFinalLap{
    "Final Lap", 170,
    {{"D3", "F3", "A3"}, {"Bb2", "D3", "F3"}, {"C3", "E3", "G3"}, {"A2", "C#3", "E3"}},
    "1 . 8 1 . 8 1 . 1 . 8 1 . 8 5 3",
    "1 3 5 8 1 3 5 8 1 3 5 8 5 3 1 3",
    "K H S H K K S H K H S H K S S S",
    "D5 F5 A5 D6 A5 F5 D5 F5 | D5 F5 Bb5 D6 Bb5 F5 D5 F5 | E5 G5 C6 E6 C6 G5 E5 G5 | C#5 E5 A5 C#6 -- -- A5 --",
    "A5 -- D6 -- F6 -- E6 D6 | F6 -- D6 -- Bb5 -- D6 -- | E6 -- C6 -- G5 -- C6 E6 | C#6 -- -- -- E6 -- -- --",
    "A5 -- D6 -- F6 -- E6 D6 | F6 -- D6 -- Bb5 -- A5 G5 | E6 -- G6 -- E6 -- C6 -- | C#6 -- E6 -- A6 -- -- --",
};

}  // namespace

Song MusicTrack(int index) {
  switch (index) {
    case 0: return Build(kSunnyHighway);
    case 1: return Build(kNightDrive);
    case 2: return Build(kStormChase);
    default: return Build(kFinalLap);
  }
}

}  // namespace brontor
