#include "game/road/rotator.h"

#include "platform/core/engine.h"

namespace brontor {

void Rotator::Update() { GetTransform().Rotate(rate * GetEngine().time.deltaTime); }

}  // namespace brontor
