#pragma once

#include "platform/core/routine.h"

namespace brontor {

class Engine;

// A wait in real seconds, for code that must wait while the game is frozen.
class RealTimeUtil {
 public:
  // co_await RealTimeUtil::WaitForRealSeconds(engine, 1.0f);
  static Routine WaitForRealSeconds(Engine& engine, float time);
};

}  // namespace brontor
