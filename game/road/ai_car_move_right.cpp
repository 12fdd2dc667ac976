#include "game/road/ai_car_move_right.h"

#include "platform/core/engine.h"

namespace brontor {

void AICarMoveRight::FixedUpdate() {
  Transform& t = GetTransform();
  t.Translate(t.Right() * (GetEngine().time.fixedDeltaTime * moveSpeed));
}

}  // namespace brontor
