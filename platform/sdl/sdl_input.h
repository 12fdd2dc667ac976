#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/input.h"

union SDL_Event;

namespace brontor {

// Desktop and phone controls turned into the game's touches and tilt:
// - touch screen fingers keep their phases (positions scaled from 0..1 to drawable pixels);
// - a left-button mouse drag is finger 0;
// - Left/Right arrows and a gamepad's d-pad swipe: a press at the screen centre, released
//   200 px to that side on the next pump;
// - A/D or a gamepad's left stick tilt (about 0.35 g across while held); otherwise a real
//   accelerometer, where the device has one;
// - while the user interface has controls for the keys (a panel, the start screen's buttons),
//   the arrows, the d-pad and the stick move its focus instead of swiping; Enter, Space or a
//   gamepad's A press what has it, Escape or B (or Start) go back.
// Window coordinates (mouse) are scaled to drawable pixels, so touches line up with what is
// drawn on high-density screens too.
class SdlInputMapper {
 public:
  // Tuning.
  static constexpr float kKeyTilt = 0.35f;
  static constexpr float kSwipeDistance = 200;
  static constexpr int kSwipeFinger = 90;
  static constexpr float kStickDeadZone = 0.2f;
  // The stick moves the focus once it is pushed this far, and again after it has come back.
  static constexpr float kStickNavigate = 0.6f;
  static constexpr float kStickRearm = 0.3f;

  // The sizes of the window (event coordinates) and of the drawable (pixels drawn).
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Starts a pump: releases a key swipe pressed during the previous pump.
  void BeginPump(Input& input);
  void HandleEvent(const SDL_Event& event, Input& input);
  // Ends a pump: hands the tilt to the input.
  void EndPump(Input& input);

  float KeyTilt() const;

 private:
  void Swipe(int direction, Input& input);
  // An arrow, the d-pad or the stick: focus or, for left and right, a swipe.
  void Arrow(NavKey key, bool repeat, Input& input);
  void Stick(float value, bool& armed, NavKey toward, NavKey away, Input& input);
  int FingerSlot(int64_t touchFinger, bool create);
  Vec2 FromWindow(float x, float y) const;

  int windowWidth_ = 540, windowHeight_ = 960;
  int drawableWidth_ = 540, drawableHeight_ = 960;
  bool mouseDown_ = false;
  std::vector<int64_t> fingers_;  // touch-screen finger ids by slot; 0 means free
  bool swipePending_ = false;
  Vec2 swipeEnd_;
  bool keyLeft_ = false, keyRight_ = false;
  float stickX_ = 0;
  bool stickXArmed_ = true, stickYArmed_ = true;
  bool hasSensor_ = false;
  Vec3 sensor_{0, 0, -1};
  Vec3 written_{0, 0, -1};  // the acceleration last handed to Input (its resting value at first)
};

}  // namespace brontor
