/*
 * Builds the start screen's replay button and ties it to the replay library. The component decides
 * once, at scene start, whether its object is shown, and a click goes straight on to the library.
 */
#include "game/scene/watch_button.h"

#include "game/scene/hud.h"
#include "game/scene/service_panels.h"
#include "game/scene/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/services/replay_library.h"

namespace brontor {

using namespace ui_kit;

void WatchLastRunButton::Start() {
  const ReplayLibrary* replays = GetEngine().GetService<ReplayLibrary>();
  // Without a replay service, or with no run kept, the whole object is switched off.
  GetObject().SetActive(replays && replays->HasLastRun());
}

void WatchLastRunButton::OnWatchClick() {
  if (ReplayLibrary* replays = GetEngine().GetService<ReplayLibrary>()) replays->WatchLastRun();
}

void BuildWatchButton(Engine& engine, const Hud& hud) {
  Object* o = Box(engine, hud.UpgradePanel, "WatchButton", kTop, {0, 38}, {380, 96}, {0.5f, 0});
  auto* watch = o->AddComponent<WatchLastRunButton>();
  AddButton(engine, o, palette::kCyan, nullptr, WatchLastRunButton::kLabel, 40, Call(watch, &WatchLastRunButton::OnWatchClick));
  Skin(o->GetComponent<Image>(), "Button");
}

}  // namespace brontor
