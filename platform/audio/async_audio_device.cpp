#include "/tmp/ps/stamp.h"
#include "platform/audio/async_audio_device.h"

namespace brontor {

AsyncAudioDevice::AsyncAudioDevice(Opener open) : opening_(std::async(std::launch::async, [open]{ STAMP("A open start"); auto d = open(); STAMP("A opened"); return d; })) {}

AsyncAudioDevice::~AsyncAudioDevice() {
  if (opening_.valid()) opening_.get();
}

AudioDevice& AsyncAudioDevice::Opened() const {
  if (!device_) { STAMP("W audio wait"); device_ = opening_.get(); STAMP("W audio got"); }
  return *device_;
}

}  // namespace brontor
