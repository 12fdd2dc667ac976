#pragma once

#include <map>

#include "platform/services/desktop_share.h"
#include "platform/services/haptics.h"
#include "platform/services/service_callbacks.h"
#include "platform/services/url_opener.h"

namespace brontor {

// The phone's vibrator, where the browser has one (navigator.vibrate).
class BrowserHaptics final : public Haptics {
 protected:
  void Vibrate(HapticPattern pattern) override;
};

// Links open in a new tab and never replace the game. A browser that blocks the tab (the tap
// that asked is too long ago) opens it at the player's next tap.
class BrowserUrlOpener final : public UrlOpener {
 protected:
  bool OpenInBrowser(const std::string& url, std::string& error) override;
};

// The phone's own share sheet (Web Share) with the screenshot as a file, where the browser can
// share files; the game's own card otherwise, and when the browser turns the share down for any
// reason but the player's cancelling it. One per page.
class BrowserShare final : public ShareService {
 public:
  BrowserShare(DesktopShare& card, ServiceCallbacks& callbacks);
  ~BrowserShare() override;
  BrowserShare(const BrowserShare&) = delete;
  BrowserShare& operator=(const BrowserShare&) = delete;

  // Shares handed to the system sheet since launch.
  int SystemShares() const { return systemShares_; }
  // The page's answer to share number `share`: done (shared or cancelled by the player), or
  // declined, when the card shows it instead.
  void Settled(int share, bool declined);

 protected:
  void Present(const SharedItem& item) override;

 private:
  DesktopShare& card_;
  ServiceCallbacks& callbacks_;
  int systemShares_ = 0;
  // Handed to the sheet and not yet answered, by number.
  std::map<int, SharedItem> waiting_;
};

}  // namespace brontor
