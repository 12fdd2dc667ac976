#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace brontor {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentT<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      bus(other.bus) {}

AudioSource::~AudioSource() {
  if (AudioSystem* s = playback_.system.Get()) s->Stop(*this);
}

AudioSystem* AudioSource::System() const {
  if (AudioSystem* s = playback_.system.Get()) return s;
  return GetEngine().GetService<AudioSystem>();
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source");
    return;
  }
  if (AudioSystem* s = System()) s->Play(*this, seconds);
}

void AudioSource::Stop() {
  if (AudioSystem* s = playback_.system.Get()) s->Stop(*this);
}

bool AudioSource::IsPlaying() const {
  AudioSystem* s = playback_.system.Get();
  return s && s->IsPlaying(*this);
}

float AudioSource::GetTime() const {
  AudioSystem* s = playback_.system.Get();
  return s ? s->Offset(*this) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  playback_.startTime = seconds < 0 ? 0 : seconds;
  if (playback_.voice != 0 && IsPlaying()) Play();
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnApplicationPause(bool paused) {
  if (AudioSystem* s = System()) s->SyncPause();
}

}  // namespace brontor
