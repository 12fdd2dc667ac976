#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/audio/audio_device.h"

namespace brontor {

// A device whose voices wait until the sound may run, and the first frame is drawn. A browser
// lets a page sound only after the player's first gesture; a voice started before then would not
// be heard, and neither its clip (a whole song, rendered on first use) nor the device itself (a
// browser's audio context) need hold up the game's first frame in any case. Until then a started
// voice is held: it plays, as far as the game can tell, from where it was asked to, without
// moving on (as a suspended page's sound does), and starts for real at the end of the first frame
// after both. The device opens at the end of the second frame (or when first needed), and held
// clips that still wait for the sound are rendered one a frame after that, so the gesture finds
// them ready.
class HeldAudioDevice final : public AudioDevice {
 public:
  using Opener = std::function<std::unique_ptr<AudioDevice>()>;
  // The opener must return a device (a null one at worst); mayRun is asked, from the second
  // frame on, until it first says yes.
  HeldAudioDevice(Opener open, std::function<bool()> mayRun);

  std::string_view Name() const override { return Opened().Name(); }
  VoiceId Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool paused) override;
  void SetParams(VoiceId voice, const VoiceParams& params) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  float Offset(VoiceId voice) const override;
  void Advance(float realSeconds) override;

 private:
  struct Voice {
    VoiceId started = 0;  // the device's voice, once it has one
    AudioClipPtr clip;    // while held
    VoiceParams params;
    float offset = 0;
    bool paused = false;
    bool rendered = false;
  };
  bool Runs();
  AudioDevice& Opened() const;

  Opener open_;
  mutable std::unique_ptr<AudioDevice> device_;
  std::function<bool()> mayRun_;
  bool runs_ = false;
  bool heldStarted_ = false;
  int advances_ = 0;
  // Ids of this device's own, in the order the voices were started.
  std::map<VoiceId, Voice> voices_;
  VoiceId last_ = 0;
};

}  // namespace brontor
