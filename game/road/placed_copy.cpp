#include "game/road/placed_copy.h"

#include <string_view>

#include "platform/core/object.h"

namespace brontor {

namespace {
// The engine names every copy after its template plus this.
constexpr std::string_view kCopySuffix = "(Clone)";
}  // namespace

Object* PlacedCopyRoot(Object& object) {
  Object* root = &object;
  for (Object* o = &object; o; o = o->Parent())
    if (o->name.ends_with(kCopySuffix)) root = o;
  return root;
}

}  // namespace brontor
