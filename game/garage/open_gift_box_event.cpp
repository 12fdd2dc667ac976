#include "game/garage/open_gift_box_event.h"

#include "game/garage/gift_box_script.h"

namespace brontor {

void OpenGiftBoxEvent::CallGiftOpen() {
  if (Object* parent = GetObject().Parent())
    if (auto* box = parent->GetComponent<GiftBoxScript>()) box->GiftBoxOpen();
}

}  // namespace brontor
