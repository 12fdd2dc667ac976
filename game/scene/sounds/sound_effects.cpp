#include "game/scene/sounds/sound_effects.h"

#include <vector>

#include "platform/audio/synth.h"

// The tuning of every sound effect lives in this file: each is a few synthesizer layers.
namespace brontor {
namespace {

Voice Tone(Waveform wave, Envelope env, float duty = 0.5f) {
  Voice v;
  v.wave = wave;
  v.envelope = env;
  v.duty = duty;
  return v;
}

// A percussive envelope: instant attack, falling to nothing over `decay`.
Envelope Hit(float decay, float release = 0.02f) { return Envelope{0.001f, decay, 0, release}; }

Voice Noise(Envelope env, float cutoff, float cutoffSweep = 0, uint32_t seed = 7) {
  Voice v = Tone(Waveform::Noise, env);
  v.lowPass = cutoff;
  v.lowPassSweep = cutoffSweep;
  v.seed = seed;
  return v;
}

Voice Sliding(Voice v, float semitonesPerSecond) {
  v.slide = semitonesPerSecond;
  return v;
}

AudioClipPtr Sfx(const char* name, const std::vector<SfxLayer>& layers, float peak = 0.8f) {
  return RenderSfx(name, layers, peak);
}

// A quick run of notes, one after another.
std::vector<SfxLayer> Arpeggio(Voice v, std::initializer_list<float> notes, float spacing, float length) {
  std::vector<SfxLayer> out;
  float at = 0;
  for (float f : notes) {
    out.push_back({v, f, length, at});
    at += spacing;
  }
  return out;
}

// A crunch: a noise burst whose brightness falls away, over a thump that drops in pitch.
std::vector<SfxLayer> Crunch(float length, float cutoff, float thumpHz, uint32_t seed) {
  return {
      {Noise(Hit(length * 0.7f, length * 0.3f), cutoff, -2.5f, seed), 9000, length * 0.2f, 0},
      {Sliding(Tone(Waveform::Square, Hit(length * 0.6f), 0.3f), -40), thumpHz, length * 0.3f, 0},
      {Noise(Hit(0.03f), 8000, 0, seed + 1), 14000, 0.01f, 0.045f},
  };
}

// A boom: low rumbling noise that darkens as it dies, under a falling sub tone.
std::vector<SfxLayer> Boom(float length, float cutoff, uint32_t seed) {
  return {
      {Noise(Envelope{0.002f, length * 0.25f, 0.45f, length * 0.6f}, cutoff, -1.6f, seed), 3000, length * 0.35f, 0},
      {Sliding(Tone(Waveform::Triangle, Hit(length * 0.5f, length * 0.3f)), -14), 90, length * 0.2f, 0},
      {Noise(Hit(0.08f), 6000, -3, seed + 3), 12000, 0.02f, 0},
  };
}

}  // namespace

AudioClipPtr MakeCoinSound() {
  Voice v = Tone(Waveform::Square, Envelope{0.001f, 0.25f, 0.2f, 0.08f}, 0.5f);
  v.jump = 5;
  v.jumpAt = 0.06f;
  return Sfx("Coin", {{v, 987.77f, 0.16f, 0}}, 0.6f);
}

AudioClipPtr MakeDiamondSound() {
  Voice v = Tone(Waveform::Square, Hit(0.12f, 0.06f), 0.25f);
  return Sfx("Diamond", Arpeggio(v, {1046.5f, 1318.5f, 1568.0f, 2093.0f}, 0.045f, 0.06f), 0.6f);
}

AudioClipPtr MakeDiamondBigSound() {
  Voice v = Tone(Waveform::Square, Hit(0.18f, 0.1f), 0.25f);
  v.vibratoDepth = 0.3f;
  v.vibratoRate = 12;
  auto layers = Arpeggio(v, {1046.5f, 1318.5f, 1568.0f, 2093.0f, 1568.0f, 2093.0f, 2637.0f}, 0.05f, 0.07f);
  layers.push_back({Tone(Waveform::Triangle, Envelope{0.01f, 0.2f, 0.4f, 0.2f}), 523.25f, 0.25f, 0});
  return Sfx("DiamondBig", layers, 0.65f);
}

AudioClipPtr MakeHealthSound() {
  Voice rise = Sliding(Tone(Waveform::Square, Envelope{0.005f, 0.05f, 0.8f, 0.08f}, 0.25f), 30);
  rise.vibratoDepth = 1.5f;
  rise.vibratoRate = 18;
  Voice body = Sliding(Tone(Waveform::Triangle, Envelope{0.005f, 0.1f, 0.7f, 0.1f}), 24);
  return Sfx("Health", {{rise, 330, 0.3f, 0}, {body, 165, 0.3f, 0}}, 0.65f);
}

AudioClipPtr MakeNitroSound() {
  Voice whoosh = Noise(Envelope{0.12f, 0.2f, 0.5f, 0.35f}, 300, 4.5f, 11);
  Voice roar = Sliding(Tone(Waveform::Saw, Envelope{0.05f, 0.2f, 0.5f, 0.3f}), 20);
  roar.lowPass = 1200;
  return Sfx("Nitro", {{whoosh, 11000, 0.35f, 0}, {roar, 110, 0.3f, 0}}, 0.75f);
}

AudioClipPtr MakeSmashSound() { return Sfx("Smash", Crunch(0.28f, 4000, 160, 21)); }

AudioClipPtr MakeNitroSmashSound() {
  auto layers = Crunch(0.45f, 6000, 120, 31);
  for (const SfxLayer& l : Boom(0.5f, 1800, 37)) layers.push_back(l);
  return Sfx("NitroSmash", layers, 0.85f);
}

AudioClipPtr MakeObstacleSmashSound() {
  Voice crack = Noise(Hit(0.08f), 5000, -4, 41);
  Voice knock = Sliding(Tone(Waveform::Triangle, Hit(0.12f)), -30);
  return Sfx("ObstacleSmash", {{crack, 10000, 0.03f, 0}, {knock, 260, 0.04f, 0}, {crack, 7000, 0.02f, 0.06f}}, 0.75f);
}

AudioClipPtr MakeTruckHitSound() {
  Voice thud = Sliding(Tone(Waveform::Square, Hit(0.35f, 0.1f), 0.4f), -20);
  thud.lowPass = 900;
  Voice clang = Tone(Waveform::Square, Hit(0.25f, 0.1f), 0.125f);
  clang.vibratoDepth = 0.4f;
  clang.vibratoRate = 30;
  return Sfx("TruckHit", {{thud, 90, 0.15f, 0}, {clang, 440, 0.05f, 0}, {clang, 622, 0.05f, 0.01f},
                           {Noise(Hit(0.2f), 1500, -2, 51), 6000, 0.1f, 0}}, 0.85f);
}

AudioClipPtr MakeTankExplosionSound() { return Sfx("TankExplosion", Boom(1.2f, 1500, 61), 0.9f); }

AudioClipPtr MakeGameOverExplosionSound() {
  auto layers = Boom(1.8f, 2200, 71);
  Voice wail = Sliding(Tone(Waveform::Square, Envelope{0.02f, 0.4f, 0.5f, 0.5f}, 0.5f), -9);
  wail.vibratoDepth = 0.5f;
  wail.vibratoRate = 6;
  layers.push_back({wail, 392, 0.9f, 0.25f});
  return Sfx("GameOverExplosion", layers, 0.9f);
}

AudioClipPtr MakeCountdownBeep() {
  return Sfx("CountdownBeep", {{Tone(Waveform::Square, Envelope{0.002f, 0.05f, 0.7f, 0.05f}, 0.5f), 880, 0.12f, 0}}, 0.55f);
}

AudioClipPtr MakeCountdownGo() {
  return Sfx("CountdownGo", {{Tone(Waveform::Square, Envelope{0.002f, 0.08f, 0.7f, 0.15f}, 0.5f), 1760, 0.3f, 0},
                             {Tone(Waveform::Triangle, Envelope{0.002f, 0.1f, 0.6f, 0.15f}), 880, 0.3f, 0}}, 0.6f);
}

AudioClipPtr MakeButtonClick() {
  return Sfx("ButtonClick", {{Sliding(Tone(Waveform::Square, Hit(0.025f, 0.005f), 0.25f), -60), 1400, 0.01f, 0},
                             {Noise(Hit(0.01f, 0.005f), 9000, 0, 81), 16000, 0.005f, 0}}, 0.45f);
}

AudioClipPtr MakeThunderSound() {
  Voice crack = Noise(Hit(0.25f, 0.1f), 7000, -3, 91);
  Voice rumble = Noise(Envelope{0.15f, 0.6f, 0.6f, 1.6f}, 500, -0.8f, 93);
  Voice sub = Sliding(Tone(Waveform::Triangle, Envelope{0.1f, 0.8f, 0.4f, 1.2f}), -4);
  return Sfx("Thunder", {{crack, 12000, 0.1f, 0}, {rumble, 4000, 0.8f, 0.05f}, {sub, 55, 0.8f, 0.05f}}, 0.85f);
}

}  // namespace brontor
