#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/input/input_recording.h"

namespace brontor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as this frame sees it. Positions are window pixels, origin at the top left.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// What a desktop's keys and a gamepad's buttons ask of the user interface: move the focus,
// press what has it, go back.
enum class NavKey : uint8_t { Up, Down, Left, Right, Submit, Back };

// Touches, the primary pointer and the accelerometer, as gameplay reads them each frame.
// Backends (SDL, the automation channel, tests) feed events in; BeginFrame turns the queue
// into this frame's state. A finger changes phase at most once per frame, so a press and a
// release that arrive between the same two frames are still seen as two frames.
//
// BeginFrame is the one place where play reads what the devices fed, so it is where a recording
// listens and where a replay feeds the recorded frames back instead; while a replay feeds it,
// whatever else feeds the input is ignored.
class Input : public EngineSystem {
 public:
  // Feeding.
  void Press(int finger, Vec2 position) { Feed({TouchEventKind::Press, finger, position}); }
  void Move(int finger, Vec2 position) { Feed({TouchEventKind::Move, finger, position}); }
  void Release(int finger, Vec2 position) { Feed({TouchEventKind::Release, finger, position}); }
  // Device acceleration in g; x is across the screen (tilt right is positive).
  void SetAcceleration(Vec3 g) {
    if (!playback_) acceleration_ = g;
  }
  // Whether anything can tilt: a motion sensor, or keys and sticks standing in for one. A phone
  // browser without motion readings has neither, so the game offers no tilt steering there.
  void SetTiltAvailable(bool available) {
    if (!playback_) tiltAvailable_ = available;
  }
  void SetScreenSize(int width, int height) {
    if (playback_) return;
    screenWidth_ = width;
    screenHeight_ = height;
  }

  // Keys and buttons for the user interface, kept until the game host hands them on between
  // frames. A replay ignores them: what they pressed is in the recording.
  void Navigate(NavKey key) {
    if (!playback_) navigation_.push_back(key);
  }
  std::vector<NavKey> TakeNavigation() { return std::exchange(navigation_, {}); }
  // Whether the arrow keys and the stick move the focus now (a panel or the start screen's
  // buttons are up) rather than steer. The user interface answers.
  bool Navigating() const { return navigating_ && navigating_(); }
  void SetNavigationProbe(std::function<bool()> probe) { navigating_ = std::move(probe); }

  // Null to stop. The input keeps no ownership.
  void SetRecorder(InputRecorder* recorder) { recorder_ = recorder; }
  void SetPlayback(InputPlayback* playback) { playback_ = playback; }

  // Reading.
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // The primary pointer: the first touch (a mouse drag arrives as a touch).
  bool PointerHeld() const { return pointerHeld_; }
  bool PointerDown() const { return pointerDown_; }
  bool PointerUp() const { return pointerUp_; }
  Vec2 PointerPosition() const { return pointerPosition_; }
  Vec3 Acceleration() const { return acceleration_; }
  bool TiltAvailable() const { return tiltAvailable_; }
  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  bool HasPendingEvents() const { return !queue_.empty(); }

  void BeginFrame(Engine& engine) override;

 private:
  void Feed(const TouchEvent& e) {
    if (!playback_) queue_.push_back(e);
  }
  void TakeFrame();
  Touch* FindTouch(int finger);

  std::deque<TouchEvent> queue_;
  std::vector<NavKey> navigation_;
  std::function<bool()> navigating_;
  // Events of earlier frames waiting at the front of the queue; the rest came since.
  size_t heldOver_ = 0;
  InputRecorder* recorder_ = nullptr;
  InputPlayback* playback_ = nullptr;
  InputFrame taken_;
  std::vector<Touch> touches_;
  std::vector<int> changedThisFrame_;
  Vec2 pointerPosition_;
  bool pointerHeld_ = false;
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  Vec3 acceleration_{0, 0, -1};
  bool tiltAvailable_ = true;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
};

}  // namespace brontor
