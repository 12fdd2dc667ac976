#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brontor {

class Image;
class MoveCar;
class Text;
struct Collision;

// What a truck hit costs, shown where the player looks: a "−N" rising from the car's fuel bar
// and a flash of the bar. It sits on the car beside the car controller and hears the car's
// contacts after it: a contact that raised the count of costly truck hits cost what the fuel
// fell by since the physics step began, the hit's own toll and nothing of the drain's.
class FuelLossMark : public ComponentT<FuelLossMark> {
 public:
  Ref<MoveCar> Controller;
  // One of each per car, in car order, on that car's bar canvas; hidden until a hit.
  std::vector<Ref<Text>> Labels;
  std::vector<Ref<Image>> Flashes;
  // Real seconds, so the mark plays out at any time scale.
  float labelSeconds = 0.9f;
  float flashSeconds = 0.45f;
  // How far the number rises over its life, in bar units.
  float rise = 7;

  void FixedUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void Update() override;

 private:
  void Show(int car, float lost);
  void Animate(float age);

  int hits_ = 0;
  float health_ = 0;
  int shownCar_ = -1;
  double shownAt_ = 0;
};

}  // namespace brontor
