#pragma once

#include "platform/core/component.h"

namespace brontor {

// An older ads entry point kept in the scene. Nothing sets its instance, so everyone who asks
// for it gets none; it carries no behaviour.
class AdInitialize : public ComponentT<AdInitialize> {
 public:
  static inline AdInitialize* instance = nullptr;
};

}  // namespace brontor
