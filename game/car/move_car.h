#pragma once

#include <array>
#include <string>

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

class Input;
class Text;
class Image;
class AudioSource;
class RigidBody;

// The player's car controller: lanes and steering, and the car's properties at run start.
// It is switched off when the scene loads and switched on by the starting tap.
class MoveCar : public ComponentT<MoveCar> {
 public:
  MoveCar() { SetEnabled(false); }

  // Lanes and steering.
  float moveSpeed = 0;
  int laneNumber = 1;
  int lanesCount = 2;
  float laneDistance = 10;
  float firstLaneXPos = -5;
  float sideSpeed = 8;
  float accelClamp = 5;
  // Lateral speed of tilt steering: about 20 degrees of tilt crosses a 10-unit lane in half a
  // real second at the playing time scale. The one tuning value of tilt steering.
  float AccelSpeedModifier = 29.0f;
  float SWIPE_THRESHOLD = 20;
  Vec2 fingerDown;
  Vec2 fingerUp;
  Ref<Object> TapImage;
  Ref<Object> TiltImage;

  // Properties of the car being driven.
  float maxHealth = 0;
  float health = 0;
  float healthDecrease = 0;
  float healthIncrease = 0;
  Ref<Object> Pivot;
  Ref<Text> DiamondText;

  // Run counters, reset when the controller starts.
  int noOfHealthPickup = 0;
  int noOfNitroPickup = 0;
  int noOfDiamondPickup = 0;
  int noOfLowHealth = 0;
  int noOfCarSmashed = 0;
  int noOfObjectSmashed = 0;
  int noOfBusHit = 0;

  Color orange;
  Color Green;
  Color Red;

  void SetLaneParameters();
  float horizontalValMove() const;
  void checkSwipe();
  void DisableImages();
  void SetCarProperties();
  void SetActualCarProperty(float healthDecreaseLocal, float healthIncreaseLocal, int currentCar, Vec3 pivotPosition);

  // Fuel, which is also the car's health.
  void StartHealthLoss();
  void SetHealthMax();
  void HealthSet();

  void Start() override;
  void FixedUpdate() override;

 private:
  void ReadSwipes(const Input& input);
  void Tilt(const Input& input, float dt);
};

}  // namespace brontor
