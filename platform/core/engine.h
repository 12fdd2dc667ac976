#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/drawn_poses.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/screen.h"
#include "platform/core/tag_index.h"
#include "platform/core/time.h"

namespace brontor {

// A part of the platform that takes part in every frame (input, physics, drawing, audio).
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // First thing in a frame: read input.
  virtual void BeginFrame(Engine& engine) {}
  // One fixed step of game time, after the components' physics steps: simulate, deliver contacts.
  virtual void PhysicsStep(Engine& engine, float dt) {}
  virtual void Draw(Engine& engine) {}
  // After drawing and end-of-frame waits, before removals.
  virtual void EndFrame(Engine& engine) {}
};

// Maps objects and components of a template onto its fresh copy.
class CloneMap {
 public:
  Object* Map(Object* original) const;
  Component* Map(Component* original) const;
  template <class T>
  T* Map(T* original) const {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(Map(static_cast<Component*>(original)));
    else
      return Map(static_cast<Object*>(original));
  }
  template <class T>
  Ref<T> Map(const Ref<T>& original) const {
    return Ref<T>(Map(original.Get()));
  }

 private:
  friend class Engine;
  std::unordered_map<const void*, void*> map_;
};

// The scene, its objects and the frame loop.
//
// Start-up on every scene load: the builder creates the scene; then every creation step
// (Awake, then OnEnable) in execution order, then every scene-start step (Start), then frames.
// Execution order is a per-class number (lower first); ties keep creation order.
class Engine {
 public:
  using SceneBuilder = std::function<void(Engine&)>;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of this process; the one most recently created.
  static Engine& Current();
  static bool HasCurrent();
  // Makes this the engine of the process again, after another one came and went.
  void MakeCurrent();

  Time time;
  ScreenSettings screen;
  // Where drawing shows what moves, between the last two fixed steps.
  DrawnPoses drawnPoses;

  // Objects. Created under the given parent (or as a root), active.
  Object* CreateObject(std::string name, Object* parent = nullptr);
  // Templates live outside the scene: never active, never stepped, found with FindTemplate.
  Object* CreateTemplate(std::string name, Object* parent = nullptr);
  Object* FindTemplate(std::string_view name) const;
  const std::vector<Object*>& Templates() const { return templates_; }
  // A deep copy named after the original plus "(Clone)".
  Object* Instantiate(const Object& original, Object* parent = nullptr);
  Object* Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent = nullptr);
  // Removal at the end of this frame, or once delaySeconds of game time have passed.
  void Destroy(Object* object, float delaySeconds = 0);
  // The object and its hierarchy outlive scene reloads.
  void DontDestroyOnLoad(Object* object);

  // Queries over active scene objects, in creation order.
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindGameObjectsWithTag(std::string_view tag) const;
  void FindGameObjectsWithTag(std::string_view tag, std::vector<Object*>& out) const;
  int CountWithTag(std::string_view tag) const;
  // Active objects with any of the tags, in creation order: what a walk over the whole scene
  // picking those tags would meet, from the tags' own lists.
  void FindGameObjectsWithTags(std::span<const std::string_view> tags, std::vector<Object*>& out) const;
  // By name, or by slash path from a root ("Canvas/Holder/ScoreText"); active objects only.
  Object* Find(std::string_view nameOrPath) const;
  // By name or path, hidden objects included (for wiring and tools).
  Object* FindAny(std::string_view nameOrPath) const;
  template <class T>
  T* FindObjectOfType() const {
    for (Object* o : objects_)
      if (o->ActiveInHierarchy())
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  std::vector<Object*> Roots() const;
  const std::vector<Object*>& AllObjects() const { return objects_; }
  size_t LiveObjectCount() const { return objects_.size(); }

  // Scene loading. The builder makes the one game scene; LoadScene rebuilds it at the end of
  // this frame, LoadSceneNow at once (between frames only: tools and tests).
  void SetSceneBuilder(SceneBuilder builder) { builder_ = std::move(builder); }
  void LoadScene();
  void LoadSceneNow();
  bool SceneLoadPending() const { return loadPending_; }
  uint64_t SceneLoadCount() const { return sceneLoads_; }

  // Runs one frame of the given real seconds. The order of a frame is documented in engine.cpp.
  void RunFrame(float unscaledDeltaTime);
  bool InFrame() const { return inFrame_; }
  int PhysicsStepsLastFrame() const { return stepsLastFrame_; }

  // The window lost or regained focus (or was minimised); tells every active component.
  void ReportApplicationPause(bool paused);
  bool ApplicationPaused() const { return appPaused_; }

  void AddSystem(EngineSystem* system);
  void RemoveSystem(EngineSystem* system);

  // Services: platform parts that components look up by type (physics world, input, audio...).
  // Components ask for services in their frame steps: a slot per type, not a hashed lookup.
  template <class T>
  void RegisterService(T* service) {
    const size_t slot = ServiceSlot<T>();
    if (services_.size() <= slot) services_.resize(slot + 1, nullptr);
    services_[slot] = service;
  }
  template <class T>
  T* GetService() const {
    const size_t slot = ServiceSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }

  template <class T>
  void SetExecutionOrder(int order) {
    executionOrder_[std::type_index(typeid(T))] = order;
  }
  // A class whose scene-start step must come at another place than its other steps; by
  // default the scene-start step keeps the execution order.
  template <class T>
  void SetStartOrder(int order) {
    startOrder_[std::type_index(typeid(T))] = order;
  }

  // Counts of the scheduler, for tools and tests.
  size_t RunningRoutineCount() const;
  size_t PendingInvokeCount() const { return invokes_.size(); }

 private:
  friend class Object;
  friend class ObjectTag;
  friend class Component;
  friend struct detail::WaitAwaiter;

  struct Invoke {
    Component* owner;
    double at;
    std::function<void()> fn;
    bool cancelled;
  };
  struct PendingRemoval {
    Ref<Object> object;
    double at;
  };

  static size_t NextServiceSlot();
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }

  Object* NewObject(std::string name, Object* parent, bool isTemplate);
  struct Pose {
    Vec3 position;
    Quat rotation;
  };
  Object* CopyTree(const Object& original, Object* parent, CloneMap& map);
  Object* CopyAndCreate(const Object& original, Object* parent, const Pose* pose);
  void OnAttached(Component& c);
  void OnTagChanged(Object& o, std::string_view from);
  void SetActive(Object& o, bool active, bool force = false);
  void PropagateActive(Object& o, bool parentActive, std::vector<Object*>& changed);
  void DropRemovedObjects();
  void CompactLists();
  void ActivateComponents(Object& o);
  void DeactivateComponents(Object& o);
  void EnableComponent(Component& c, bool enable);
  void Awaken(Component& c);
  void QueueStart(Component& c);
  void RunPendingStarts();
  static bool BySchedule(const Component* a, const Component* b);
  void MergeInto(std::vector<Component*>& list, uint8_t hook);
  void MergeAddedComponents();
  void MergeLiveComponents();
  void RunFixedSteps();
  void RunUpdates();
  void ResumeRoutines(bool endOfFrame);
  void RunInvokes();
  void FlushRemovals();
  void RemoveNow(Object& o);
  void DetachFromParent(Object& o);
  void Unload();
  void Build();

  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(Component& owner);
  void StopState(RoutineState& state);
  void Resume(RoutineState& state);
  void AddInvoke(Component& owner, std::function<void()> fn, float delay);
  void CancelInvokesOf(Component& owner);

  std::vector<Object*> objects_;
  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<Object*> templates_;
  TagIndex tagIndex_;  // of objects_
  // Every live component, and those that take part in frame and physics steps, each in
  // schedule order (execution order, then creation).
  std::vector<Component*> live_;
  std::vector<Component*> liveAdded_;  // added to live_ when it is next read, in batches of added_
  std::vector<Component*> updates_;
  std::vector<Component*> fixedUpdates_;
  std::vector<Component*> added_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startBatch_;
  std::vector<PendingRemoval> removals_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::vector<std::unique_ptr<RoutineState>> freeRoutines_;
  std::vector<Invoke> invokes_;
  std::vector<EngineSystem*> systems_;
  std::vector<void*> services_;  // by ServiceSlot
  std::unordered_map<std::type_index, int> executionOrder_;
  std::unordered_map<std::type_index, int> startOrder_;
  std::vector<Object*> scratch_;
  SceneBuilder builder_;
  uint64_t nextSeq_ = 1;
  uint64_t nextObjectSeq_ = 1;
  uint64_t nextRoutineId_ = 1;
  uint64_t sceneLoads_ = 0;
  int stepsLastFrame_ = 0;
  bool loading_ = false;
  bool loadPending_ = false;
  bool inFrame_ = false;
  bool liveDirty_ = false;
  size_t removedComponents_ = 0;  // removed since the component lists were last swept
  static constexpr size_t kRemovedShareToSweep = 16;  // sweep once one in this many is removed
  int copying_ = 0;
  bool appPaused_ = false;
  uint64_t phase_ = 0;
  std::vector<Component*> mergeScratch_;
  std::vector<PendingRemoval> dueScratch_;
};

}  // namespace brontor
