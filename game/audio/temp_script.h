#pragma once

#include "platform/core/component.h"

namespace brontor {

class Text;

// Diagnostic markers: writes two fixed texts when the scene starts, so a build's labels can be
// told apart at a glance. It plays no part in the game.
class TempScript : public ComponentT<TempScript> {
 public:
  static constexpr const char* kMarker1 = "temp text 1";
  static constexpr const char* kMarker2 = "temp text 2";
  Ref<Text> temptext;
  Ref<Text> temptext2;

  void Start() override;
};

}  // namespace brontor
