#include "game/scene/sounds/chip_kit.h"

#include <sstream>

namespace brontor {
namespace {

// The note name moved by whole octaves ("C3" up 1 is "C4").
std::string Lift(std::string_view note, int octaves) {
  std::string out(note);
  out.back() = static_cast<char>(out.back() + octaves);
  return out;
}

Voice Make(Waveform wave, Envelope env, float volume, float duty = 0.5f) {
  Voice v;
  v.wave = wave;
  v.envelope = env;
  v.volume = volume;
  v.duty = duty;
  return v;
}

}  // namespace

Song ChipSong(std::string name, float bpm) {
  Song song;
  song.name = std::move(name);
  song.bpm = bpm;
  song.stepsPerBeat = 4;
  song.instruments.resize(kChipInstrumentCount);
  Voice lead = Make(Waveform::Square, Envelope{0.004f, 0.12f, 0.6f, 0.06f}, 0.5f, 0.5f);
  lead.vibratoDepth = 0.25f;
  lead.vibratoRate = 6;
  lead.vibratoDelay = 0.18f;
  lead.dutySweep = -0.4f;
  song.instruments[kLead] = lead;
  song.instruments[kBass] = Make(Waveform::Triangle, Envelope{0.003f, 0.08f, 0.8f, 0.03f}, 0.75f);
  song.instruments[kArp] = Make(Waveform::Square, Envelope{0.002f, 0.07f, 0.15f, 0.02f}, 0.2f, 0.125f);
  Voice kick = Make(Waveform::Triangle, Envelope{0.001f, 0.12f, 0, 0.02f}, 0.9f);
  kick.slide = -110;
  song.instruments[kKick] = kick;
  Voice snare = Make(Waveform::Noise, Envelope{0.001f, 0.13f, 0, 0.03f}, 0.45f);
  snare.lowPass = 6000;
  snare.lowPassSweep = -2;
  song.instruments[kSnare] = snare;
  Voice hat = Make(Waveform::Noise, Envelope{0.001f, 0.035f, 0, 0.01f}, 0.16f);
  hat.seed = 12345;
  song.instruments[kHat] = hat;
  song.drums = {DrumSound{"K", kKick, 150, 0.5f}, DrumSound{"S", kSnare, 9000, 0.5f}, DrumSound{"H", kHat, 16000, 0.25f}};
  return song;
}

std::string OverChords(std::string_view barTemplate, const std::vector<Chord>& chords, int octaves) {
  std::string out;
  for (const Chord& c : chords) {
    std::istringstream steps{std::string(barTemplate)};
    for (std::string step; steps >> step;) {
      if (step == "1") step = Lift(c.root, octaves);
      else if (step == "3") step = Lift(c.third, octaves);
      else if (step == "5") step = Lift(c.fifth, octaves);
      else if (step == "8") step = Lift(c.root, octaves + 1);
      out += step + ' ';
    }
    out += "| ";
  }
  return out;
}

std::string Eighths(std::string_view line) {
  std::istringstream steps{std::string(line)};
  std::string out;
  for (std::string step; steps >> step;) {
    if (step == "|") out += "| ";
    else if (step == "--" || step.find_first_not_of('.') == std::string::npos) out += step + ' ' + step + ' ';
    else out += step + " -- ";
  }
  return out;
}

}  // namespace brontor
