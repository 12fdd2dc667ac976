#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/lifetime.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace brontor {

class Collider;
struct Collision;
class CloneMap;

// The stepped hooks a component class overrides. The engine keeps one list per hook, so a
// frame or physics step visits only the components that take part in it.
enum StepHook : uint8_t { kUpdateHook = 1, kFixedUpdateHook = 2, kAllStepHooks = 3 };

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
  // Which of Update and FixedUpdate this class overrides (ComponentT works it out).
  virtual uint8_t StepHooks() const { return kAllStepHooks; }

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
  uint8_t hooks_ = kAllStepHooks;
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
  // A hook that no class down to Derived overrides is still named by Component's own pointer.
  uint8_t StepHooks() const override {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&Derived::Update), void (Component::*)()>) hooks |= kUpdateHook;
    if constexpr (!std::is_same_v<decltype(&Derived::FixedUpdate), void (Component::*)()>) hooks |= kFixedUpdateHook;
    return hooks;
  }
};

}  // namespace brontor
