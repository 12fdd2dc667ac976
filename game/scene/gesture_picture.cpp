#include "game/scene/gesture_picture.h"

#include "game/state/global_variables.h"

namespace brontor {

void GesturePicture::OnEnable() {
  if (Swipe) Swipe->SetActive(GlobalVariables::swipeControl);
  if (Tilt) Tilt->SetActive(!GlobalVariables::swipeControl);
}

}  // namespace brontor
