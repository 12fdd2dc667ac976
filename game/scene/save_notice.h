#pragma once

#include "platform/core/component.h"

namespace brontor {

// Tells the player, once per launch, that progress will not be saved: the data folder cannot
// take the save files. Shown for a few real seconds, also over a frozen scene.
class SaveNotice : public ComponentT<SaveNotice> {
 public:
  static constexpr float kShownSeconds = 5;
  static constexpr const char* kText = "Progress will not be saved on this device";

  void Start() override;
  void Update() override;

 private:
  double hideAt_ = 0;
};

// The notice's label on the HUD canvas, hidden until a launch needs it.
void BuildSaveNotice(Engine& engine, Object* canvas);

}  // namespace brontor
