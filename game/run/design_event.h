#pragma once

#include "platform/core/engine.h"
#include "platform/services/analytics.h"

namespace brontor {

// A design event with its value, through the engine's analytics service when there is one.
inline void SendDesignEvent(const Engine& engine, const char* id, float value) {
  if (auto* analytics = engine.GetService<Analytics>()) analytics->DesignEvent(id, value);
}

}  // namespace brontor
