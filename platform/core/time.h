#pragma once

#include <cstdint>

namespace brontor {

// The engine's clocks. Game time is scaled by timeScale; real time is not.
struct Time {
  float timeScale = 1.0f;
  // Scaled seconds of this frame; inside a physics step, the fixed step.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  // Game seconds of one physics step.
  float fixedDeltaTime = 0.02f;
  // Scaled game seconds since start-up.
  double time = 0;
  double unscaledTime = 0;
  // Real seconds since start-up, whatever the time scale or pauses.
  double realtimeSinceStartup = 0;
  uint64_t frameCount = 0;
  // Frames per second the window loop aims for; -1 means as fast as the display allows.
  int targetFrameRate = -1;
  // Scaled time owed to physics that has not yet made up a whole step.
  double fixedAccumulator = 0;
  // Caps how much scaled time one frame may hand to physics, so a stall cannot snowball.
  float maximumDeltaTime = 1.0f / 3.0f;
};

}  // namespace brontor
