/*
 * Records what the engine plays by pointing OpenAL Soft at its file writer and reading the
 * finished WAV back. A static object sets the configuration before main, the constructor opens the
 * device and starts the clock, RunUntil drives frames in real time, and Finish closes the device
 * and loads the file. The process id in the path is shared by these steps and keeps parallel
 * processes apart, while captures within one process use the same file and must follow one
 * another.
 */
#include "tests/audio/wave_capture.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/audio/openal_audio_device.h"
#include "platform/audio/synth.h"
#include "platform/audio/wav_file.h"
#include "tests/audio/signal.h"

namespace brontor::test {
namespace {

std::string WavPath() { return "/tmp/brontor_audio_capture_" + std::to_string(getpid()) + ".wav"; }

// OpenAL Soft reads its configuration at its first call, so this must run before any test
// touches OpenAL: a static initialiser does. Device pausing is never used here because it
// damages the wave writer's file.
struct WaveBackendConfig {
  WaveBackendConfig() {
    const std::string conf = "/tmp/brontor_audio_capture_" + std::to_string(getpid()) + ".conf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the environment points to it. Dither and the limiter are off because both would alter the
    // recorded samples.
    std::ofstream(conf) << "[general]\ndrivers = wave\nchannels = stereo\nsample-type = float32\n"
                           "frequency = 48000\nhrtf = false\ndither = false\noutput-limiter = false\n"
                           "[wave]\nfile = "
                        << WavPath() << "\n";
    // The last argument replaces a value already set in the environment.
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
  }
} gWaveBackendConfig;

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

WaveCapture::WaveCapture() {
  // Removes a recording left by an earlier capture in this process, which could otherwise be read
  // as the new one.
  std::remove(WavPath().c_str());
  auto device = OpenAlAudioDevice::Open("");
  if (!device) return;
  // Taken after the device has opened, so the time spent opening it does not count towards
  // RunUntil.
  startedAt_ = lastFrame_ = Now();
  audio_ = std::make_unique<AudioSystem>(std::move(device));
  audio_->Attach(engine_);
}

WaveCapture::~WaveCapture() {
  // Detaching needs both the audio system and the engine alive. After Finish the pointer is
  // already null and there is nothing left to detach.
  if (audio_) audio_->Detach(engine_);
  audio_.reset();
  std::remove(WavPath().c_str());
}

// The time is absolute: RunUntil(0.6) after RunUntil(0.1) runs for about half a second more.
// Frames receive the time that really passed, so a late wake-up makes a longer frame and not a
// slower game.
void WaveCapture::RunUntil(double seconds) {
  while (Now() - startedAt_ < seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double now = Now();
    engine_.RunFrame(static_cast<float>(now - lastFrame_));
    lastFrame_ = now;
  }
}

std::vector<float> WaveCapture::Finish(int& sampleRate) {
  // The device has to close before the file is read, because the writer completes it on closing.
  // If reading fails, the result is empty and sampleRate keeps its old value.
  if (audio_) audio_->Detach(engine_);
  audio_.reset();
  AudioClipPtr recorded = ReadWav(WavPath());
  if (!recorded) return {};
  sampleRate = recorded->sampleRate;
  return Mono(*recorded);
}

AudioClipPtr Tone(float frequency, float seconds) {
  Voice v;
  v.wave = Waveform::Sine;
  // Ramps of 5 ms keep the tone from starting and ending with a click, which would spread over
  // other frequencies.
  v.envelope = Envelope{0.005f, 0, 1, 0.005f};
  SfxLayer layer{v, frequency, seconds, 0};
  return RenderSfx("tone", std::span<const SfxLayer>(&layer, 1), 0.5f);
}

}  // namespace brontor::test
