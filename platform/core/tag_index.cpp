/*
 * Keeps one list of objects per tag, sorted by creation number. Add appends, so it counts on
 * objects arriving in creation order, while Move has to search for the right place. Removal takes
 * two steps: NoteRemoved only marks a list, and DropRemoved later sweeps the marked ones.
 */
#include "platform/core/tag_index.h"

#include <algorithm>

#include "platform/core/object.h"

namespace brontor {

TagIndex::List& TagIndex::ListOf(std::string_view tag) {
  auto it = lists_.find(tag);
  if (it == lists_.end()) it = lists_.emplace(std::string(tag), List{}).first;
  return it->second;
}

void TagIndex::Add(Object& o) { ListOf(o.tag.str()).objects.push_back(&o); }

void TagIndex::Move(Object& o, std::string_view from) {
  // A tag is mostly set just after creation: the object is near the end of its old list.
  std::vector<Object*>& old = ListOf(from).objects;
  auto at = std::find(old.rbegin(), old.rend(), &o);
  // base() points one past the element a reverse iterator stands for, hence the step before it.
  if (at != old.rend()) old.erase(std::next(at).base());
  std::vector<Object*>& now = ListOf(o.tag.str()).objects;
  // With numbers 3, 7 and 9 listed, object 5 goes in before 7.
  auto later = std::upper_bound(now.begin(), now.end(), o.seq_,
                                [](uint64_t seq, const Object* other) { return seq < other->seq_; });
  now.insert(later, &o);
}

void TagIndex::NoteRemoved(const Object& o) {
  List& list = ListOf(o.tag.str());
  if (list.holdsRemoved) return;
  list.holdsRemoved = true;
  // The pointer stays good as tags are added, because an unordered_map never moves its elements.
  withRemoved_.push_back(&list);
}

void TagIndex::DropRemoved() {
  for (List* list : withRemoved_) {
    std::erase_if(list->objects, [](const Object* o) { return !o->Alive(); });
    list->holdsRemoved = false;
  }
  withRemoved_.clear();
}

const std::vector<Object*>& TagIndex::Of(std::string_view tag) const {
  static const std::vector<Object*> kNone;
  auto it = lists_.find(tag);
  return it == lists_.end() ? kNone : it->second.objects;
}

}  // namespace brontor
