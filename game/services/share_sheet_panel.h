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
// service has put on the clipboard. The text's last line, the link, has a label of its own so
// that it is never broken in two; where the picture is kept on disk is nobody's business but
// the sheet's. Shares that come while one is shown wait their turn. It sits on an object that
// is always shown, so it meets the service as the scene is created.
class ShareSheetPanel : public ComponentT<ShareSheetPanel>, public ShareSheetView {
 public:
  Ref<Object> Sheet;
  Ref<Image> Picture;
  Ref<Object> NoPictureText;
  Ref<Text> SubjectText;
  Ref<Text> MessageText;
  Ref<Text> LinkText;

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
  };
  void Present(const Page& page);

  std::deque<Page> waiting_;
};

}  // namespace brontor
