#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

class Camera;
class GameController;
class Canvas;
class RectTransform;
class Image;
class MoveCar;

// Holds each car's fuel bar over that car on the screen: the bar canvas of car i shows while
// body i does and the car is driven on the road (not on the start screen, nor once the finish
// line is crossed), and sits above the car where the camera sees it. The fuel icon beside the
// bar says what the bar is and blinks while the bonnet smokes, so low fuel never rests on the
// bar's colour alone.
class FuelGauge : public ComponentT<FuelGauge> {
 public:
  Ref<Object> Car;
  Ref<MoveCar> Controller;
  Ref<GameController> Run;
  Ref<Camera> ViewCamera;
  // One of each per car, in car order.
  std::vector<Ref<Object>> Bodies;
  std::vector<Ref<RectTransform>> Canvases;
  std::vector<Ref<Object>> Smokes;
  std::vector<Ref<Image>> Icons;
  // How high above each car's origin its bar floats, in world units.
  std::vector<float> BarHeights;
  // Real seconds of one blink: bright for the first half, faint for the second.
  float blinkPeriod = 0.5f;
  float blinkFaint = 0.25f;

  void Update() override;

 private:
  void Place(RectTransform& bar, Vec3 world) const;
};

}  // namespace brontor
