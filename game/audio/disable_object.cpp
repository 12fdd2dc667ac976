#include "game/audio/disable_object.h"

namespace brontor {

// Hiding the object stops the sequence, so a second showing starts a fresh full wait.
void DisableObject::OnEnable() { StartCoroutine(HideAfterDelay()); }

Routine DisableObject::HideAfterDelay() {
  co_await WaitForSeconds(time);
  GetObject().SetActive(false);
}

}  // namespace brontor
