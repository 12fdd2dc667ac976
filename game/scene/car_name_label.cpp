/*
 * Turns a car's index into its garage name and rewrites a label with it on every update.
 */
#include "game/scene/car_name_label.h"

#include <array>

#include "platform/ui/text.h"

namespace brontor {

const std::string& CarName(int car) {
  static const std::array<std::string, 8> kNames = {"COMPACT",   "SPORTS CAR", "MUSCLE CAR", "SUPERCAR",
                                                     "PROTOTYPE", "BUS",        "TRUCK",      "TANK"};
  // An index outside the list, such as -1 or 8, gives the first name; the test comes before the
  // cast, which would turn -1 into a huge index.
  return kNames[static_cast<size_t>(car >= 0 && car < 8 ? car : 0)];
}

void CarNameLabel::Update() {
  if (Label && Car) Label->text = CarName(Car());
}

}  // namespace brontor
