#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace brontor {

class Text;

// What the garage calls car n (0 to 7): a name that says what each body is.
const std::string& CarName(int car);

// Keeps a label on the name of the car that something shows.
class CarNameLabel : public ComponentT<CarNameLabel> {
 public:
  std::function<int()> Car;
  Ref<Text> Label;

  void Update() override;
};

}  // namespace brontor
