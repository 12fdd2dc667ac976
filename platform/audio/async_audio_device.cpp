#include "platform/audio/async_audio_device.h"

namespace brontor {

AsyncAudioDevice::AsyncAudioDevice(Opener open) : opening_(std::async(std::launch::async, std::move(open))) {}

AsyncAudioDevice::~AsyncAudioDevice() {
  if (opening_.valid()) opening_.get();
}

AudioDevice& AsyncAudioDevice::Opened() const {
  if (!device_) device_ = opening_.get();
  return *device_;
}

}  // namespace brontor
