#include "platform/services/desktop_share.h"

namespace brontor {

void DesktopShare::Present(const SharedItem& item) { ShowCard(item); }

void DesktopShare::ShowCard(const SharedItem& item) {
  clipboard_.SetText(item.request.text);
  if (view_) view_->ShowShareSheet(item);
}

}  // namespace brontor
