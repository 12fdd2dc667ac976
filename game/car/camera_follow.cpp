#include "game/car/camera_follow.h"

#include "platform/core/engine.h"

namespace brontor {

void CameraFollow::Start() { StartCoroutine(FindTarget()); }

// The player is looked up once the first frame has been drawn, when every object is in place.
Routine CameraFollow::FindTarget() {
  co_await EndOfFrame();
  target = GetEngine().FindWithTag("Player");
  started = true;
}

void CameraFollow::Update() {
  if (!started) return;
  Transform& t = GetTransform();
  Vec3 p = t.Position();
  if (!isFinished) {
    if (Object* followed = target.Get()) p.z = followed->transform.Position().z + zOffset;
  } else {
    p.z -= zOffset * GetEngine().time.deltaTime;
  }
  t.SetPosition(p);
}

}  // namespace brontor
