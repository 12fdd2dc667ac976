#pragma once

#include <array>

#include "game/state/global_variables.h"
#include "platform/core/component.h"

namespace brontor {

class Image;
class Text;

// The garage's tiles beyond the rule's tint, lock and outline: each names its car and shows its
// fuel, speed and drain as they stand now (upgrades raise the first two), and the car in use
// wears a badge and a bright rim, whatever the garage has open over it.
class GarageTiles : public ComponentT<GarageTiles> {
 public:
  struct Tile {
    // A bright rim just around the tile.
    Ref<Object> rim;
    Ref<Object> badge;
    Ref<Text> fuel;
    Ref<Text> speed;
    Ref<Text> drain;
  };
  std::array<Tile, kCarCount> Tiles;

  void Update() override;
};

}  // namespace brontor
