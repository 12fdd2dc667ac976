#pragma once

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/ui_geometry.h"

union SDL_Event;

namespace brontor {

// What the browser adds to SDL's window: the page itself.
// - Audio starts on the first tap or key (browsers keep it suspended until a gesture), and the
//   sound stops while the page is hidden.
// - A page going hidden pauses the game at once, as losing focus does: the browser stops handing
//   out frames to a hidden page, so waiting for the next frame would be too late.
// - The device's motion readings are the accelerometer, asked for on the first tap where the
//   browser wants permission (iOS).
// - The screen's safe-area insets (a notch, a home indicator) are handed to the game's layout.
// - In a tab, the starting tap of a run takes the page full screen and upright; the screen is
//   kept awake while a run is played, and let sleep on pause, at game over and when hidden.
// One per page; it stays for the page's life.
class BrowserPage {
 public:
  explicit BrowserPage(Engine& engine);
  ~BrowserPage();
  BrowserPage(const BrowserPage&) = delete;
  BrowserPage& operator=(const BrowserPage&) = delete;

  // After the window's events: a motion reading replaces the resting accelerometer unless keys
  // are tilting (keyTilt != 0), and tilt is offered where motion arrives or keys are at hand
  // (a fine pointer, as on a desktop browser, comes with a keyboard).
  void UpdateInput(Input& input, float keyTilt) const;
  // Tells the page the game's first frame is drawn (the page's start-up time ends here).
  void FirstFrameDrawn() const;
  // The safe-area insets over the canvas, in its pixels.
  UiInsets SafeArea() const;
  // Whether a run is being played now; call every frame.
  void SetPlaying(bool playing);
  // In the frame of a run's starting tap.
  void RunStarted() const;

 private:
  static int Watch(void* self, SDL_Event* event);

  Engine& engine_;
  bool playing_ = false;
};

// Whether the page's sound runs: browsers let it only after the player's first gesture.
bool PageSoundRuns();

}  // namespace brontor
