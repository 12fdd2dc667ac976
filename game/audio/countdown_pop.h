#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace brontor {

class AudioSource;

// The look and sound of a countdown label: each new number pops in with a beep, and the
// label's hiding at the end sounds the "go". It keeps real time, so it plays while the scene
// is frozen.
class CountdownPop : public ComponentT<CountdownPop> {
 public:
  AudioClipPtr beep;
  AudioClipPtr go;
  // Plays the "go"; it sits on an object that stays shown.
  Ref<AudioSource> goSource;
  float popSeconds = 0.35f;
  float popScale = 0.7f;

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  std::string shown_;
  float age_ = 0;
  bool counted_ = false;
};

}  // namespace brontor
