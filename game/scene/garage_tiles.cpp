/*
 * Polls the global car state on each update and matches every tile to it, so a new choice or
 * upgrade shows without any notification.
 */
#include "game/scene/garage_tiles.h"

#include "game/car/car_tuning.h"
#include "game/run/display_format.h"
#include "platform/ui/text.h"

namespace brontor {

namespace {
void Show(const Ref<Text>& label, const std::string& text) {
  // Unset labels are skipped, and equal text is not assigned again.
  if (label && label->text != text) label->text = text;
}
}  // namespace

void GarageTiles::Update() {
  for (int car = 0; car < kCarCount; ++car) {
    const Tile& tile = Tiles[static_cast<size_t>(car)];
    const bool inUse = car == GlobalVariables::currentCar;
    if (tile.badge) tile.badge->SetActive(inUse);
    if (tile.rim) tile.rim->SetActive(inUse);
    const auto& row = GlobalVariables::carProperties[static_cast<size_t>(car)];
    Show(tile.fuel, FormatF0(row[0]));
    Show(tile.speed, FormatF0(row[1]));
    // Drain comes from the car's run properties, not from its row.
    Show(tile.drain, FormatGeneral(RunPropertiesFor(car).healthDecrease) + "/s");
  }
}

}  // namespace brontor
