#include "platform/render/camera.h"

#include "platform/core/object.h"

namespace brontor {

Mat4 ViewFromPose(Vec3 position, Quat rotation) {
  // Rows are the camera's right, up and backward axes: the world's x stays to the right on
  // screen when the camera looks along +z.
  Vec3 r = rotation * Vec3::Right();
  Vec3 u = rotation * Vec3::Up();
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
  return Mat4::Perspective(fieldOfView, aspect > 0 ? aspect : 1.0f, nearClip, farClip);
}

Vec3 Camera::Position() const { return GetTransform().Position(); }
Vec3 Camera::ForwardAxis() const { return GetTransform().Forward(); }

}  // namespace brontor
