#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brontor {

class MoveCar;

// The start screen says the level and the target once, in its own big labels; the run's bar
// of level, progress, score and target takes over when the run starts, and the start screen's
// extra buttons go.
class RunHud : public ComponentT<RunHud> {
 public:
  Ref<MoveCar> mc;
  Ref<Object> RunBar;
  std::vector<Ref<Object>> StartOnly;

  void Start() override;
  void Update() override;
};

}  // namespace brontor
