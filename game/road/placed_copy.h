#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace brontor {

// Whether an object is the top of a copy that the game placed (its name ends in "(Clone)").
inline bool IsPlacedCopy(const Object& o) { return std::string_view(o.name).ends_with("(Clone)"); }

// The whole placed copy that `o` belongs to: its highest ancestor (or itself) that the game
// copied from a template, or `o` itself when it belongs to none. Copies may stand under a road
// section or a crossing road, which are part of the scene: a removal takes what the spawner
// placed and never what it was placed under, so a prop goes alone and the section drives on.
inline Object& PlacedCopyOf(Object& o) {
  Object* root = &o;
  for (Object* p = &o; p; p = p->Parent())
    if (IsPlacedCopy(*p)) root = p;
  return *root;
}

}  // namespace brontor
