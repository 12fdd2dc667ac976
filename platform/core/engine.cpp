#include "platform/core/engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/core/log.h"

namespace brontor {
namespace {
Engine* gCurrent = nullptr;

bool ByOrder(const Component* a, const Component* b) {
  if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
  return false;
}

bool ByStartOrder(const Component* a, const Component* b) { return a->StartOrder() < b->StartOrder(); }
}  // namespace

Object* CloneMap::Map(Object* original) const {
  auto it = map_.find(original);
  return it == map_.end() ? original : static_cast<Object*>(it->second);
}

Component* CloneMap::Map(Component* original) const {
  auto it = map_.find(original);
  return it == map_.end() ? original : static_cast<Component*>(it->second);
}

Engine::Engine() { gCurrent = this; }

Engine::~Engine() {
  for (auto& s : routines_)
    if (s->root) s->root.destroy();
  routines_.clear();
  invokes_.clear();
  objects_.clear();
  templates_.clear();
  tagIndex_.Clear();
  live_.clear();
  liveAdded_.clear();
  updates_.clear();
  fixedUpdates_.clear();
  owned_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  assert(gCurrent && "no engine");
  return *gCurrent;
}
bool Engine::HasCurrent() { return gCurrent != nullptr; }
void Engine::MakeCurrent() { gCurrent = this; }

size_t Engine::NextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

// ---- objects ---------------------------------------------------------------------------

Object* Engine::NewObject(std::string name, Object* parent, bool isTemplate) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object* o = owned.get();
  owned_.push_back(std::move(owned));
  o->template_ = isTemplate || (parent && parent->template_);
  o->seq_ = nextObjectSeq_++;
  o->parent_ = parent;
  if (parent) parent->children_.push_back(o);
  o->activeInHierarchy_ = !o->template_ && (!parent || parent->activeInHierarchy_);
  if (o->template_) {
    if (!parent) templates_.push_back(o);
  } else {
    objects_.push_back(o);
    tagIndex_.Add(*o);
  }
  return o;
}

Object* Engine::CreateObject(std::string name, Object* parent) { return NewObject(std::move(name), parent, false); }

Object* Engine::CreateTemplate(std::string name, Object* parent) { return NewObject(std::move(name), parent, true); }

Object* Engine::FindTemplate(std::string_view name) const {
  for (Object* t : templates_)
    if (t->Alive() && t->name == name) return t;
  return nullptr;
}

Object* Engine::CopyTree(const Object& original, Object* parent, CloneMap& map) {
  Object* o = NewObject(original.name, parent, false);
  map.map_[&original] = o;
  o->tag = original.tag;
  o->activeSelf_ = original.activeSelf_;
  o->activeInHierarchy_ = o->activeSelf_ && !o->template_ && (!parent || parent->activeInHierarchy_);
  o->transform.SetLocalPosition(original.transform.LocalPosition());
  o->transform.SetLocalRotation(original.transform.LocalRotation());
  o->transform.SetLocalScale(original.transform.LocalScale());
  for (auto& c : original.components_) {
    std::unique_ptr<Component> copy = c->Clone();
    map.map_[c.get()] = copy.get();
    o->Attach(std::move(copy));
  }
  for (Object* child : original.children_) CopyTree(*child, o, map);
  return o;
}

Object* Engine::Instantiate(const Object& original, Object* parent) { return CopyAndCreate(original, parent, nullptr); }

Object* Engine::Instantiate(const Object& original, Vec3 position, Quat rotation, Object* parent) {
  const Pose pose{position, rotation};
  return CopyAndCreate(original, parent, &pose);
}

Object* Engine::CopyAndCreate(const Object& original, Object* parent, const Pose* pose) {
  CloneMap map;
  ++copying_;
  Object* root = CopyTree(original, parent, map);
  --copying_;
  // Placed before the creation steps run, so that they see the copy where it stands.
  if (pose) {
    root->transform.SetPosition(pose->position);
    root->transform.SetRotation(pose->rotation);
  }
  root->name += "(Clone)";
  std::vector<Object*> tree;
  tree.push_back(root);
  for (size_t i = 0; i < tree.size(); ++i)
    for (Object* c : tree[i]->children_) tree.push_back(c);
  for (Object* o : tree)
    for (auto& c : o->components_) c->OnCloned(map);
  if (!loading_ && !copying_)
    for (Object* o : tree)
      if (o->activeInHierarchy_) ActivateComponents(*o);
  return root;
}

void Engine::Destroy(Object* object, float delaySeconds) {
  if (!object || !object->Alive()) return;
  if (delaySeconds <= 0) {
    object->removeRequested_ = true;
    removals_.push_back({Ref<Object>(object), -1.0});
  } else {
    removals_.push_back({Ref<Object>(object), time.time + delaySeconds});
  }
}

void Engine::DontDestroyOnLoad(Object* object) {
  if (object) object->Root()->survivesReload_ = true;
}

// ---- queries ---------------------------------------------------------------------------

Object* Engine::FindWithTag(std::string_view tag) const {
  for (Object* o : tagIndex_.Of(tag))
    if (o->activeInHierarchy_) return o;
  return nullptr;
}

void Engine::FindGameObjectsWithTag(std::string_view tag, std::vector<Object*>& out) const {
  out.clear();
  for (Object* o : tagIndex_.Of(tag))
    if (o->activeInHierarchy_) out.push_back(o);
}

std::vector<Object*> Engine::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  FindGameObjectsWithTag(tag, out);
  return out;
}

void Engine::FindGameObjectsWithTags(std::span<const std::string_view> tags, std::vector<Object*>& out) const {
  out.clear();
  for (std::string_view tag : tags)
    for (Object* o : tagIndex_.Of(tag))
      if (o->activeInHierarchy_) out.push_back(o);
  std::sort(out.begin(), out.end(), [](const Object* a, const Object* b) { return a->seq_ < b->seq_; });
}

int Engine::CountWithTag(std::string_view tag) const {
  int n = 0;
  for (Object* o : tagIndex_.Of(tag))
    if (o->activeInHierarchy_) ++n;
  return n;
}

void Engine::OnTagChanged(Object& o, std::string_view from) {
  // Templates are never listed; a removed object waits in its old list to be dropped.
  if (!o.template_ && o.Alive()) tagIndex_.Move(o, from);
}

static Object* FindIn(const std::vector<Object*>& objects, std::string_view path, bool activeOnly) {
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (Object* o : objects)
      if ((!activeOnly || o->ActiveInHierarchy()) && o->name == path) return o;
    return nullptr;
  }
  std::string_view rootName = path.substr(0, slash);
  std::string_view rest = path.substr(slash + 1);
  for (Object* o : objects) {
    if (o->Parent() || o->name != rootName) continue;
    Object* found = o->Find(rest);
    if (found && (!activeOnly || found->ActiveInHierarchy())) return found;
  }
  // A path may also start below the roots ("Holder/ScoreText").
  for (Object* o : objects) {
    if (o->name != rootName) continue;
    Object* found = o->Find(rest);
    if (found && (!activeOnly || found->ActiveInHierarchy())) return found;
  }
  return nullptr;
}

Object* Engine::Find(std::string_view nameOrPath) const { return FindIn(objects_, nameOrPath, true); }
Object* Engine::FindAny(std::string_view nameOrPath) const { return FindIn(objects_, nameOrPath, false); }

std::vector<Object*> Engine::Roots() const {
  std::vector<Object*> roots;
  for (Object* o : objects_)
    if (!o->parent_) roots.push_back(o);
  return roots;
}

// ---- activation and hooks --------------------------------------------------------------

void Engine::OnAttached(Component& c) {
  auto it = executionOrder_.find(std::type_index(typeid(c)));
  c.order_ = it == executionOrder_.end() ? 0 : it->second;
  auto start = startOrder_.find(std::type_index(typeid(c)));
  c.startOrder_ = start == startOrder_.end() ? c.order_ : start->second;
  c.seq_ = nextSeq_++;
  c.hooks_ = c.StepHooks();
  Object& o = *c.object_;
  if (o.template_) return;
  added_.push_back(&c);
  c.inLiveList_ = true;
  if (!loading_ && !copying_ && o.activeInHierarchy_) Awaken(c);
}

void Engine::Awaken(Component& c) {
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && c.object_->activeInHierarchy_) {
    c.OnEnable();
    QueueStart(c);
  }
}

void Engine::QueueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  pendingStart_.push_back(&c);
}

void Engine::ActivateComponents(Object& o) {
  // Index loop: a hook may add components to its own object.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (!c.awoken_ || c.enabled_) Awaken(c);
  }
}

void Engine::DeactivateComponents(Object& o) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.awoken_ && c.enabled_) c.OnDisable();
    StopRoutinesOf(c);
  }
}

void Engine::PropagateActive(Object& o, bool parentActive, std::vector<Object*>& changed) {
  bool now = parentActive && o.activeSelf_ && !o.template_;
  if (now != o.activeInHierarchy_) {
    o.activeInHierarchy_ = now;
    changed.push_back(&o);
  }
  for (Object* c : o.children_) PropagateActive(*c, now, changed);
}

void Engine::SetActive(Object& o, bool active, bool force) {
  if (o.activeSelf_ == active && !force) return;
  o.activeSelf_ = active;
  if (o.template_) return;
  std::vector<Object*> changed;
  PropagateActive(o, !o.parent_ || o.parent_->activeInHierarchy_, changed);
  if (loading_ || copying_) return;
  for (Object* c : changed) {
    if (c->activeInHierarchy_)
      ActivateComponents(*c);
    else
      DeactivateComponents(*c);
  }
}

void Engine::EnableComponent(Component& c, bool enable) {
  if (c.enabled_ == enable) return;
  c.enabled_ = enable;
  if (!c.object_ || c.object_->template_ || loading_ || copying_) return;
  if (!c.object_->activeInHierarchy_) return;
  if (enable) {
    Awaken(c);
  } else if (c.awoken_) {
    c.OnDisable();
  }
}

void Engine::RunPendingStarts() {
  if (pendingStart_.empty()) return;
  // Borrow the spare buffer's capacity; a nested call simply finds none to borrow.
  std::vector<Component*> batch;
  batch.swap(startBatch_);
  while (!pendingStart_.empty()) {
    batch.clear();
    batch.swap(pendingStart_);
    std::stable_sort(batch.begin(), batch.end(), ByStartOrder);
    for (Component* c : batch) {
      c->startQueued_ = false;
      if (!c->Alive() || c->started_) continue;
      if (!c->enabled_ || !c->object_->activeInHierarchy_) continue;
      c->started_ = true;
      c->Start();
    }
  }
  batch.clear();
  startBatch_.swap(batch);
}

bool Engine::BySchedule(const Component* a, const Component* b) {
  return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
}

// Merges the added components that take part in `hook` (all of them for 0) into a list kept
// in schedule order; added_ is sorted already.
void Engine::MergeInto(std::vector<Component*>& list, uint8_t hook) {
  mergeScratch_.clear();
  auto in = list.begin();
  for (Component* c : added_) {
    if (hook && !(c->hooks_ & hook)) continue;
    for (; in != list.end() && BySchedule(*in, c); ++in) mergeScratch_.push_back(*in);
    mergeScratch_.push_back(c);
  }
  if (mergeScratch_.empty()) return;
  mergeScratch_.insert(mergeScratch_.end(), in, list.end());
  list.swap(mergeScratch_);
}

void Engine::MergeAddedComponents() {
  if (added_.empty()) return;
  std::stable_sort(added_.begin(), added_.end(), BySchedule);
  MergeInto(updates_, kUpdateHook);
  MergeInto(fixedUpdates_, kFixedUpdateHook);
  // The list of every component is read only at a pause of the application; merging into it,
  // a pass over every component, waits for that.
  liveAdded_.insert(liveAdded_.end(), added_.begin(), added_.end());
  added_.clear();
}

void Engine::MergeLiveComponents() {
  MergeAddedComponents();
  if (liveAdded_.empty()) return;
  // MergeInto merges added_: the batches borrow it.
  added_.swap(liveAdded_);
  std::stable_sort(added_.begin(), added_.end(), BySchedule);
  MergeInto(live_, 0);
  added_.clear();
  added_.swap(liveAdded_);
}

// ---- the frame -------------------------------------------------------------------------

// One frame, in order:
//   1. time advances (scaled and unscaled frame time, game time, real time);
//   2. systems read input, then outside services' queued callbacks reach the game
//      (the app adds the services' queue right after input);
//   3. components created or switched on since the last frame run their scene-start step;
//   4. as many fixed physics steps as the scaled leftover time asks (none at time scale 0),
//      each: components' physics steps, then the physics systems (simulation, contacts);
//   5. components' frame steps;
//   6. timed sequences and delayed calls that are due;
//   7. drawing;
//   8. end-of-frame waits;
//   9. removals, then the scene switch if one was asked for.
void Engine::RunFrame(float unscaledDeltaTime) {
  inFrame_ = true;
  ++time.frameCount;
  time.unscaledDeltaTime = unscaledDeltaTime;
  time.deltaTime = unscaledDeltaTime * time.timeScale;
  time.unscaledTime += unscaledDeltaTime;
  time.realtimeSinceStartup += unscaledDeltaTime;
  time.time += time.deltaTime;

  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame(*this);

  MergeAddedComponents();
  RunPendingStarts();
  RunFixedSteps();
  MergeAddedComponents();
  RunPendingStarts();
  RunUpdates();
  ResumeRoutines(false);
  RunInvokes();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Draw(*this);
  ResumeRoutines(true);
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame(*this);
  FlushRemovals();
  inFrame_ = false;
  if (loadPending_) {
    loadPending_ = false;
    LoadSceneNow();
  }
}

void Engine::RunFixedSteps() {
  const float frameDelta = time.deltaTime;
  time.fixedAccumulator += std::min(frameDelta, time.maximumDeltaTime);
  const double step = time.fixedDeltaTime;
  // Counted first, by the loop's own test, so the poses can be taken before the last step.
  int due = 0;
  for (double left = time.fixedAccumulator; step > 0 && left + 1e-9 >= step; left -= step) ++due;
  drawnPoses.BeginFrame(time.frameCount);
  int steps = 0;
  while (steps < due) {
    if (steps == due - 1) drawnPoses.BeforeLastStep();
    time.fixedAccumulator -= step;
    time.deltaTime = time.fixedDeltaTime;
    for (size_t i = 0; i < fixedUpdates_.size(); ++i) {
      Component* c = fixedUpdates_[i];
      if (c->Alive() && c->started_ && c->enabled_ && c->object_->activeInHierarchy_) c->FixedUpdate();
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->PhysicsStep(*this, time.fixedDeltaTime);
    ++steps;
  }
  if (time.fixedAccumulator < 0) time.fixedAccumulator = 0;
  stepsLastFrame_ = steps;
  drawnPoses.AfterSteps(steps > 0, step > 0 ? static_cast<float>(time.fixedAccumulator / step) : 0.0f);
  time.deltaTime = frameDelta;
}

void Engine::RunUpdates() {
  for (size_t i = 0; i < updates_.size(); ++i) {
    Component* c = updates_[i];
    if (c->Alive() && c->started_ && c->enabled_ && c->object_->activeInHierarchy_) c->Update();
  }
}

void Engine::ReportApplicationPause(bool paused) {
  if (paused == appPaused_) return;
  appPaused_ = paused;
  MergeLiveComponents();
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (c->Alive() && c->awoken_ && c->enabled_ && c->object_->activeInHierarchy_) c->OnApplicationPause(paused);
  }
}

void Engine::AddSystem(EngineSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// ---- removal ---------------------------------------------------------------------------

void Engine::DetachFromParent(Object& o) {
  if (!o.parent_) return;
  o.transform.LeaveParentChain();
  auto& sib = o.parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), &o), sib.end());
  o.parent_ = nullptr;
}

void Engine::RemoveNow(Object& o) {
  if (!o.Alive()) return;
  bool wasActive = o.activeInHierarchy_;
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (wasActive && c.awoken_ && c.enabled_) c.OnDisable();
  }
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.awoken_) c.OnDestroy();
    StopRoutinesOf(c);
    CancelInvokesOf(c);
  }
  o.activeInHierarchy_ = false;
  // Children go with their parent; copy first since removal edits the list.
  std::vector<Object*> children = o.children_;
  for (Object* child : children) RemoveNow(*child);
  for (auto& c : o.components_) c->EndLife();
  removedComponents_ += o.components_.size();
  DetachFromParent(o);
  o.EndLife();
  if (!o.template_) tagIndex_.NoteRemoved(o);
  liveDirty_ = true;
}

// Removed objects leave the object lists at once. The component lists, and the storage of the
// removed objects, are swept only once a share of the components are removed ones: the sweep
// visits every component, and something is removed nearly every frame. Until then the steps
// pass over removed components, which are no longer alive.
void Engine::DropRemovedObjects() {
  auto deadObj = [](Object* o) { return !o->Alive(); };
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), deadObj), objects_.end());
  templates_.erase(std::remove_if(templates_.begin(), templates_.end(), deadObj), templates_.end());
  tagIndex_.DropRemoved();
  liveDirty_ = false;
}

void Engine::CompactLists() {
  auto deadComp = [](Component* c) { return !c->Alive(); };
  for (auto* list : {&live_, &liveAdded_, &updates_, &fixedUpdates_, &added_, &pendingStart_})
    list->erase(std::remove_if(list->begin(), list->end(), deadComp), list->end());
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [](const std::unique_ptr<Object>& o) { return !o->Alive(); }),
               owned_.end());
  removedComponents_ = 0;
}

void Engine::FlushRemovals() {
  if (!removals_.empty()) {
    dueScratch_.clear();
    size_t keep = 0;
    for (size_t i = 0; i < removals_.size(); ++i) {
      PendingRemoval& r = removals_[i];
      if (!r.object) continue;
      if (r.at <= time.time) {
        dueScratch_.push_back(std::move(r));
      } else {
        if (keep != i) removals_[keep] = std::move(r);
        ++keep;
      }
    }
    removals_.resize(keep);
    for (auto& r : dueScratch_)
      if (Object* o = r.object.Get()) RemoveNow(*o);
    dueScratch_.clear();
  }
  // Finished sequences go back to the pool.
  size_t keep = 0;
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->root) {
      if (keep != i) routines_[keep] = std::move(routines_[i]);
      ++keep;
    } else
      freeRoutines_.push_back(std::move(routines_[i]));
  }
  routines_.resize(keep);
  if (!liveDirty_) return;
  DropRemovedObjects();
  if (removedComponents_ * kRemovedShareToSweep >= live_.size() + liveAdded_.size()) CompactLists();
}

// ---- scene loading ---------------------------------------------------------------------

void Engine::LoadScene() { loadPending_ = true; }

void Engine::LoadSceneNow() {
  if (inFrame_) {
    loadPending_ = true;
    return;
  }
  Unload();
  Build();
}

void Engine::Unload() {
  std::vector<Object*> doomed;
  for (Object* o : objects_)
    if (!o->parent_ && !o->survivesReload_) doomed.push_back(o);
  for (Object* t : templates_) doomed.push_back(t);
  for (Object* o : doomed) RemoveNow(*o);
  removals_.clear();
  drawnPoses.Clear();
  // A reload sweeps everything it removed, whatever its share.
  DropRemovedObjects();
  CompactLists();
  FlushRemovals();
}

void Engine::Build() {
  ++sceneLoads_;
  if (!builder_) return;
  loading_ = true;
  size_t firstNew = owned_.size();
  builder_(*this);
  loading_ = false;
  // All creation steps, in execution order, then all scene-start steps.
  std::vector<Component*> created;
  for (size_t i = firstNew; i < owned_.size(); ++i) {
    Object& o = *owned_[i];
    if (o.template_ || !o.activeInHierarchy_) continue;
    for (auto& c : o.components_) created.push_back(c.get());
  }
  std::stable_sort(created.begin(), created.end(), ByOrder);
  for (Component* c : created)
    if (c->Alive() && c->object_->activeInHierarchy_) Awaken(*c);
  MergeAddedComponents();
  RunPendingStarts();
}

// ---- timed sequences -------------------------------------------------------------------

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("timed sequence failed: ") + e.what());
  } catch (...) {
    Log::Error("timed sequence failed");
  }
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
  RoutineState& s = *h.promise().state;
  Engine& e = *s.engine;
  s.wait = kind;
  s.frame = e.time.frameCount;
  s.phase = e.phase_;
  if (kind == WaitKind::GameSeconds) s.until = e.time.time + amount;
  if (kind == WaitKind::RealSeconds) s.until = e.time.realtimeSinceStartup + amount;
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!owner.object_ || !owner.object_->activeInHierarchy_) {
    Log::Warning("timed sequence not started: its object '" + (owner.object_ ? owner.object_->name : std::string()) +
                 "' is hidden");
    h.destroy();
    return {};
  }
  std::unique_ptr<RoutineState> state;
  if (!freeRoutines_.empty()) {
    state = std::move(freeRoutines_.back());
    freeRoutines_.pop_back();
    *state = RoutineState{};
  } else {
    state = std::make_unique<RoutineState>();
  }
  RoutineState& s = *state;
  s.id = nextRoutineId_++;
  s.owner = &owner;
  s.engine = this;
  s.root = h;
  s.leaf = h;
  h.promise().state = &s;
  routines_.push_back(std::move(state));
  ++owner.routineCount_;
  RoutineHandle handle{s.id};
  Resume(s);
  return handle;
}

void Engine::Resume(RoutineState& s) {
  s.wait = WaitKind::None;
  s.running = true;
  s.leaf.resume();
  s.running = false;
  if (s.stopped || s.root.done()) StopState(s);
}

void Engine::StopState(RoutineState& s) {
  if (!s.root) return;
  s.stopped = true;
  if (s.running) return;  // finished by Resume once the sequence suspends
  s.root.destroy();
  s.root = {};
  s.leaf = {};
  if (s.owner) --s.owner->routineCount_;
  s.owner = nullptr;
}

void Engine::StopRoutine(RoutineHandle handle) {
  if (!handle) return;
  for (auto& s : routines_)
    if (s->id == handle.id && s->root) {
      StopState(*s);
      return;
    }
}

void Engine::StopRoutinesOf(Component& owner) {
  if (owner.routineCount_ == 0) return;
  for (auto& s : routines_)
    if (s->owner == &owner && s->root) StopState(*s);
}

size_t Engine::RunningRoutineCount() const {
  size_t n = 0;
  for (auto& s : routines_)
    if (s->root && !s->stopped) ++n;
  return n;
}

void Engine::ResumeRoutines(bool endOfFrame) {
  const uint64_t phase = ++phase_;
  const uint64_t frame = time.frameCount;
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineState* s = routines_[i].get();
    if (!s->root || s->stopped || s->running) continue;
    bool due = false;
    if (endOfFrame) {
      due = s->wait == WaitKind::EndOfFrame && s->phase < phase;
    } else {
      switch (s->wait) {
        case WaitKind::NextFrame: due = s->frame < frame; break;
        case WaitKind::GameSeconds: due = s->frame < frame && time.time >= s->until; break;
        case WaitKind::RealSeconds: due = s->frame < frame && time.realtimeSinceStartup >= s->until; break;
        default: break;
      }
    }
    if (due) Resume(*s);
  }
}

// ---- delayed calls ---------------------------------------------------------------------

void Engine::AddInvoke(Component& owner, std::function<void()> fn, float delay) {
  invokes_.push_back({&owner, time.time + std::max(0.0f, delay), std::move(fn), false});
  ++owner.invokeCount_;
}

void Engine::CancelInvokesOf(Component& owner) {
  if (owner.invokeCount_ == 0) return;
  for (auto& inv : invokes_)
    if (inv.owner == &owner && !inv.cancelled) {
      inv.cancelled = true;
      --owner.invokeCount_;
    }
}

void Engine::RunInvokes() {
  if (invokes_.empty()) return;
  const size_t n = invokes_.size();
  for (size_t i = 0; i < n; ++i) {
    if (invokes_[i].cancelled || invokes_[i].at > time.time) continue;
    std::function<void()> fn = std::move(invokes_[i].fn);
    invokes_[i].cancelled = true;
    --invokes_[i].owner->invokeCount_;
    fn();  // may add invokes: invokes_[i] is not touched after this
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invoke& v) { return v.cancelled; }),
                 invokes_.end());
}

}  // namespace brontor
