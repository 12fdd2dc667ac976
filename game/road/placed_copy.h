#pragma once

#include <string_view>

#include "platform/core/object.h"

namespace brontor {

// Whether an object is the top of a copy that the game placed (its name ends in "(Clone)").
inline bool IsPlacedCopy(const Object& o) { return std::string_view(o.name).ends_with("(Clone)"); }

// The copy that `o` belongs to: the nearest object from `o` upwards that is a placed copy, or
// `o` itself when it belongs to none. A removal takes what the spawner placed and never what it
// was placed under, so a prop placed under a road section goes alone and the section drives on.
inline Object& PlacedCopyOf(Object& o) {
  for (Object* p = &o; p; p = p->Parent())
    if (IsPlacedCopy(*p)) return *p;
  return o;
}

}  // namespace brontor
