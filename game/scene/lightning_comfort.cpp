/*
 * Copies two player settings onto the lightning flash, again at each update.
 */
#include "game/scene/lightning_comfort.h"

#include "platform/core/engine.h"
#include "platform/render/lightning_flash.h"
#include "platform/services/player_settings.h"

namespace brontor {

void LightningComfort::Apply() {
  LightningFlash* flash = Flash.Get();
  if (!flash) return;
  const PlayerSettingsValues& settings = PlayerSettingsOf(GetEngine());
  // Both flags are assigned every time, so turning a setting off clears its flag.
  flash->gentle = settings.reduceFlashing;
  flash->unlit = settings.reduceMotion;
}

}  // namespace brontor
