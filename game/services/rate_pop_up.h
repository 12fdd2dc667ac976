#pragma once

#include "platform/core/component.h"

namespace brontor {

// Asks the rating service for its prompt at every scene start; whether it shows is the
// service's own decision.
class RatePopUp : public ComponentT<RatePopUp> {
 public:
  void Start() override;
  void IncreaseCustomEvents();
  // Shows the prompt whatever the service's conditions say.
  void ForceShowPopup();
  void PopupClosedMethod();
};

}  // namespace brontor
