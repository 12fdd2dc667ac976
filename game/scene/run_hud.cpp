#include "game/scene/run_hud.h"

#include "game/car/move_car.h"

namespace brontor {

void RunHud::Start() {
  if (RunBar) RunBar->SetActive(false);
}

// The car controller switches on at the starting tap; from then on the run's bar stays, also
// through the level's end.
void RunHud::Update() {
  if (!mc || !mc->Enabled()) return;
  if (RunBar) RunBar->SetActive(true);
  for (const Ref<Object>& o : StartOnly)
    if (o) o->SetActive(false);
  SetEnabled(false);
}

}  // namespace brontor
