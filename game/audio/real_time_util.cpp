#include "game/audio/real_time_util.h"

#include "platform/core/engine.h"

namespace brontor {

Routine RealTimeUtil::WaitForRealSeconds(Engine& engine, float time) {
  const double start = engine.time.realtimeSinceStartup;
  while (engine.time.realtimeSinceStartup < start + time) co_await NextFrame();
}

}  // namespace brontor
