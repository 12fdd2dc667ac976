#include "game/services/share_sheet_panel.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/image_file.h"
#include "platform/ui/text.h"

namespace brontor {

void ShareSheetPanel::Awake() {
  if (auto* share = GetEngine().GetService<DesktopShare>()) share->SetView(this);
}

void ShareSheetPanel::OnDestroy() {
  if (auto* share = GetEngine().GetService<DesktopShare>()) share->ClearView(this);
}

void ShareSheetPanel::ShowShareSheet(const SharedItem& item) {
  // Decoded now: the sheet keeps the picture it was given, whatever later shares write.
  Page page{DecodePicture(item.picture), item.request.subject, item.request.text};
  if (Sheet && Sheet->ActiveSelf()) {
    waiting_.push_back(std::move(page));
    return;
  }
  Present(page);
}

void ShareSheetPanel::OnCloseClick() {
  if (waiting_.empty()) {
    if (Sheet) Sheet->SetActive(false);
    return;
  }
  Present(waiting_.front());
  waiting_.pop_front();
}

void ShareSheetPanel::Present(const Page& sheet) {
  if (Picture) {
    Picture->sprite = sheet.picture;
    Picture->GetObject().SetActive(sheet.picture != nullptr);
  }
  if (NoPictureText) NoPictureText->SetActive(sheet.picture == nullptr);
  if (SubjectText) SubjectText->text = sheet.subject;
  const size_t lastLine = LinkText ? sheet.text.rfind('\n') : std::string::npos;
  if (MessageText) MessageText->text = sheet.text.substr(0, lastLine);
  if (LinkText) LinkText->text = lastLine == std::string::npos ? "" : sheet.text.substr(lastLine + 1);
  if (Sheet) Sheet->SetActive(true);
}

}  // namespace brontor
