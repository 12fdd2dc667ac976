#include "game/audio/audio_fade_out.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace brontor {

// The source is held by reference-that-notices: a source removed mid-fade ends the fade.
Routine AudioFadeOut::FadeOut(AudioSource& audioSource, float FadeTime) {
  Ref<AudioSource> source(&audioSource);
  const float startVolume = source->volume;
  while (source && source->volume > 0) {
    const float dt = source->GetEngine().time.deltaTime;
    source->volume = FadeTime > 0 ? source->volume - startVolume * dt / FadeTime : 0;
    co_await NextFrame();
  }
  if (!source) co_return;
  source->Stop();
  source->volume = startVolume;
}

Routine AudioFadeOut::FadeOutChangeClip(AudioSource& audioSource, float FadeTime, AudioClipPtr playClip) {
  Ref<AudioSource> source(&audioSource);
  co_await FadeOut(audioSource, FadeTime);
  if (!source) co_return;
  source->clip = std::move(playClip);
  source->Play();
}

}  // namespace brontor
