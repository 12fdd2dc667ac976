#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace brontor {

class Object;

// An object's tag. It reads like a string; assigning one tells the engine, which keeps the
// objects of each tag together so that a query by tag does not walk the whole scene.
class ObjectTag {
 public:
  explicit ObjectTag(Object& owner) : owner_(owner) {}
  ObjectTag(const ObjectTag&) = delete;
  ObjectTag& operator=(const ObjectTag& other) { return *this = std::string_view(other.value_); }
  ObjectTag& operator=(std::string_view tag);

  const std::string& str() const { return value_; }
  operator const std::string&() const { return value_; }
  friend bool operator==(const ObjectTag& a, std::string_view b) { return a.value_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag);

 private:
  Object& owner_;
  std::string value_ = "Untagged";
};

}  // namespace brontor
