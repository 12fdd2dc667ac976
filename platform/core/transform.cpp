#include "platform/core/transform.h"

#include "platform/core/object.h"

namespace brontor {

Vec3 Transform::Position() const {
  Vec3 p = localPosition_;
  for (const Object* o = owner_.Parent(); o; o = o->Parent()) {
    const Transform& t = o->transform;
    p = t.localRotation_ * Scale(t.localScale_, p) + t.localPosition_;
  }
  return p;
}

Quat Transform::Rotation() const {
  Quat r = localRotation_;
  for (const Object* o = owner_.Parent(); o; o = o->Parent()) r = o->transform.localRotation_ * r;
  return r;
}

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale_;
  for (const Object* o = owner_.Parent(); o; o = o->Parent()) s = Scale(s, o->transform.localScale_);
  return s;
}

void Transform::SetPosition(Vec3 world) {
  const Object* parent = owner_.Parent();
  if (!parent) {
    SetLocalPosition(world);
    return;
  }
  const Transform& pt = parent->transform;
  Vec3 local = pt.Rotation().Inverse() * (world - pt.Position());
  Vec3 s = pt.LossyScale();
  SetLocalPosition({local.x / s.x, local.y / s.y, local.z / s.z});
}

void Transform::SetRotation(Quat world) {
  const Object* parent = owner_.Parent();
  SetLocalRotation(parent ? (parent->transform.Rotation().Inverse() * world).Normalized() : world);
}

Mat4 Transform::LocalToWorld() const {
  Mat4 m = LocalMatrix();
  for (const Object* o = owner_.Parent(); o; o = o->Parent()) m = o->transform.LocalMatrix() * m;
  return m;
}

}  // namespace brontor
