#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/lifetime.h"
#include "platform/core/object_tag.h"
#include "platform/core/transform.h"

namespace brontor {

class Component;
class Engine;

// A scene object: name, tag, active flag, ordered children, a transform and components.
// Objects are created and removed only through the Engine, which owns them.
class Object : public Lifetime {
  // First, beside the life token: the frame's walks over objects and up parent chains read
  // these and little else.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool template_ = false;
  bool removeRequested_ = false;
  bool survivesReload_ = false;
  Object* parent_ = nullptr;

 public:
  Object(Engine& engine, std::string name);
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectTag tag{*this};
  std::string name;
  Transform transform{*this};

  Engine& GetEngine() const { return engine_; }
  bool CompareTag(std::string_view t) const { return tag == t; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active in the scene: this object and all its ancestors are active (templates never are).
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsTemplate() const { return template_; }
  // Asked to be removed; it goes at the end of the frame (or when its delay runs out).
  bool IsBeingRemoved() const { return removeRequested_; }
  // Grows with each object made: the engine's object list keeps this order.
  uint64_t CreationOrder() const { return seq_; }

  Object* Parent() const { return parent_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Object* Child(int index) const;
  const std::vector<Object*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // With worldPositionStays the object keeps its place in the world; otherwise its local values.
  void SetParent(Object* parent, bool worldPositionStays = true);
  // The topmost object of this hierarchy.
  Object* Root();
  // A descendant by child name or slash path ("Panel/Button"), hidden ones included.
  Object* Find(std::string_view path) const;
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  // Searches this object and then its descendants, depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !template_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Object* child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // Searches this object and then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  friend class TagIndex;
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !template_) return;
    GetComponents(out);
    for (Object* child : children_) child->CollectInChildren(out, includeInactive);
  }

  Engine& engine_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Creation number: the tag lists keep creation order by it.
  uint64_t seq_ = 0;
};

inline Vec3 Transform::Position() const {
  const Object* parent = owner_.Parent();
  return parent ? PositionBelow(*parent) : localPosition_;
}

}  // namespace brontor
