#pragma once

#include <deque>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace brontor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger as this frame sees it. Positions are window pixels, origin at the top left.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Touches, the primary pointer and the accelerometer, as gameplay reads them each frame.
// Backends (SDL, the automation channel, tests) feed events in; BeginFrame turns the queue
// into this frame's state. A finger changes phase at most once per frame, so a press and a
// release that arrive between the same two frames are still seen as two frames.
class Input : public EngineSystem {
 public:
  // Feeding.
  void Press(int finger, Vec2 position);
  void Move(int finger, Vec2 position);
  void Release(int finger, Vec2 position);
  // Device acceleration in g; x is across the screen (tilt right is positive).
  void SetAcceleration(Vec3 g) { acceleration_ = g; }
  // Whether anything can tilt: a motion sensor, or keys and sticks standing in for one. A phone
  // browser without motion readings has neither, so the game offers no tilt steering there.
  void SetTiltAvailable(bool available) { tiltAvailable_ = available; }
  void SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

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
  enum class Kind { Press, Move, Release };
  struct Event {
    Kind kind;
    int finger;
    Vec2 position;
  };
  Touch* FindTouch(int finger);

  std::deque<Event> queue_;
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
