#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

// A perspective camera looking along its object's forward (+z) axis, x to the right, y up.
class Camera : public ComponentT<Camera> {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 600;
  // Shown where nothing is drawn; the sky dome normally covers it.
  Color clearColor = Color::FromRgb8(40, 30, 48);
  // With several cameras the highest depth draws the scene.
  int depth = 0;

  // World to eye space (GL convention: the eye looks down -z).
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // Eye position and axes in world space.
  Vec3 Position() const;
  Vec3 ForwardAxis() const;
};

// The view matrix of an eye at `position` with the given orientation.
Mat4 ViewFromPose(Vec3 position, Quat rotation);

}  // namespace brontor
