#pragma once

namespace brontor {

// What the game asks of the device's screen; the window (or the phone) applies it.
struct ScreenSettings {
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
  // Seconds without input before the screen may dim, or one of the two values above.
  int sleepTimeout = kSystemSetting;
};

}  // namespace brontor
