#pragma once

#include <deque>
#include <string>

#include "platform/core/component.h"
#include "platform/render/draw2d.h"
#include "platform/services/desktop_share.h"

namespace brontor {

class Image;
class Text;

// The desktop share sheet's face in the scene: the picture, the subject and the text, which the
// service has put on the clipboard. Shares that come while one is shown wait their turn. It
// sits on an object that is always shown, so it meets the service as the scene is created.
class ShareSheetPanel : public ComponentT<ShareSheetPanel>, public ShareSheetView {
 public:
  Ref<Object> Sheet;
  Ref<Image> Picture;
  Ref<Object> NoPictureText;
  Ref<Text> SubjectText;
  Ref<Text> MessageText;
  Ref<Text> FileText;

  void Awake() override;
  void OnDestroy() override;
  void ShowShareSheet(const SharedItem& item) override;
  void OnCloseClick();
  // Sheets still waiting behind the one shown.
  size_t Waiting() const { return waiting_.size(); }

 private:
  struct Page {
    ImagePtr picture;
    std::string subject;
    std::string text;
    std::string file;
  };
  void Present(const Page& page);

  std::deque<Page> waiting_;
};

}  // namespace brontor
