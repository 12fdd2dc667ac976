#pragma once

#include "platform/core/component.h"

namespace brontor {

// On the closed gift box: its opening animation calls this when the lid comes off, and the
// gift box on the parent object opens.
class OpenGiftBoxEvent : public ComponentT<OpenGiftBoxEvent> {
 public:
  void CallGiftOpen();
};

}  // namespace brontor
