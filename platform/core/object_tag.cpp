/*
 * Assigning a different tag stores it before telling the engine, which gets the object already
 * carrying the new tag plus the old one.
 */
#include "platform/core/object_tag.h"

#include <ostream>

#include "platform/core/engine.h"

namespace brontor {

ObjectTag& ObjectTag::operator=(std::string_view tag) {
  if (value_ == tag) return *this;
  std::string from = std::move(value_);
  value_ = tag;
  owner_.GetEngine().OnTagChanged(owner_, from);
  return *this;
}

std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) { return out << tag.str(); }

}  // namespace brontor
