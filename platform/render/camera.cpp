/*
 * Turns a camera's pose and lens settings into matrices, along two paths. The Camera methods read
 * the object's transform as it stands, while DrawnEye takes the drawn pose and adds the view shift
 * and turn. Drawing and screen projection both start from DrawnEye, so a projected point lands
 * where the picture shows it.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace brontor {

Mat4 ViewFromPose(Vec3 position, Quat rotation) {
  // Rows are the camera's right, up and backward axes: the world's x stays to the right on
  // screen when the camera looks along +z.
  Vec3 r = rotation * Vec3::Right();
  Vec3 u = rotation * Vec3::Up();
  // Negating forward makes this a mirroring matrix: with no rotation, a point 5 ahead gets eye z
  // -5 while x and y keep their signs, so triangle winding flips.
  Vec3 b = -(rotation * Vec3::Forward());
  Mat4 v;
  v.m[0] = r.x; v.m[4] = r.y; v.m[8] = r.z;
  v.m[1] = u.x; v.m[5] = u.y; v.m[9] = u.z;
  v.m[2] = b.x; v.m[6] = b.y; v.m[10] = b.z;
  v.m[12] = -Dot(r, position);
  v.m[13] = -Dot(u, position);
  v.m[14] = -Dot(b, position);
  return v;
}

Mat4 Camera::ViewMatrix() const { return ViewFromPose(GetTransform().Position(), GetTransform().Rotation()); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
  aspect = aspect > 0 ? aspect : 1.0f;
  return Mat4::Perspective(VerticalFieldOfView(aspect), aspect, nearClip, farClip);
}

float Camera::VerticalFieldOfView(float aspect) const {
  if (minimumAspect <= 0 || aspect <= 0 || aspect >= minimumAspect) return fieldOfView;
  // Holds the width seen constant: at 60 degrees, minimumAspect 1.6 and aspect 0.8, the half
  // tangent doubles from 0.577 to 1.155, giving about 98 degrees.
  const float halfTan = std::tan(fieldOfView * kDegToRad * 0.5f) * minimumAspect / aspect;
  return 2 * std::atan(halfTan) * kRadToDeg;
}

Vec3 Camera::Position() const { return GetTransform().Position(); }
Vec3 Camera::ForwardAxis() const { return GetTransform().Forward(); }

const Camera* DrawingCamera(const Engine& engine) {
  // Stays null when no camera qualifies; on equal depth the first one found wins.
  const Camera* best = nullptr;
  for (Object* o : engine.AllObjects()) {
    if (!o->ActiveInHierarchy()) continue;
    for (auto& c : o->Components())
      if (auto* cam = dynamic_cast<const Camera*>(c.get()); cam && cam->Enabled() && (!best || cam->depth > best->depth))
        best = cam;
  }
  return best;
}

Eye DrawnEye(const Camera& camera) {
  const DrawnPoses::Pose pose = camera.GetEngine().drawnPoses.Of(camera.GetObject());
  // The shift is added in world axes; the turn multiplies on the right, so it acts about the eye's
  // own axes.
  return {pose.position + camera.viewShift, (pose.rotation * camera.viewTurn).Normalized()};
}

Mat4 DrawnViewProjection(const Camera& camera, float aspect) {
  const Eye eye = DrawnEye(camera);
  return camera.ProjectionMatrix(aspect) * ViewFromPose(eye.position, eye.rotation);
}

ScreenPoint ProjectToScreen(const Camera& camera, Vec3 world, float width, float height) {
  ScreenPoint out;
  if (width <= 0 || height <= 0) return out;
  const Eye eye = DrawnEye(camera);
  const Vec3 inEye = ViewFromPose(eye.position, eye.rotation).MultiplyPoint(world);
  const Vec3 ndc = camera.ProjectionMatrix(width / height).MultiplyPoint(inEye);
  // NDC y points up and pixel rows run down, hence the flip: on 800 x 600, NDC (0, 1) becomes
  // (400, 0). A point behind the eye gets a position too, so check visible first.
  out.screen = {(ndc.x + 1) / 2 * width, (1 - ndc.y) / 2 * height};
  const float depth = -inEye.z;
  out.visible = depth > camera.nearClip && depth < camera.farClip && out.screen.x >= 0 && out.screen.x <= width &&
                out.screen.y >= 0 && out.screen.y <= height;
  return out;
}

}  // namespace brontor
