#pragma once

#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace brontor {

class Engine;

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
  // The narrowest screen (width / height) the field of view is chosen for: a narrower screen
  // sees as far across as this one would, and further up and down. 0: always fieldOfView.
  float minimumAspect = 0;
  // For drawing only, set afresh each frame by what frames the view (a kick, the road's
  // framing): a shift of the eye in world units and a turn after its own. Nothing that asks
  // where the camera stands (rules, contacts) sees them.
  Vec3 viewShift;
  Quat viewTurn;

  // World to eye space (GL convention: the eye looks down -z).
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;
  // The vertical angle drawn on a screen of this aspect, in degrees.
  float VerticalFieldOfView(float aspect) const;
  // Eye position and axes in world space.
  Vec3 Position() const;
  Vec3 ForwardAxis() const;
};

// The view matrix of an eye at `position` with the given orientation.
Mat4 ViewFromPose(Vec3 position, Quat rotation);

// The camera that draws the scene: the enabled camera of highest depth on an active object.
const Camera* DrawingCamera(const Engine& engine);

// Where the camera's eye is drawn this frame: between the last two fixed steps (see
// DrawnPoses), moved by its view shift and turn.
struct Eye {
  Vec3 position;
  Quat rotation;
};
Eye DrawnEye(const Camera& camera);
Mat4 DrawnViewProjection(const Camera& camera, float aspect);

// Where a world point shows on a screen of width x height pixels through the drawn camera
// (origin top left), and whether it shows at all: in front of the eye and inside the screen.
struct ScreenPoint {
  Vec2 screen;
  bool visible = false;
};
ScreenPoint ProjectToScreen(const Camera& camera, Vec3 world, float width, float height);

}  // namespace brontor
