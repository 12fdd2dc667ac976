#include "game/scene/save_notice.h"

#include "game/scene/ui_kit.h"
#include "platform/core/engine.h"
#include "platform/storage/save_access.h"

namespace brontor {

using namespace ui_kit;

void SaveNotice::Start() {
  if (!SaveAccess::TakeNotice()) {
    GetObject().SetActive(false);
    return;
  }
  hideAt_ = GetEngine().time.realtimeSinceStartup + kShownSeconds;
}

void SaveNotice::Update() {
  if (GetEngine().time.realtimeSinceStartup >= hideAt_) GetObject().SetActive(false);
}

void BuildSaveNotice(Engine& engine, Object* canvas) {
  // Low on the screen, above the banner, clear of the start screen's texts.
  Object* notice = Box(engine, canvas, "SaveNotice", kBottom, {0, 300}, {1000, 90});
  AddLabel(notice, SaveNotice::kText, 40, palette::kYellow);
  notice->AddComponent<SaveNotice>();
}

}  // namespace brontor
