#include "game/car/tilt_offer.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/rect_transform.h"

namespace brontor {

void TiltOffer::Offer() {
  const Input* input = GetEngine().GetService<Input>();
  const bool offered = !input || input->TiltAvailable();
  if (TiltButton && TiltButton->ActiveSelf() != offered) TiltButton->SetActive(offered);
  auto* swipe = SwipeButton ? SwipeButton->GetComponent<RectTransform>() : nullptr;
  if (!swipe) return;
  if (!placed_) {
    swipeX_ = swipe->anchoredPosition.x;
    placed_ = true;
  }
  swipe->anchoredPosition.x = offered ? swipeX_ : 0;
}

}  // namespace brontor
