#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_api.h"

namespace brontor {

void SdlInputMapper::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  windowWidth_ = std::max(1, windowWidth);
  windowHeight_ = std::max(1, windowHeight);
  drawableWidth_ = std::max(1, drawableWidth);
  drawableHeight_ = std::max(1, drawableHeight);
}

Vec2 SdlInputMapper::FromWindow(float x, float y) const {
  return {x * float(drawableWidth_) / float(windowWidth_), y * float(drawableHeight_) / float(windowHeight_)};
}

void SdlInputMapper::BeginPump(Input& input) {
  // Any swipe still held was pressed during an earlier pump: lift it now.
  if (swipePending_) {
    input.Release(kSwipeFinger, swipeEnd_);
    swipePending_ = false;
  }
}

void SdlInputMapper::Swipe(int direction, Input& input) {
  Vec2 centre{drawableWidth_ * 0.5f, drawableHeight_ * 0.5f};
  if (swipePending_) input.Release(kSwipeFinger, swipeEnd_);
  input.Press(kSwipeFinger, centre);
  swipeEnd_ = centre + Vec2{kSwipeDistance * float(direction), 0};
  swipePending_ = true;
}

void SdlInputMapper::Arrow(NavKey key, bool repeat, Input& input) {
  if (input.Navigating()) {
    input.Navigate(key);
    return;
  }
  if (repeat) return;
  if (key == NavKey::Left) Swipe(-1, input);
  if (key == NavKey::Right) Swipe(1, input);
}

void SdlInputMapper::Stick(float value, bool& armed, NavKey toward, NavKey away, Input& input) {
  if (std::fabs(value) < kStickRearm) armed = true;
  if (!armed || std::fabs(value) < kStickNavigate || !input.Navigating()) return;
  armed = false;
  input.Navigate(value > 0 ? toward : away);
}

int SdlInputMapper::FingerSlot(int64_t touchFinger, bool create) {
  // Slot 0 is the mouse's finger, so screen fingers count from 1. SDL finger ids may be 0.
  int64_t key = touchFinger + 1;
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i] == key) return int(i) + 1;
  if (!create) return -1;
  for (size_t i = 0; i < fingers_.size(); ++i)
    if (fingers_[i] == 0) {
      fingers_[i] = key;
      return int(i) + 1;
    }
  fingers_.push_back(key);
  return int(fingers_.size());
}

void SdlInputMapper::HandleEvent(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 p{e.tfinger.x * float(drawableWidth_), e.tfinger.y * float(drawableHeight_)};
      int slot = FingerSlot(int64_t(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      if (e.type == SDL_FINGERDOWN) input.Press(slot, p);
      else if (e.type == SDL_FINGERMOTION) input.Move(slot, p);
      else {
        input.Release(slot, p);
        fingers_[size_t(slot - 1)] = 0;
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also report themselves as a mouse; those copies are already fingers.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      input.Press(0, FromWindow(float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      input.Move(0, FromWindow(float(e.motion.x), float(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      input.Release(0, FromWindow(float(e.button.x), float(e.button.y)));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool down = e.type == SDL_KEYDOWN;
      SDL_Keycode k = e.key.keysym.sym;
      const bool repeat = e.key.repeat != 0;
      if (down) {
        if (k == SDLK_LEFT) Arrow(NavKey::Left, repeat, input);
        if (k == SDLK_RIGHT) Arrow(NavKey::Right, repeat, input);
        if (k == SDLK_UP) Arrow(NavKey::Up, repeat, input);
        if (k == SDLK_DOWN) Arrow(NavKey::Down, repeat, input);
        if (!repeat && (k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_SPACE)) input.Navigate(NavKey::Submit);
        if (!repeat && (k == SDLK_ESCAPE || k == SDLK_AC_BACK)) input.Navigate(NavKey::Back);
      }
      if (k == SDLK_a) keyLeft_ = down;
      if (k == SDLK_d) keyRight_ = down;
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      sdl::api.GameControllerOpen(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: Arrow(NavKey::Left, false, input); break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: Arrow(NavKey::Right, false, input); break;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: Arrow(NavKey::Up, false, input); break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: Arrow(NavKey::Down, false, input); break;
        case SDL_CONTROLLER_BUTTON_A: input.Navigate(NavKey::Submit); break;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_START: input.Navigate(NavKey::Back); break;
        default: break;
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const float v = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        stickX_ = std::fabs(v) < kStickDeadZone ? 0 : v;
        Stick(v, stickXArmed_, NavKey::Right, NavKey::Left, input);
      }
      // The stick's y grows downwards.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) Stick(v, stickYArmed_, NavKey::Down, NavKey::Up, input);
      break;
    }
    case SDL_SENSORUPDATE: {
      SDL_Sensor* s = sdl::api.SensorFromInstanceID(e.sensor.which);
      if (s && sdl::api.SensorGetType(s) == SDL_SENSOR_ACCEL) {
        // Metres per second squared to g; the game reads x across the screen.
        hasSensor_ = true;
        sensor_ = {e.sensor.data[0] / SDL_STANDARD_GRAVITY, e.sensor.data[1] / SDL_STANDARD_GRAVITY,
                   e.sensor.data[2] / SDL_STANDARD_GRAVITY};
      }
      break;
    }
    default:
      break;
  }
}

float SdlInputMapper::KeyTilt() const {
  float keys = (keyRight_ ? kKeyTilt : 0) - (keyLeft_ ? kKeyTilt : 0);
  return keys != 0 ? keys : stickX_ * kKeyTilt;
}

void SdlInputMapper::EndPump(Input& input) {
  input.SetScreenSize(drawableWidth_, drawableHeight_);
  float tilt = KeyTilt();
  Vec3 a = hasSensor_ ? sensor_ : Vec3{0, 0, -1};
  if (tilt != 0 || !hasSensor_) a.x = tilt;
  // Only news from the desktop's keys, stick or sensor is passed on, so that a tilt set by
  // someone else (the automation channel) holds until the player tilts.
  if (a == written_) return;
  written_ = a;
  input.SetAcceleration(a);
}

}  // namespace brontor
