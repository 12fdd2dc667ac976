#include "platform/core/drawn_poses.h"

#include "platform/core/object.h"

namespace brontor {

namespace {

// More than this much turn in one step is a leap too: cos of half of 60 degrees.
constexpr float kLeapTurnCos = 0.866f;

// The turns between two frames are small: a normalised blend serves for a spherical one.
Quat Blend(Quat a, Quat b, float t) {
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (dot < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t)}.Normalized();
}

bool Leapt(const DrawnPoses::Pose& a, const DrawnPoses::Pose& b) {
  if ((b.position - a.position).SqrLength() > DrawnPoses::kLeap * DrawnPoses::kLeap) return true;
  const Quat& p = a.rotation;
  const Quat& q = b.rotation;
  return std::fabs(p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w) < kLeapTurnCos;
}

}  // namespace

DrawnPoses::Entry& DrawnPoses::Kept(const Object& object) {
  auto [it, fresh] = entries_.try_emplace(&object);
  Entry& e = it->second;
  if (fresh || e.life.expired()) {
    e = Entry{};
    e.life = object.Token();
    e.object = &object;
  }
  // Not drawn in the frame before: wherever it was then says nothing of where it is now.
  if (e.keptIn + 1 < frame_) e.pairedIn = 0;
  e.keptIn = frame_;
  return e;
}

void DrawnPoses::Keep(const Object& object) { Kept(object); }

Mat4 DrawnPoses::KeepMatrixOf(const Object& object) {
  const Entry& e = Kept(object);
  return Carried(object, Paired(e) ? &e : nullptr);
}

void DrawnPoses::BeforeLastStep() {
  ++capture_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    Entry& e = it->second;
    if (e.life.expired() || e.keptIn + 2 < frame_) {
      it = entries_.erase(it);
      continue;
    }
    if (e.keptIn + 1 >= frame_) {
      e.object->transform.WorldPose(e.before.position, e.before.rotation);
      e.beforeIn = capture_;
    }
    ++it;
  }
}

void DrawnPoses::AfterSteps(bool stepped, float fraction) {
  fraction_ = Clamp01(fraction);
  if (!stepped) return;
  for (auto& [object, e] : entries_) {
    if (e.beforeIn != capture_ || e.life.expired()) continue;
    e.object->transform.WorldPose(e.after.position, e.after.rotation);
    const bool moved = !(e.after.position == e.before.position) || !(e.after.rotation == e.before.rotation);
    if (moved && !Leapt(e.before, e.after)) e.pairedIn = capture_;
  }
}

const DrawnPoses::Entry* DrawnPoses::Moving(const Object& object) const {
  auto it = entries_.find(&object);
  if (it == entries_.end()) return nullptr;
  return Paired(it->second) ? &it->second : nullptr;
}

// What moved after the last step (in the frame step) stays moved: the drawn pose is the live one
// taken back by the part of the last step's motion that the leftover time has not reached yet.
DrawnPoses::Pose DrawnPoses::Of(const Object& object) const {
  Pose live;
  object.transform.WorldPose(live.position, live.rotation);
  const Entry* e = Moving(object);
  if (!e) return live;
  const float back = 1 - fraction_;
  Pose drawn;
  drawn.position = live.position - (e->after.position - e->before.position) * back;
  if (e->after.rotation == e->before.rotation) {
    drawn.rotation = live.rotation;
  } else {
    const Quat undo = Blend(Quat::Identity(), e->before.rotation * e->after.rotation.Inverse(), back);
    drawn.rotation = (undo * live.rotation).Normalized();
  }
  return drawn;
}

Mat4 DrawnPoses::MatrixOf(const Object& object) const { return Carried(object, Moving(object)); }

Mat4 DrawnPoses::Carried(const Object& object, const Entry* e) const {
  Mat4 m = object.transform.LocalToWorld();
  if (!e) return m;
  Pose live;
  object.transform.WorldPose(live.position, live.rotation);
  const Pose drawn = Of(object);
  if (!(drawn.rotation == live.rotation)) m = Mat4::TRS({}, drawn.rotation * live.rotation.Inverse(), Vec3::One()) * m;
  m.m[12] = drawn.position.x;
  m.m[13] = drawn.position.y;
  m.m[14] = drawn.position.z;
  return m;
}

}  // namespace brontor
