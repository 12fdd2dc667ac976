#include "platform/audio/held_audio_device.h"

namespace brontor {

HeldAudioDevice::HeldAudioDevice(Opener open, std::function<bool()> mayRun)
    : open_(std::move(open)), mayRun_(std::move(mayRun)) {}

AudioDevice& HeldAudioDevice::Opened() const {
  if (!device_) device_ = open_();
  return *device_;
}

bool HeldAudioDevice::Runs() {
  if (!runs_ && advances_ >= 1 && mayRun_()) runs_ = true;
  return runs_;
}

VoiceId HeldAudioDevice::Start(const AudioClipPtr& clip, const VoiceParams& params, float offsetSeconds, bool paused) {
  if (!clip) return 0;
  Voice v;
  if (Runs()) {
    v.started = Opened().Start(clip, params, offsetSeconds, paused);
    if (v.started == 0) return 0;
  } else {
    v.clip = clip;
    v.params = params;
    v.offset = offsetSeconds;
    v.paused = paused;
  }
  if (++last_ == 0) ++last_;
  voices_[last_] = std::move(v);
  return last_;
}

void HeldAudioDevice::SetParams(VoiceId voice, const VoiceParams& params) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.started) device_->SetParams(it->second.started, params);
  else it->second.params = params;
}

void HeldAudioDevice::SetPaused(VoiceId voice, bool paused) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.started) device_->SetPaused(it->second.started, paused);
  else it->second.paused = paused;
}

void HeldAudioDevice::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (it->second.started) device_->Stop(it->second.started);
  voices_.erase(it);
}

bool HeldAudioDevice::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  return it->second.started ? device_->IsPlaying(it->second.started) : true;
}

float HeldAudioDevice::Offset(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0;
  return it->second.started ? device_->Offset(it->second.started) : it->second.offset;
}

void HeldAudioDevice::Advance(float realSeconds) {
  // Nothing at the first frame's end (the frame is not on screen until this returns), and one
  // thing a frame after it.
  if (advances_++ == 0) return;
  if (!device_) {
    Opened();
  } else if (!heldStarted_ && Runs()) {
    heldStarted_ = true;
    for (auto it = voices_.begin(); it != voices_.end();) {
      Voice& v = it->second;
      if (!v.started) {
        v.started = device_->Start(v.clip, v.params, v.offset, v.paused);
        v.clip.reset();
        // No voice to spare: it ends, as one the device refused at once would have.
        if (v.started == 0) {
          it = voices_.erase(it);
          continue;
        }
      }
      ++it;
    }
  } else if (!runs_) {
    // A held clip rendered ahead of its start.
    for (auto& [id, v] : voices_) {
      if (v.started || v.rendered) continue;
      v.rendered = true;
      v.clip->Samples();
      break;
    }
  }
  device_->Advance(realSeconds);
}

}  // namespace brontor
