/*
 * Passes a component's enable, coroutine and delayed-call requests on to its object's engine,
 * which keeps the state behind them.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"

namespace brontor {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  // Without an object there is no engine to reach, so the flag just waits for Awaken to read it.
  if (!object_) {
    enabled_ = enabled;
    return;
  }
  GetEngine().EnableComponent(*this, enabled);
}

RoutineHandle Component::StartCoroutine(Routine routine) { return GetEngine().StartRoutine(*this, std::move(routine)); }
void Component::StopCoroutine(RoutineHandle handle) { GetEngine().StopRoutine(handle); }
void Component::StopAllCoroutines() { GetEngine().StopRoutinesOf(*this); }
void Component::Invoke(std::function<void()> fn, float delaySeconds) {
  GetEngine().AddInvoke(*this, std::move(fn), delaySeconds);
}
void Component::CancelInvoke() { GetEngine().CancelInvokesOf(*this); }

}  // namespace brontor
