#include "game/audio/countdown_pop.h"
#include "game/scene/run_end/run_end_panels.h"
#include "game/scene/sounds/game_sounds.h"
#include "game/scene/ui_kit.h"
#include "platform/audio/audio_source.h"

namespace brontor {

using namespace ui_kit;

Object* BuildTimerText(Engine& e, Object* canvas) {
  Object* timer = Box(e, canvas, "TimerText", kCenter, {0, 150}, {600, 420});
  AddLabel(timer, "3", 360, palette::kYellow, TextAnchor::MiddleCenter, 12);
  timer->AddComponent<AudioSource>();
  auto* pop = timer->AddComponent<CountdownPop>();
  pop->beep = GetGameSounds().countdownBeep;
  // The "go" must outlast the label, which is hidden the moment the count ends.
  Object* go = e.CreateObject("CountdownGo", canvas);
  pop->goSource = go->AddComponent<AudioSource>();
  pop->go = GetGameSounds().countdownGo;
  timer->SetActive(false);
  return timer;
}

}  // namespace brontor
