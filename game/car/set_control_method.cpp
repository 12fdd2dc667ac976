#include "game/car/set_control_method.h"

#include "game/state/global_variables.h"
#include "platform/core/engine.h"

namespace brontor {

void SetControlMethod::Choose(bool swipe) {
  GlobalVariables::swipeControl = swipe;
  if (ControlPanel) ControlPanel->SetActive(false);
  GetEngine().time.timeScale = 2;
  GlobalVariables::Save2();
}

}  // namespace brontor
