#include "game/services/rate_pop_up.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/rating.h"

namespace brontor {

void RatePopUp::Start() {
  auto* rating = GetEngine().GetService<RatingService>();
  if (!rating) return;
  rating->ShowIfConditionsMet([self = Ref<RatePopUp>(this)] {
    if (self) self->PopupClosedMethod();
  });
}

void RatePopUp::IncreaseCustomEvents() {
  if (auto* rating = GetEngine().GetService<RatingService>()) rating->IncreaseCustomEvents();
}

void RatePopUp::ForceShowPopup() {
  if (auto* rating = GetEngine().GetService<RatingService>()) rating->ShowNow();
}

void RatePopUp::PopupClosedMethod() { Log::Debug("Popup Closed -> Resume Game"); }

}  // namespace brontor
