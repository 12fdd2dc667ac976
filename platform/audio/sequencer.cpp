/*
 * Turns text patterns into notes and mixes them into one looping mono clip. RenderSong parses the
 * channels at once to learn the length and report errors; the closure it leaves with the clip
 * later repeats each channel to the song's length, fetches notes through NoteCache, mixes them at
 * rounded sample positions and normalizes the sum. Note lists must stay in step order, because the
 * distance to the next entry decides how long a note may ring. The closure owns copies of the song
 * and its parsed patterns, so the caller's may go away.
 */
#include "platform/audio/sequencer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <tuple>

#include "platform/core/log.h"

namespace brontor {
namespace {
// Samples over which a note cut short by the next one fades, so the cut does not click.
constexpr size_t kCutFade = 64;

// Semitones above C, or -1. Lower-case letters are refused, which leaves 'b' free to mean flat.
int SemitoneOfLetter(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return -1;
  }
}

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    if (j > i) out.push_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// A run such as "..." is one token and so takes one step, not three.
bool IsRest(std::string_view t) { return !t.empty() && t.find_first_not_of('.') == std::string_view::npos; }

const DrumSound* FindDrum(const Song& song, std::string_view name) {
  for (const DrumSound& d : song.drums)
    if (d.name == name) return &d;
  return nullptr;
}

// Renders each distinct note once: songs repeat the same few notes hundreds of times.
class NoteCache {
 public:
  NoteCache(const Song& song, int sampleRate) : song_(song), rate_(sampleRate) {}
  const std::vector<float>& Get(int instrument, float frequency, float gateSeconds) {
    // The gate is keyed in whole samples, so lengths that differ by rounding alone can share a
    // rendering.
    const auto key = std::make_tuple(instrument, frequency, std::lround(gateSeconds * static_cast<float>(rate_)));
    auto it = notes_.find(key);
    if (it != notes_.end()) return it->second;
    const Voice& voice = song_.instruments[static_cast<size_t>(instrument)];
    std::vector<float> samples(NoteSampleCount(voice, gateSeconds, rate_), 0.0f);
    RenderNote(voice, frequency, gateSeconds, rate_, samples);
    // Map nodes do not move, so references returned earlier survive later insertions.
    return notes_.emplace(key, std::move(samples)).first->second;
  }

 private:
  const Song& song_;
  int rate_;
  std::map<std::tuple<int, float, long>, std::vector<float>> notes_;
};

// Adds a note at `start`, wrapping past the end of the loop, cut (with a short fade) where the
// channel's next note begins.
void MixNote(std::vector<float>& mix, const std::vector<float>& note, size_t start, size_t room, float gain) {
  const size_t n = std::min(note.size(), room);
  // A note is faded when it is longer than its room. With 1000 samples of room the fade starts at
  // 936 and falls from 64/65 to 1/65.
  const size_t fadeFrom = note.size() > room ? n - std::min(n, kCutFade) : n;
  const size_t total = mix.size();
  start %= total;
  // Straight runs (before and after the wrap) so the loop stays simple enough to vectorise.
  for (size_t i = 0, at = start; i < fadeFrom;) {
    const size_t run = std::min(fadeFrom - i, total - at);
    float* out = mix.data() + at;
    const float* in = note.data() + i;
    for (size_t k = 0; k < run; ++k) out[k] += in[k] * gain;
    i += run;
    at = 0;
  }
  for (size_t i = fadeFrom; i < n; ++i) {
    const float fade = static_cast<float>(n - i) / static_cast<float>(n - fadeFrom + 1);
    mix[(start + i) % total] += note[i] * gain * fade;
  }
}

// A channel's notes repeated to fill the song.
std::vector<NoteEvent> FillSong(const ParsedPattern& p, int songSteps) {
  std::vector<NoteEvent> out;
  // Without this, a pattern with no steps would never advance the loop below.
  if (p.steps <= 0) return out;
  // A 16-step channel in a 40-step song is laid down at 0, 16 and 32; the last copy loses its
  // notes from step 8 on.
  for (int offset = 0; offset < songSteps; offset += p.steps)
    for (NoteEvent e : p.notes) {
      e.step += offset;
      if (e.step < songSteps) out.push_back(e);
    }
  return out;
}

void RenderChannel(const Song& song, const SongChannel& channel, const std::vector<NoteEvent>& notes, int songSteps,
                   NoteCache& cache, std::vector<float>& mix, int sampleRate) {
  const double stepSamples = StepSeconds(song) * sampleRate;
  for (size_t i = 0; i < notes.size(); ++i) {
    const NoteEvent& e = notes[i];
    // The last note may ring until the channel's first note in the next pass, so its tail can
    // cross the loop point.
    const int nextStep = i + 1 < notes.size() ? notes[i + 1].step : notes[0].step + songSteps;
    const size_t start = static_cast<size_t>(std::lround(e.step * stepSamples));
    // Both ends are rounded from the song's start, so errors do not add up. At 2756.25 samples a
    // step, steps 1 and 2 fall on 2756 and 5513, leaving 2757 samples of room.
    const size_t room = static_cast<size_t>(std::lround(nextStep * stepSamples)) - start;
    // "C4 --" has 2 gate steps; with legato 0.85 and 0.125 s a step it is held for 0.2125 s. Drums
    // skip legato.
    const float gate = (e.drum ? e.gateSteps : e.gateSteps * song.legato) * StepSeconds(song);
    MixNote(mix, cache.Get(e.instrument, e.frequency, gate), start, room, channel.volume);
  }
}
}  // namespace

float NoteFrequency(std::string_view name) {
  if (name.size() < 2) return 0;
  int semitone = SemitoneOfLetter(name[0]);
  if (semitone < 0) return 0;
  size_t i = 1;
  if (name[i] == '#') {
    ++semitone;
    ++i;
  } else if (name[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '9') return 0;
  const int octave = name[i] - '0';
  // Semitones from A4: Bb3 is (3 - 4) * 12 + 10 - 9 = -11, about 233.1 Hz.
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return 440.0f * std::exp2(static_cast<float>(fromA4) / 12.0f);
}

ParsedPattern ParsePattern(std::string_view pattern, const Song& song, const SongChannel& channel) {
  ParsedPattern out;
  bool holding = false;
  for (std::string_view t : Tokens(pattern)) {
    if (t == "|") continue;
    // A hold after a rest, or before the first note, just passes a silent step. A held drum grows
    // in length but not in gate.
    if (t == "--") {
      if (holding) {
        ++out.notes.back().length;
        if (!out.notes.back().drum) out.notes.back().gateSteps += 1;
      }
      ++out.steps;
      continue;
    }
    if (IsRest(t)) {
      holding = false;
      ++out.steps;
      continue;
    }
    NoteEvent e;
    e.step = out.steps;
    if (const DrumSound* d = FindDrum(song, t)) {
      e.frequency = d->frequency;
      e.instrument = d->instrument;
      e.gateSteps = d->gateSteps;
      e.drum = true;
    } else if (float f = NoteFrequency(t); f > 0) {
      e.frequency = f * std::exp2(static_cast<float>(channel.transpose) / 12.0f);
      e.instrument = channel.instrument;
      e.gateSteps = 1;
    } else {
      out.error = "unknown step \"" + std::string(t) + "\" at step " + std::to_string(out.steps);
      return out;
    }
    // Checked here because NoteCache indexes the instruments without a check.
    if (e.instrument < 0 || e.instrument >= static_cast<int>(song.instruments.size())) {
      out.error = "no instrument " + std::to_string(e.instrument) + " for step " + std::to_string(out.steps);
      return out;
    }
    out.notes.push_back(e);
    holding = true;
    ++out.steps;
  }
  return out;
}

// 120 bpm with 4 steps a beat gives 60 / 480 = 0.125 s. Neither value may be 0.
float StepSeconds(const Song& song) { return 60.0f / (song.bpm * static_cast<float>(song.stepsPerBeat)); }

namespace {
int SongSteps(const Song& song, std::vector<ParsedPattern>& parsed) {
  int steps = 0;
  for (const SongChannel& c : song.channels) {
    // Failed channels are stored too, so parsed[c] keeps matching channels[c], but they add
    // nothing to the length.
    parsed.push_back(ParsePattern(c.pattern, song, c));
    if (parsed.back().error.empty()) steps = std::max(steps, parsed.back().steps);
  }
  return steps;
}
}  // namespace

float SongLength(const Song& song) {
  std::vector<ParsedPattern> parsed;
  return static_cast<float>(SongSteps(song, parsed)) * StepSeconds(song);
}

// The song is read and checked now; its notes are rendered when the clip is first played, so
// a game without a sound device never spends its start-up on music.
AudioClipPtr RenderSong(const Song& song, int sampleRate, float peak) {
  std::vector<ParsedPattern> parsed;
  const int steps = SongSteps(song, parsed);
  const size_t total = static_cast<size_t>(std::lround(steps * static_cast<double>(StepSeconds(song)) * sampleRate));
  // Errors are logged before parsed is moved into the closure below.
  for (size_t c = 0; c < song.channels.size(); ++c)
    if (!parsed[c].error.empty()) Log::Error("Song " + song.name + ", channel " + std::to_string(c) + ": " + parsed[c].error);
  auto clip = std::make_shared<AudioClip>();
  clip->name = song.name;
  clip->sampleRate = sampleRate;
  clip->RenderLater(static_cast<int>(total), [song, parsed = std::move(parsed), steps, total, sampleRate, peak](std::vector<float>& mix) {
    mix.assign(total, 0.0f);
    NoteCache cache(song, sampleRate);
    for (size_t c = 0; c < song.channels.size() && total > 0; ++c) {
      if (!parsed[c].error.empty()) continue;
      const std::vector<NoteEvent> notes = FillSong(parsed[c], steps);
      if (!notes.empty()) RenderChannel(song, song.channels[c], notes, steps, cache, mix, sampleRate);
    }
    Normalize(mix, peak);
  });
  return clip;
}

std::string Repeat(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) {
    // The space keeps the last token of one copy from joining the first of the next.
    if (!out.empty()) out += ' ';
    out += piece;
  }
  return out;
}

}  // namespace brontor
