#include "game/scene/score_stack.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"

namespace brontor {

// Newest first: each copy goes last under the anchor, and a newer score never moves for an
// older one.
void ScoreStack::Update() {
  const auto& scores = GetObject().Children();
  bool first = true;
  float below = 0, belowHalf = 0;
  for (auto it = scores.rbegin(); it != scores.rend(); ++it) {
    Object* o = *it;
    if (!o->ActiveSelf() || o->IsBeingRemoved()) continue;
    auto* rect = o->GetComponent<RectTransform>();
    if (!rect) continue;
    const float half = rect->sizeDelta.y * o->transform.LocalScale().y / 2;
    if (!first) rect->anchoredPosition.y = std::max(rect->anchoredPosition.y, below + belowHalf + half + gap);
    below = rect->anchoredPosition.y;
    belowHalf = half;
    first = false;
  }
}

}  // namespace brontor
