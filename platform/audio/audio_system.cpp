/*
 * Sources reach the device through one list, active_, which holds those that are playing or
 * waiting. Play lists a source and starts its voice at once or leaves it pending; EndFrame then
 * ticks each listed source, which counts down delays, passes on changed settings and drops what
 * has ended. The listed flag in a source's playback record mirrors its place in active_, and the
 * two must change together.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_listener.h"

namespace brontor {
namespace {
// Devices accept only a sane range; a pitch of 0 would freeze a voice on one sample.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 8.0f;
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {}

// Clearing each record also clears its link to this system, so a source that outlives it finds
// nothing to call.
AudioSystem::~AudioSystem() {
  for (AudioSource* s : active_) {
    if (s->playback_.voice) device_->Stop(s->playback_.voice);
    s->playback_ = {};
  }
}

void AudioSystem::Attach(Engine& engine) {
  engine_ = &engine;
  engine.AddSystem(this);
  engine.RegisterService<AudioSystem>(this);
}

void AudioSystem::Detach(Engine& engine) {
  engine.RemoveSystem(this);
  // The service is cleared only if it is still this system, so a replacement registered meanwhile
  // stays.
  if (engine.GetService<AudioSystem>() == this) engine.RegisterService<AudioSystem>(nullptr);
  if (engine_ == &engine) engine_ = nullptr;
}

// A source at volume 0.5 on a bus at 0.4 is sent as 0.2, and a pitch of 0 is sent as 0.01.
VoiceParams AudioSystem::ParamsOf(const AudioSource& source) const {
  return VoiceParams{std::clamp(source.volume, 0.0f, 1.0f) * BusVolume(source.bus),
                     std::clamp(source.pitch, kMinPitch, kMaxPitch), source.loop};
}

void AudioSystem::SetBusVolume(AudioBus bus, float volume) {
  // Clamping would let a NaN through, so a volume that is not finite becomes full volume.
  busVolumes_[static_cast<size_t>(bus)] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
  for (AudioSource* s : active_) {
    auto& p = s->playback_;
    if (!p.voice || s->bus != bus) continue;
    p.sent = ParamsOf(*s);
    device_->SetParams(p.voice, p.sent);
  }
}

float AudioSystem::HeardVolume(const AudioSource& source) const {
  const auto& p = source.playback_;
  return p.listed && p.voice ? p.sent.volume : 0.0f;
}

void AudioSystem::SyncPause() {
  const bool paused = AudioListener::Silent() || (engine_ && engine_->ApplicationPaused());
  if (paused == outputPaused_) return;
  outputPaused_ = paused;
  for (AudioSource* s : active_)
    if (s->playback_.voice) device_->SetPaused(s->playback_.voice, paused);
}

// The pause state is synced first because StartVoice hands it to the device with the new voice.
// startTime survives EndVoice, which is how a place chosen by SetTime reaches this start.
void AudioSystem::Play(AudioSource& source, float delaySeconds) {
  SyncPause();
  EndVoice(source);
  auto& p = source.playback_;
  p.system = this;
  if (!p.listed) {
    active_.push_back(&source);
    p.listed = true;
  }
  p.pending = true;
  p.delay = delaySeconds;
  if (delaySeconds <= 0) StartVoice(source);
}

void AudioSystem::StartVoice(AudioSource& source) {
  auto& p = source.playback_;
  p.pending = false;
  p.playing = source.clip;
  p.sent = ParamsOf(source);
  p.voice = source.clip ? device_->Start(source.clip, p.sent, p.startTime, outputPaused_) : 0;
  // The chosen place serves one start only; the next Play begins at 0 again.
  p.startTime = 0;
  if (p.voice == 0) Unlist(source);
}

void AudioSystem::EndVoice(AudioSource& source) {
  auto& p = source.playback_;
  if (p.voice) device_->Stop(p.voice);
  p.voice = 0;
  p.pending = false;
  p.playing.reset();
}

void AudioSystem::Unlist(AudioSource& source) {
  auto& p = source.playback_;
  if (!p.listed) return;
  p.listed = false;
  // The listed check above guarantees that the search succeeds; erasing the end iterator would be
  // undefined.
  active_.erase(std::find(active_.begin(), active_.end(), &source));
}

void AudioSystem::Stop(AudioSource& source) {
  EndVoice(source);
  Unlist(source);
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
  const auto& p = source.playback_;
  if (!p.listed) return false;
  return p.pending || (p.voice && device_->IsPlaying(p.voice));
}

float AudioSystem::Offset(const AudioSource& source) const {
  const auto& p = source.playback_;
  return p.voice ? device_->Offset(p.voice) : 0.0f;
}

// A delay of 0.05 with frames of 0.016 seconds leaves 0.034, 0.018 and 0.002, then drops below
// zero, so the voice starts on the fourth tick. While output is paused the delay stands still.
bool AudioSystem::Tick(AudioSource& source, float realSeconds) {
  auto& p = source.playback_;
  if (p.pending) {
    if (!outputPaused_) p.delay -= realSeconds;
    if (p.delay > 0) return true;
    StartVoice(source);
    return p.voice != 0;
  }
  // Giving a playing source another clip silences it, as assigning a clip does in the editor.
  if (!p.voice || !device_->IsPlaying(p.voice) || source.clip != p.playing) {
    EndVoice(source);
    return false;
  }
  VoiceParams now = ParamsOf(source);
  if (now.volume != p.sent.volume || now.pitch != p.sent.pitch || now.loop != p.sent.loop) {
    device_->SetParams(p.voice, now);
    p.sent = now;
  }
  return true;
}

// Pause state comes first so that delays are held back correctly, and the device advances before
// the ticks so that a clip ending in this step is noticed in the same frame.
void AudioSystem::EndFrame(Engine& engine) {
  engine_ = &engine;
  SyncPause();
  const float dt = engine.time.unscaledDeltaTime;
  device_->Advance(dt);
  // StartVoice may unlist a source that got no voice, so walk a copy-free index loop backwards.
  for (size_t i = active_.size(); i-- > 0;) {
    if (i >= active_.size()) continue;
    AudioSource* s = active_[i];
    if (!Tick(*s, dt)) Unlist(*s);
  }
}

}  // namespace brontor
