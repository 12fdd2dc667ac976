#include "game/road/leave_behind_player.h"

#include "game/road/ai_car_move.h"
#include "platform/core/engine.h"

namespace brontor {

void LeaveBehindPlayer::Start() { Player = GetEngine().FindWithTag("Player"); }

void LeaveBehindPlayer::FixedUpdate() { LeaveWhenFarBehind(GetObject(), Player.Get()); }

}  // namespace brontor
