#pragma once

#include "platform/core/component.h"

namespace brontor {

struct Hud;

// The start screen's "Watch last run": shown once a run of the player's is kept, and asks for
// it to be played in the window.
class WatchLastRunButton : public ComponentT<WatchLastRunButton> {
 public:
  static constexpr const char* kLabel = "Watch last run";

  void Start() override;
  void OnWatchClick();
};

// The button, above the upgrades between the start screen's round buttons; it goes with them
// when the run begins.
void BuildWatchButton(Engine& engine, const Hud& hud);

}  // namespace brontor
