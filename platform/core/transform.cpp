/*
 * Derives world values by walking from an object up through its parents, storing none of them; the
 * world setters undo the parent's pose to find the local value. Changes also reach pose followers:
 * followed_ counts those at or below a transform, so a move descends only into branches that have
 * one. The counts stay right only if LeaveParentChain runs before the parent changes and
 * JoinParentChain after.
 */
#include "platform/core/transform.h"

#include "platform/core/object.h"
#include "platform/core/pose_follower.h"

namespace brontor {

Transform::~Transform() {
  // A follower may outlive its transform; with the pointer cleared, its Unfollow skips the
  // unlinking.
  for (PoseFollower* f = followers_; f; f = f->next_) f->transform_ = nullptr;
}

void Transform::TellFollowers() {
  for (PoseFollower* f = followers_; f; f = f->next_) f->MarkMoved();
  // With followed_ 3 and ownFollowers_ 1, two followers sit further down; when the two are equal
  // there are none below.
  if (followed_ == ownFollowers_) return;
  for (Object* child : owner_.Children())
    if (child->transform.followed_) child->transform.TellFollowers();
}

void Transform::CountInChain(const Transform* from, int delta) {
  for (Object* o = &from->owner_; o; o = o->Parent()) o->transform.followed_ += delta;
}

void Transform::LeaveParentChain() {
  // The whole branch's count comes off each ancestor at once; this transform's own count travels
  // with it.
  if (followed_ && owner_.Parent()) CountInChain(&owner_.Parent()->transform, -followed_);
}

void Transform::JoinParentChain() {
  if (!followed_) return;
  if (owner_.Parent()) CountInChain(&owner_.Parent()->transform, followed_);
  // Told even when the object now has no parent, since its world pose may have changed either way.
  TellFollowers();
}

void PoseFollower::Follow(Transform& transform, std::vector<PoseFollower*>& movedList) {
  Unfollow();
  transform_ = &transform;
  movedList_ = &movedList;
  next_ = transform.followers_;
  transform.followers_ = this;
  ++transform.ownFollowers_;
  // Starting to follow does not itself mark a move; the first later change does.
  transform.CountInChain(&transform, 1);
}

void PoseFollower::Unfollow() {
  // Done before the transform check, because a follower whose transform is gone can still be on
  // the moved list.
  if (moved_) {
    std::erase(*movedList_, this);
    moved_ = false;
  }
  if (!transform_) return;
  // Walking the links rather than the followers lets the first one be unlinked like any other.
  for (PoseFollower** p = &transform_->followers_; *p; p = &(*p)->next_)
    if (*p == this) {
      *p = next_;
      break;
    }
  --transform_->ownFollowers_;
  transform_->CountInChain(transform_, -1);
  transform_ = nullptr;
  next_ = nullptr;
}

Vec3 Transform::PositionBelow(const Object& parent) const {
  Vec3 p = localPosition_;
  for (const Object* o = &parent; o; o = o->Parent()) p = o->transform.Carry(p);
  return p;
}

Quat Transform::Rotation() const {
  Quat r = localRotation_;
  for (const Object* o = owner_.Parent(); o; o = o->Parent())
    if (!o->transform.shifted_) r = o->transform.localRotation_ * r;
  return r;
}

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale_;
  for (const Object* o = owner_.Parent(); o; o = o->Parent()) s = Scale(s, o->transform.localScale_);
  return s;
}

void Transform::WorldPose(Vec3& position, Quat& rotation, Vec3* scale) const {
  position = localPosition_;
  rotation = localRotation_;
  if (scale) *scale = localScale_;
  for (const Object* o = owner_.Parent(); o; o = o->Parent()) {
    const Transform& t = o->transform;
    position = t.Carry(position);
    // An unturned, unscaled parent adds only its position, already carried above.
    if (t.shifted_) continue;
    rotation = t.localRotation_ * rotation;
    if (scale) *scale = Scale(*scale, t.localScale_);
  }
}

void Transform::SetPosition(Vec3 world) {
  const Object* parent = owner_.Parent();
  if (!parent) {
    SetLocalPosition(world);
    return;
  }
  // One walk up the parents' chain for all three, as Position, Rotation and LossyScale would.
  Vec3 position, s;
  Quat rotation;
  parent->transform.WorldPose(position, rotation, &s);
  // Undoes the parent's pose in reverse: position, rotation, then scale. With an unturned parent
  // at x 10 and scale 2, world x 16 becomes local x 3.
  Vec3 local = rotation.Inverse() * (world - position);
  SetLocalPosition({local.x / s.x, local.y / s.y, local.z / s.z});
}

// One walk up the chain for both this transform's world pose and its parent's, each worked
// out step by step as WorldPose would.
void Transform::TranslateAlong(Vec3 axis, float distance) {
  const Object* parent = owner_.Parent();
  if (!parent) {
    SetLocalPosition(localPosition_ + localRotation_ * axis * distance);
    return;
  }
  const Transform& up = parent->transform;
  // at and turn build this object's world pose, while position, rotation and s build the parent's,
  // which is why the first step up is taken before the loop.
  Vec3 at = up.Carry(localPosition_);
  Quat turn = up.shifted_ ? localRotation_ : up.localRotation_ * localRotation_;
  Vec3 position = up.localPosition_, s = up.localScale_;
  Quat rotation = up.localRotation_;
  for (const Object* o = parent->Parent(); o; o = o->Parent()) {
    const Transform& t = o->transform;
    at = t.Carry(at);
    position = t.Carry(position);
    if (t.shifted_) continue;
    turn = t.localRotation_ * turn;
    rotation = t.localRotation_ * rotation;
    s = Scale(s, t.localScale_);
  }
  Vec3 local = rotation.Inverse() * (at + turn * axis * distance - position);
  SetLocalPosition({local.x / s.x, local.y / s.y, local.z / s.z});
}

void Transform::SetRotation(Quat world) {
  const Object* parent = owner_.Parent();
  SetLocalRotation(parent ? (parent->transform.Rotation().Inverse() * world).Normalized() : world);
}

Mat4 Transform::LocalToWorld() const {
  Mat4 m = LocalMatrix();
  // Unlike separate rotation and scale, the matrix product keeps the shear of a turned child under
  // an uneven scale.
  for (const Object* o = owner_.Parent(); o; o = o->Parent()) m = o->transform.LocalMatrix() * m;
  return m;
}

}  // namespace brontor
