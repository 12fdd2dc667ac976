#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/component.h"

namespace brontor {

class AudioSystem;

// Which of the mixer's two volumes a source plays under: the player sets music and effects
// apart.
enum class AudioBus { Effects, Music };

// Plays one clip at a time, heard through the engine's AudioSystem. The settings are scene
// data; changing volume, pitch or loop while playing takes effect at the end of the frame.
// Time scale does not touch sound: slow motion that should sound slow sets the pitch.
class AudioSource : public ComponentT<AudioSource> {
 public:
  AudioClipPtr clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  // Plays the clip whenever the source becomes enabled in an active object.
  bool playOnAwake = false;
  AudioBus bus = AudioBus::Effects;

  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  // Plays the clip from the start, cutting off what this source was playing.
  void Play();
  // Plays the clip after this many real seconds. The delay is real time, not game time, like
  // the audio clock of the engines the game was designed against: a frozen scene (time scale 0)
  // does not hold it back, but a paused listener or a paused application does.
  void PlayDelayed(float seconds);
  void Stop();
  // True from Play (or PlayDelayed) until Stop or until a clip that does not loop ends.
  bool IsPlaying() const;
  // Seconds into the clip (0 while waiting for a delayed start).
  float GetTime() const;
  // Jumps to a place in the clip; the next Play starts there if the source is not playing.
  void SetTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

 private:
  friend class AudioSystem;
  // What the AudioSystem is doing for this source. Never copied: a copy starts silent.
  struct Playback {
    Ref<AudioSystem> system;
    AudioClipPtr playing;
    VoiceId voice = 0;
    VoiceParams sent;
    float delay = 0;
    float startTime = 0;
    bool pending = false;
    bool listed = false;
  };
  AudioSystem* System() const;
  Playback playback_;
};

}  // namespace brontor
