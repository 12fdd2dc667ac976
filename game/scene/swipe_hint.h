#pragma once

#include "platform/core/component.h"

namespace brontor {

class MoveCar;

// The swipe hint is for a player who has not swiped yet. Its picture goes at the player's first
// swipe of a run, and once a run has seen three swipes it stays away for the rest of the launch;
// the hint's object itself comes and goes as the car controller says.
class SwipeHint : public ComponentT<SwipeHint> {
 public:
  static constexpr int kSwipesLearnt = 3;
  // For the launch: the player has shown they know how to change lanes.
  static inline bool learnt = false;

  Ref<MoveCar> Car;
  Ref<Object> Picture;

  void Start() override;
  void Update() override;

 private:
  bool learntBefore_ = false;
  int swipes_ = 0;
  int lane_ = -1;
};

}  // namespace brontor
