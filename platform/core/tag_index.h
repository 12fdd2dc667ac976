#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brontor {

class Object;

// The engine's scene objects by tag, each tag's in creation order, so that the tag queries
// read one short list. Removed objects stay listed (and read as gone) until DropRemoved.
class TagIndex {
 public:
  // A new scene object, under its tag.
  void Add(Object& o);
  // After o's tag changed from `from`.
  void Move(Object& o, std::string_view from);
  // Marks the list of a removed object for the next DropRemoved.
  void NoteRemoved(const Object& o);
  void DropRemoved();
  void Clear() {
    lists_.clear();
    withRemoved_.clear();
  }
  // Every listed object with the tag, in creation order; an empty list for an unknown tag.
  const std::vector<Object*>& Of(std::string_view tag) const;

 private:
  struct List {
    std::vector<Object*> objects;
    bool holdsRemoved = false;
  };
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  List& ListOf(std::string_view tag);

  std::unordered_map<std::string, List, Hash, std::equal_to<>> lists_;
  std::vector<List*> withRemoved_;
};

}  // namespace brontor
