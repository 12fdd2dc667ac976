#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/async_audio_device.h"
#include "tests/audio/forwarding_device.h"

namespace brontor {
namespace {

// A null device that says when it goes.
class WatchedDevice final : public ForwardingDevice {
 public:
  explicit WatchedDevice(bool& closed) : closed_(closed) {}
  ~WatchedDevice() override { closed_ = true; }

 private:
  bool& closed_;
};

TEST(AsyncAudioDeviceTest, OpensOnAnotherThreadAndPassesEveryCallOn) {
  std::thread::id openedOn;
  bool closed = false;
  {
    AsyncAudioDevice device([&] {
      openedOn = std::this_thread::get_id();
      return std::make_unique<WatchedDevice>(closed);
    });
    const VoiceId voice = device.Start(MakeClip("second", 1000, std::vector<float>(1000, 0.0f)), {}, 0, false);
    EXPECT_NE(openedOn, std::this_thread::get_id());
    EXPECT_EQ(device.Name(), "null");
    ASSERT_NE(voice, 0u);
    device.Advance(0.5f);
    EXPECT_TRUE(device.IsPlaying(voice));
    EXPECT_FLOAT_EQ(device.Offset(voice), 0.5f);
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_FALSE(closed);
  }
  EXPECT_TRUE(closed);
}

TEST(AsyncAudioDeviceTest, ADeviceNeverUsedIsStillClosed) {
  bool closed = false;
  { AsyncAudioDevice device([&] { return std::make_unique<WatchedDevice>(closed); }); }
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace brontor
