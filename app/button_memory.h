#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine.h"

namespace brontor {

// Where the buttons are, as a player remembers them: each name (or slash path) is looked up in
// the scene once, and again only once the scene is rebuilt. Buttons are made with their scene,
// so what was found stays what a search would find; a name not found yet is looked for again,
// because the ad cards are made only when the first ad or banner shows.
class ButtonMemory {
 public:
  explicit ButtonMemory(Engine& engine) : engine_(engine) {}

  // What Engine::Find finds by that name or path (the first object shown), when it takes a
  // press; null otherwise.
  Object* Shown(std::string_view name);
  // The first shown object with a T, as Engine::FindObjectOfType finds it: kept while it is
  // shown, since later objects come after it in the scene and the scene has one of each.
  template <class T>
  T* Find(Ref<T>& kept) {
    T* t = kept.Get();
    if (!t || !t->GetObject().ActiveInHierarchy()) kept = Ref<T>(t = engine_.FindObjectOfType<T>());
    return t;
  }

 private:
  struct Place {
    std::string name;
    // Every object a search by the name would meet, in the order it meets them.
    std::vector<Ref<Object>> objects;
    // Until the name is found, each look reads only the objects made since the last one (names
    // are given as objects are made): those up to this creation order were read. A path keeps
    // the objects named as its first part, whose children are searched again at each look.
    uint64_t readUpTo = 0;
    std::vector<Ref<Object>> firsts;
  };
  // A rebuilt scene holds new buttons: everything is looked up afresh.
  void Forget();
  Place& PlaceOf(std::string_view name);
  void LookUp(Place& place) const;
  // Appends the objects of that name made since the place's last look.
  void ReadNew(Place& place, std::string_view name, std::vector<Ref<Object>>& into) const;

  Engine& engine_;
  std::vector<Place> places_;
  uint64_t sceneLoads_ = 0;
};

}  // namespace brontor
