#include "game/scene/swipe_hint.h"

#include "game/car/move_car.h"
#include "platform/core/object.h"

namespace brontor {

void SwipeHint::Start() { learntBefore_ = learnt; }

// A lane change is the player's swipe: the steering moves the car a lane for each one.
void SwipeHint::Update() {
  if (MoveCar* car = Car.Get(); car && car->Enabled()) {
    if (lane_ >= 0 && car->laneNumber != lane_) ++swipes_;
    lane_ = car->laneNumber;
    if (swipes_ >= kSwipesLearnt) learnt = true;
  }
  if (Picture) Picture->SetActive(!learntBefore_ && swipes_ == 0);
}

}  // namespace brontor
