#include "game/scene/run_end/run_end_panels.h"
#include "game/scene/ui_kit.h"

namespace brontor {

using namespace ui_kit;

Object* BuildPauseText(Engine& e, Object* canvas, Object* pauseButton) {
  Object* pause = Fill(e, canvas, "PauseText");
  AddImage(pause, palette::kDim, nullptr, true);
  AddLabel(Box(e, pause, "Label", kCenter, {0, 120}, {1000, 200}), "PAUSED", 170, palette::kYellow, TextAnchor::MiddleCenter, 10);
  AddLabel(Box(e, pause, "Hint", kCenter, {0, -40}, {1000, 80}), "Press play to drive on", 52);
  if (pauseButton) pause->SetSiblingIndex(pauseButton->SiblingIndex());
  pause->SetActive(false);
  return pause;
}

}  // namespace brontor
