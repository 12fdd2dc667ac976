#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/lifetime.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace brontor {

class Collider;
struct Collision;
class CloneMap;

// Behaviour attached to an object. The engine calls the hooks at the moments the engine
// contract fixes (see engine.h); components override the ones they need.
class Component : public Lifetime {
 public:
  Component() = default;
  // A copy is a fresh component: same settings, not yet created, started or running.
  Component(const Component& other) : Lifetime(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const { return object_->transform; }
  Engine& GetEngine() const { return object_->GetEngine(); }
  const std::string& Name() const { return object_->name; }
  bool CompareTag(std::string_view t) const { return object_->CompareTag(t); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && object_ && object_->ActiveInHierarchy(); }

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The application lost (true) or regained (false) the player's attention: focus, minimised.
  virtual void OnApplicationPause(bool paused) {}

  // Timed sequences owned by this component. Hiding or removing the object stops them.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  // Runs fn after delay game seconds. Only removal (or CancelInvoke) cancels it.
  void Invoke(std::function<void()> fn, float delaySeconds);
  void CancelInvoke();

  // Deep copy support; ComponentT below implements Clone from the copy constructor.
  virtual std::unique_ptr<Component> Clone() const = 0;
  // After a copy, references into the copied hierarchy can be moved onto the copy.
  virtual void OnCloned(const CloneMap& map) {}

  int ExecutionOrder() const { return order_; }
  int StartOrder() const { return startOrder_; }
  bool Started() const { return started_; }

 private:
  friend class Engine;
  friend class Object;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool inLiveList_ = false;
  int order_ = 0;
  int startOrder_ = 0;
  uint64_t seq_ = 0;
  int routineCount_ = 0;
  int invokeCount_ = 0;
};

template <class Derived, class Base = Component>
class ComponentT : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace brontor
