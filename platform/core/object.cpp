#include "platform/core/object.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace brontor {

Object::Object(Engine& engine, std::string name_) : name(std::move(name_)), engine_(engine) {}

Object::~Object() = default;

void Object::SetActive(bool active) { engine_.SetActive(*this, active); }

Object* Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Object::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Object::SetParent(Object* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  Vec3 worldPos = transform.Position();
  Quat worldRot = transform.Rotation();
  Vec3 worldScale = transform.LossyScale();
  engine_.DetachFromParent(*this);
  parent_ = parent;
  if (parent) parent->children_.push_back(this);
  transform.JoinParentChain();
  if (worldPositionStays) {
    transform.SetPosition(worldPos);
    transform.SetRotation(worldRot);
    Vec3 ps = parent ? parent->transform.LossyScale() : Vec3::One();
    transform.SetLocalScale({worldScale.x / ps.x, worldScale.y / ps.y, worldScale.z / ps.z});
  }
  if (!template_) engine_.SetActive(*this, activeSelf_, /*force*/ true);
}

Object* Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Object* Object::Find(std::string_view path) const {
  const Object* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* c : cur->children_)
      if (c->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Object*>(cur);
}

std::string Object::Path() const {
  std::string p = name;
  for (const Object* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
  return p;
}

void Object::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  engine_.OnAttached(c);
}

}  // namespace brontor
