#include "platform/core/animator.h"

#include "platform/core/engine.h"

namespace brontor {

void Animator::OnEnable() {
  if (pose) pose(GetObject(), clipTime_);
}

void Animator::Update() {
  if (finished_) return;
  const Time& t = GetEngine().time;
  clipTime_ += (unscaledTime ? t.unscaledDeltaTime : t.deltaTime) * speed;
  // Events may remove or hide the object; take what we need before calling them.
  Object& obj = GetObject();
  while (nextEvent_ < events.size() && events[nextEvent_].time <= clipTime_) {
    auto& ev = events[nextEvent_++];
    if (ev.call) ev.call(obj);
    if (!Enabled() || !obj.ActiveInHierarchy()) return;
  }
  if (clipTime_ >= duration) {
    if (loop && duration > 0) {
      clipTime_ -= duration;
      nextEvent_ = 0;
    } else {
      clipTime_ = duration;
      finished_ = true;
    }
  }
  if (pose) pose(obj, clipTime_);
}

}  // namespace brontor
