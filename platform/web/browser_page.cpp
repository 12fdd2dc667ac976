#include "platform/web/browser_page.h"

#include <SDL.h>

#include "platform/input/device_motion.h"

// The page side, in browser_page.js.
extern "C" {
void brontor_page_install();
int brontor_page_motion(float* reading);
int brontor_page_fine_pointer();
void brontor_page_first_frame();
void brontor_page_safe_area(float* insets);
void brontor_page_playing(int playing);
void brontor_page_run_started();
int brontor_page_sound_runs();
}

namespace brontor {

BrowserPage::BrowserPage(Engine& engine) : engine_(engine) {
  brontor_page_install();
  // Watchers see each event as SDL receives it, inside the browser's own event handler.
  SDL_AddEventWatch(&BrowserPage::Watch, this);
}

BrowserPage::~BrowserPage() { SDL_DelEventWatch(&BrowserPage::Watch, this); }

int BrowserPage::Watch(void* self, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_HIDDEN)
    static_cast<BrowserPage*>(self)->engine_.ReportApplicationPause(true);
  return 0;
}

void BrowserPage::UpdateInput(Input& input, float keyTilt) const {
  float reading[4] = {};
  const bool motion = brontor_page_motion(reading) != 0;
  input.SetTiltAvailable(motion || brontor_page_fine_pointer() != 0);
  if (motion && keyTilt == 0)
    input.SetAcceleration(AccelerationFromDeviceMotion({reading[0], reading[1], reading[2]}, int(reading[3])));
}

void BrowserPage::FirstFrameDrawn() const { brontor_page_first_frame(); }

UiInsets BrowserPage::SafeArea() const {
  float insets[4] = {};
  brontor_page_safe_area(insets);
  return {insets[0], insets[1], insets[2], insets[3]};
}

void BrowserPage::SetPlaying(bool playing) {
  if (playing == playing_) return;
  playing_ = playing;
  brontor_page_playing(playing ? 1 : 0);
}

void BrowserPage::RunStarted() const { brontor_page_run_started(); }

bool PageSoundRuns() { return brontor_page_sound_runs() != 0; }

}  // namespace brontor
