#pragma once

#include "platform/services/clipboard.h"
#include "platform/services/share.h"

namespace brontor {

// What shows the share sheet on screen: the game scene's panel.
class ShareSheetView {
 public:
  virtual ~ShareSheetView() = default;
  virtual void ShowShareSheet(const SharedItem& item) = 0;
};

// The desktop's share sheet: the text (with its link) goes to the clipboard, and the scene's
// panel shows the picture and says so.
class DesktopShare final : public ShareService {
 public:
  explicit DesktopShare(Clipboard& clipboard) : clipboard_(clipboard) {}
  void SetView(ShareSheetView* view) { view_ = view; }
  void ClearView(ShareSheetView* view) {
    if (view_ == view) view_ = nullptr;
  }
  // The game's own card for a share, for a platform whose system sheet turned one down.
  void ShowCard(const SharedItem& item);

 protected:
  void Present(const SharedItem& item) override;

 private:
  Clipboard& clipboard_;
  ShareSheetView* view_ = nullptr;
};

}  // namespace brontor
