#pragma once

#include "platform/core/component.h"

namespace brontor {

class MoveCar;
struct PushOpenedResult;

// The garage. Its creation step is the first thing every scene load does with the save files:
// the version check, then records 1 and 2, so that everything created after it (the ads
// gateway's launch-time store of record 2 above all) works on the player's stored progress.
// When the scene starts it puts the car in use on the road.
class CarShopManager : public ComponentT<CarShopManager> {
 public:
  // The player car; its children 0 to 7 are the car bodies.
  Ref<Object> Player;
  Ref<MoveCar> mc;

  void Awake() override;
  void Start() override;

  // Registered with the push service: reports a notification the player opened.
  static void HandleNotificationOpened(const PushOpenedResult& result);
};

}  // namespace brontor
