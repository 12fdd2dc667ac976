#include "platform/services/rating.h"

namespace brontor {

void RatingService::ShowIfConditionsMet(std::function<void()> onClosed) {
  ++record_.asked;
  if (ShowWhenDue(std::move(onClosed))) ++record_.shown;
}

void RatingService::ShowNow() {
  ++record_.forced;
  if (ShowAlways()) ++record_.shown;
}

void RatingService::IncreaseCustomEvents() {
  ++record_.customEvents;
  CountCustomEvent();
}

}  // namespace brontor
