/*
 * Finds the object behind a button's name or path without reading the whole scene at each call.
 * Shown drops what an earlier scene left, takes the name's place and searches only while that
 * place has no objects. Creation order is the bookmark from which the next search goes on.
 */
#include "app/button_memory.h"

#include <algorithm>

#include "platform/ui/button.h"

namespace brontor {

Object* ButtonMemory::Shown(std::string_view name) {
  Forget();
  Place& place = PlaceOf(name);
  if (place.objects.empty()) LookUp(place);
  for (const Ref<Object>& kept : place.objects) {
    Object* o = kept.Get();
    if (!o || !o->ActiveInHierarchy()) continue;
    auto* button = o->GetComponent<Button>();
    // The first shown object decides: if its button takes no press the answer is null, and later
    // ones are not tried.
    return !button || button->Interactable() ? o : nullptr;
  }
  return nullptr;
}

void ButtonMemory::Forget() {
  if (engine_.SceneLoadCount() == sceneLoads_) return;
  sceneLoads_ = engine_.SceneLoadCount();
  places_.clear();
}

ButtonMemory::Place& ButtonMemory::PlaceOf(std::string_view name) {
  for (Place& p : places_)
    if (p.name == name) return p;
  // The reference holds only until another place is added, which may move the vector's elements.
  return places_.emplace_back(Place{std::string(name), {}, 0, {}});
}

// The objects Engine::Find weighs, in its order: by name, every object of that name; by path,
// what the path leads to below each object named as its first part, the scene's roots first.
void ButtonMemory::LookUp(Place& place) const {
  const std::string_view name = place.name;
  const size_t slash = name.find('/');
  if (slash == std::string_view::npos) {
    ReadNew(place, name, place.objects);
    return;
  }
  const std::string_view first = name.substr(0, slash), rest = name.substr(slash + 1);
  ReadNew(place, first, place.firsts);
  // Roots come up again in the second pass, but a repeated entry cannot change which one Shown
  // meets first.
  for (bool rootsOnly : {true, false})
    for (const Ref<Object>& kept : place.firsts)
      if (Object* o = kept.Get(); o && (!rootsOnly || !o->Parent()))
        if (Object* found = o->Find(rest)) place.objects.emplace_back(found);
}

void ButtonMemory::ReadNew(Place& place, std::string_view name, std::vector<Ref<Object>>& into) const {
  const std::vector<Object*>& all = engine_.AllObjects();
  // Relies on the objects standing in rising creation order: with 3, 5 and 8 and a bookmark of 5,
  // reading starts at 8.
  auto from = std::upper_bound(all.begin(), all.end(), place.readUpTo,
                               [](uint64_t order, const Object* o) { return order < o->CreationOrder(); });
  for (auto it = from; it != all.end(); ++it)
    if ((*it)->name == name) into.emplace_back(*it);
  if (!all.empty()) place.readUpTo = std::max(place.readUpTo, all.back()->CreationOrder());
}

}  // namespace brontor
