#include "game/road/ai_car_move_right.h"

#include "game/road/ai_car_move.h"
#include "platform/core/engine.h"

namespace brontor {

void AICarMoveRight::Start() { Player = GetEngine().FindWithTag("Player"); }

void AICarMoveRight::FixedUpdate() {
  GetTransform().TranslateAlong(Vec3::Right(), GetEngine().time.fixedDeltaTime * moveSpeed);
  LeaveWhenFarBehind(GetObject(), Player.Get());
}

}  // namespace brontor
