#include "game/services/native_share_script.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/renderer.h"
#include "platform/services/analytics.h"
#include "platform/services/settings.h"
#include "platform/services/share.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"

namespace brontor {

std::string NativeShareScript::ShareText(const std::string& storeLink) { return std::string(kInvitation) + "\n" + storeLink; }

void NativeShareScript::ScreenshotNShare() {
  if (auto* analytics = GetEngine().GetService<Analytics>()) analytics->DesignEvent("ShareClicked");
  StartCoroutine(TakeScreenshot());
}

Routine NativeShareScript::TakeScreenshot() {
  const std::string path = DataFolder::Path() + "/screenshot.png";
  // A picture left by an earlier share would pass the existence test at once and be sent
  // instead of this one.
  RemoveFile(path);
  auto* renderer = GetEngine().GetService<Renderer>();
  if (!renderer || !renderer->CaptureScreenshot(path)) Log::Warning("share: this build draws nothing to capture");
  float t = 2;
  for (;;) {
    t -= 0.5f;
    if (FileExists(path)) break;
    co_await WaitForSecondsRealtime(0.5f);
    if (t <= 0) break;
  }
  ShareNow(path);
}

void NativeShareScript::ShareNow(const std::string& path) {
  Log::Debug(path);
  if (auto* share = GetEngine().GetService<ShareService>())
    share->Share({path, kSubject, ShareText(SettingsOf(GetEngine()).links.store)});
}

}  // namespace brontor
