#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace brontor {

class Object;
class PoseFollower;

// Local position, rotation and scale of an object; world values are derived through the parents.
class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
  void SetLocalRotation(Quat r) {
    localRotation_ = r;
    NoteShape();
    Touch();
  }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    NoteShape();
    Touch();
  }

  // Inline (object.h defines it): most objects asked are at the top of their hierarchy, whose
  // world position is their own.
  inline Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  Vec3 LossyScale() const;
  // Position(), Rotation() and, if asked, LossyScale() in one walk up the parents.
  void WorldPose(Vec3& position, Quat& rotation, Vec3* scale = nullptr) const;
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }

  // Moves by a world-space offset.
  void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
  // Moves along one of its own axes: Translate(Rotation() * axis * distance), one walk up the
  // parents for both.
  void TranslateAlong(Vec3 axis, float distance);
  // Rotates about the object's own axes by Euler angles in degrees.
  void Rotate(Vec3 eulerDeg) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDeg)); }

  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }

  Mat4 LocalMatrix() const { return Mat4::TRS(localPosition_, localRotation_, localScale_); }
  Mat4 LocalToWorld() const;
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().MultiplyPoint(world); }

  Object& GetObject() const { return owner_; }

  // Around a change of parent (Object and Engine call these): the followers of this transform
  // and below leave the old ancestors' counts, join the new ones', and are told of the move.
  void LeaveParentChain();
  void JoinParentChain();

 private:
  friend class PoseFollower;
  void Touch() {
    if (followed_) TellFollowers();
  }
  void TellFollowers();
  void NoteShape() { shifted_ = localRotation_ == Quat::Identity() && localScale_ == Vec3::One(); }
  // A point below this transform, carried one level up: through the rotation and scale only
  // where it has them.
  Vec3 Carry(Vec3 p) const { return shifted_ ? p + localPosition_ : localRotation_ * Scale(localScale_, p) + localPosition_; }
  void CountInChain(const Transform* from, int delta);
  Vec3 PositionBelow(const Object& parent) const;

  Object& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  // Neither turned nor scaled: the walks up the parents only add its position.
  bool shifted_ = true;
  PoseFollower* followers_ = nullptr;
  // Followers of this transform and of every transform below it: a move is passed down only
  // where someone follows.
  int followed_ = 0;
  int ownFollowers_ = 0;  // of this transform alone: when all are, the children need no visit
};

}  // namespace brontor
