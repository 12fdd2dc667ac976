#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace brontor {

enum class Waveform : uint8_t { Square, Triangle, Saw, Sine, Noise };

// Loudness over one note: up to full in `attack`, down to `sustain` in `decay`, held while the
// note is down, then to silence in `release` once it is let go. Times in seconds.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;

  // Level at t seconds after the note began, for a note held down for gate seconds.
  float Level(float t, float gate) const;
};

// How one voice sounds: the tone colour, its envelope and how its pitch moves. The same
// description serves a sound effect (with a frequency and a length) and a sequencer
// instrument (where the notes give both).
struct Voice {
  Waveform wave = Waveform::Square;
  // Square only: the share of each cycle spent high (0.5 is hollow, 0.125 is thin and nasal).
  float duty = 0.5f;
  // Duty change per second, for the chorus-like sweep of old consoles.
  float dutySweep = 0;
  Envelope envelope;
  // Pitch slide in semitones per second (negative falls); slideAccel adds to it per second.
  float slide = 0;
  float slideAccel = 0;
  // Vibrato depth in semitones and rate in Hz, starting vibratoDelay seconds into the note.
  float vibratoDepth = 0;
  float vibratoRate = 0;
  float vibratoDelay = 0;
  // A jump of `jump` semitones `jumpAt` seconds into the note (the "ba-ding" of a coin).
  float jump = 0;
  float jumpAt = 0;
  // One-pole low-pass cutoff in Hz (0: open) and its sweep in octaves per second.
  float lowPass = 0;
  float lowPassSweep = 0;
  float volume = 1;
  // Noise only: seeds the generator so a sound is the same every time it is made.
  uint32_t seed = 0x9e3779b9u;
};

// Samples a note of gateSeconds takes, its release included.
size_t NoteSampleCount(const Voice& voice, float gateSeconds, int sampleRate);
// Adds one note (frequency in Hz, held for gateSeconds) to out, from out[0], for at most
// out.size() samples.
void RenderNote(const Voice& voice, float frequency, float gateSeconds, int sampleRate, std::span<float> out);

// One voice of a sound effect, starting `start` seconds in.
struct SfxLayer {
  Voice voice;
  float frequency = 440;
  float duration = 0.1f;
  float start = 0;
};

// Mixes the layers into a mono clip whose loudest sample is `peak`.
AudioClipPtr RenderSfx(std::string name, std::span<const SfxLayer> layers, float peak = 0.8f, int sampleRate = 44100);
// Scales samples so the loudest is `peak` (silence stays silence).
void Normalize(std::vector<float>& samples, float peak);

}  // namespace brontor
