/*
 * Runs a world of game objects: it creates, wakes, updates, clones and destroys them, and Step
 * advances it by a frame. An attached component gets Awake and OnEnable from UpdateComponentState,
 * waits in startQueue_ for Start, and waits in pendingBehaviours_ until it is merged into the
 * sorted pass lists. Destruction marks things dead at once, but Compact frees them later, outside
 * the passes, so raw pointers stay valid during a walk. One engine is current at a time and its
 * clock lives in Time::state_; MakeCurrent swaps both together.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/CloneRemap.h"
#include "engine/core/internal/ObjectIndex.h"
#include "engine/core/internal/RoutineScheduler.h"

namespace engine {

namespace {
const std::string kKeptSceneName = "DontDestroyOnLoad";
// Negative, so that it cannot collide with an index into sceneNames_.
constexpr int kKeptScene = -1;

}  // namespace

// A new engine becomes current at once with a fresh clock. The replaced engine's clock is saved
// first, so that it can go on from the same time later.
Engine::Engine() : index_(std::make_unique<ObjectIndex>()), routines_(std::make_unique<RoutineScheduler>()) {
  previous_ = current_;
  if (current_ != nullptr) current_->time_ = Time::state_;
  live_.push_back(this);
  current_ = this;
  Time::state_ = Time::State{};
}

void Engine::MakeCurrent() {
  // Needed for more than speed: the current engine's time_ is an old copy, and loading it would
  // turn the clock back.
  if (current_ == this) return;
  if (current_ != nullptr) current_->time_ = Time::state_;
  current_ = this;
  Time::state_ = time_;
}

Engine::~Engine() {
  // Torn down as the current engine (its objects' calls and its services may read it); then the
  // engine current before goes on.
  Engine* resume = current_ == this ? previous_ : current_;
  MakeCurrent();
  // Every object goes with its calls, then the templates, then the modules' services.
  ++buildDepth_;  // nothing new wakes up while tearing down
  // Only roots are destroyed directly, as each takes its subtree along. Dead objects stay in
  // memory until objects_ is cleared below, so the pointers in this list hold.
  for (GameObject* object : LiveObjects(true)) {
    if (object->GetTransform().Parent() == nullptr) DestroyObjectNow(*object);
  }
  routines_->Clear();
  index_->Clear();
  objects_.clear();
  templates_.clear();
  behaviours_.clear();
  for (auto& list : passLists_) list.clear();
  pendingBehaviours_.clear();
  startQueue_.clear();
  // Newest first; a service made while another is torn down goes too.
  while (!services_.empty()) {
    // Taken off both tables before it is destroyed, so that a look-up during its teardown does not
    // find it.
    ServiceSlot slot = services_.back();
    services_.pop_back();
    serviceById_[slot.id] = nullptr;
    slot.destroy(slot.object);
  }
  routines_.reset();
  live_.erase(std::find(live_.begin(), live_.end(), this));
  // Unlinks this engine from the chain of predecessors. With A, B and C created in turn,
  // destroying B makes A the one that C falls back to.
  for (Engine* other : live_) {
    if (other->previous_ == this) other->previous_ = previous_;
  }
  current_ = nullptr;
  // Calls made during the teardown may have ended that engine as well; then none is current.
  if (resume != nullptr && std::find(live_.begin(), live_.end(), resume) != live_.end()) {
    current_ = resume;
    Time::state_ = resume->time_;
  }
}

std::size_t Engine::NextServiceId() {
  // Shared by the whole process and atomic, so no two callers get the same id.
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine& Engine::Current() {
  ENGINE_ASSERT(current_ != nullptr, "Engine::Current() with no engine");
  return *current_;
}

int Engine::AddPhaseHook(FramePhase phase, std::function<void()> callback) {
  Engine& engine = Current();
  int id = engine.nextHookId_++;
  // The callback is shared so that RunHooks can hold it while hooks_ grows and moves its entries.
  engine.hooks_.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(callback))});
  return id;
}

void Engine::RemovePhaseHook(int id) {
  if (!HasCurrent()) return;
  // Ids are counted per engine, so the engine that issued this one must be current.
  Engine& engine = Current();
  auto match = [id](const Hook& h) { return h.id == id; };
  if (engine.hookRuns_ > 0) {
    // Hooks are running: marked now, erased when the outermost run ends.
    for (Hook& hook : engine.hooks_) {
      if (match(hook)) hook.removed = true;
    }
    return;
  }
  engine.hooks_.erase(std::remove_if(engine.hooks_.begin(), engine.hooks_.end(), match), engine.hooks_.end());
}

// The hooks of one phase in the order they were added: those added while it runs wait for the
// next run, those removed by an earlier hook are skipped. Nothing is allocated per run.
void Engine::RunHooks(FramePhase phase) {
  ++hookRuns_;
  const std::size_t count = hooks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (hooks_[i].phase != phase || hooks_[i].removed) continue;
    const int id = hooks_[i].id;
    const std::shared_ptr<std::function<void()>> callback = hooks_[i].callback;  // a hook may add hooks
    try {
      (*callback)();
    } catch (const std::exception& e) {
      Log::Error("Frame hook {0} threw: {1}", id, e.what());
    } catch (...) {
      Log::Error("Frame hook {0} threw an unknown exception", id);
    }
  }
  // Runs can nest. Only the outermost one erases, because an outer run still walks hooks_ by index
  // with a count taken earlier.
  if (--hookRuns_ == 0) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
  }
}

void Engine::ReportFault(Component& component, std::string_view method, std::string_view what) {
  // Name() goes through the object, so a component without one is logged as "?".
  std::string objectName = component.gameObject_ != nullptr ? component.Name() : std::string("?");
  Log::Error("{0}.{1} on \"{2}\" threw: {3}", component.TypeName(), method, objectName, what);
}

// ---- objects and components ----

GameObject* Engine::NewObject(std::string name, bool isTemplate) {
  // While a template is being built, whatever is created belongs to it, even if the caller asked
  // for a scene object.
  isTemplate = isTemplate || templateBuild_ > 0;
  auto object = std::make_unique<GameObject>(GameObject::Key{}, std::move(name), isTemplate);
  GameObject* raw = object.get();
  raw->engine_ = this;
  raw->sequence_ = nextSequence_++;
  // The Transform already exists here and takes its object's number.
  raw->transform_->sequence_ = raw->sequence_;
  // Templates stay out of objects_ and the index, so LiveObjects and FirstObject do not return
  // them.
  if (isTemplate) {
    templates_.push_back(std::move(object));
  } else {
    // A buildScene_ of -2 means that no scene is being built. It cannot be -1, which stands for
    // the kept scene.
    raw->sceneIndex_ = buildScene_ != -2 ? buildScene_ : activeScene_;
    index_->AddObject(*raw);
    objects_.push_back(std::move(object));
  }
  return raw;
}

void Engine::OnComponentAttached(Component& component) {
  component.sequence_ = nextSequence_++;
  index_->AddComponent(component);
  pendingBehaviours_.push_back(&component);
  // Inside a BuildScope the component waits until the outermost scope ends, so that its Awake
  // finds the finished tree.
  if (buildDepth_ > 0) {
    awakeQueue_.emplace_back(&component);
  } else {
    UpdateComponentState(component);
  }
}

// Brings the delivered calls in line with the component's state: Awake once, when its object is
// first active, then OnEnable or OnDisable when the wanted state differs from enableDelivered_. A
// call without a change delivers nothing, so it can follow every change. A component attached to
// an inactive object stays unawoken until that object is activated.
void Engine::UpdateComponentState(Component& c) {
  if (c.dead_ || c.gameObject_ == nullptr || c.gameObject_->template_) return;
  GameObject& object = *c.gameObject_;
  bool active = object.ActiveInHierarchy() && !object.dead_;
  if (active && !c.awoken_) {
    if (buildDepth_ > 0) {
      awakeQueue_.emplace_back(&c);
      return;
    }
    // Set before the call, so that an update from inside Awake does not wake the component a
    // second time.
    c.awoken_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
    // Awake may have destroyed the component or deactivated its object, so both are looked at
    // again.
    if (c.dead_) return;
    active = object.ActiveInHierarchy() && !object.dead_;
  }
  bool shouldBeEnabled = c.awoken_ && active && c.enabled_ && !c.IsDestroying();
  if (shouldBeEnabled && !c.enableDelivered_) {
    // Set before the call: if OnEnable disables the component, the nested update sees a delivered
    // enable and answers it with OnDisable.
    c.enableDelivered_ = true;
    c.RefreshCallable();
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
    // Looked at again because OnEnable may have disabled the component. startQueued_ keeps one
    // that is switched off and on before its Start from being queued twice.
    if (c.enableDelivered_ && !c.started_ && !c.startQueued_) {
      c.startQueued_ = true;
      startQueue_.push_back(&c);
    }
  } else if (!shouldBeEnabled && c.enableDelivered_) {
    c.enableDelivered_ = false;
    c.RefreshCallable();
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void Engine::RefreshSubtree(GameObject& root) {
  std::vector<GameObject*> objects;
  // The subtree is gathered before any component is called, since the calls may change the
  // hierarchy.
  root.CollectSubtree(objects, true);
  for (GameObject* object : objects) {
    bool active = object->ActiveInHierarchy();
    for (Component* c : object->Components()) {
      // Deactivation ends routines; delayed calls are not cancelled here.
      if (!active) routines_->StopAll(*c);
      UpdateComponentState(*c);
    }
  }
}

Engine::BuildScope::BuildScope() {
  // Scopes nest by this count. Both ends look up Current(), so the same engine must be current
  // when a scope opens and closes.
  ++Current().buildDepth_;
}

Engine::BuildScope::~BuildScope() {
  Current().EndBuild();
}

void Engine::EndBuild() {
  if (--buildDepth_ > 0) return;
  // The queue is taken over first, because an Awake may build further objects, and their own scope
  // then fills and drains awakeQueue_ anew. An entry whose component is gone resolves to null and
  // is skipped.
  std::vector<RefBase> queue = std::move(awakeQueue_);
  awakeQueue_.clear();
  for (const RefBase& ref : queue) {
    if (auto* c = static_cast<Component*>(ref.GetObject())) UpdateComponentState(*c);
  }
}

// Calls Start in execution order, then in creation order. Components that become enabled during a
// Start are handled in another round of the same call. After 100 rounds the rest waits for the
// next call, so a chain of Starts that create more Starts cannot hang the frame.
void Engine::RunPendingStarts() {
  for (int round = 0; round < 100 && !startQueue_.empty(); ++round) {
    std::vector<Component*> batch = std::move(startQueue_);
    startQueue_.clear();
    std::stable_sort(batch.begin(), batch.end(), [](const Component* a, const Component* b) {
      if (a->Type().executionOrder != b->Type().executionOrder) {
        return a->Type().executionOrder < b->Type().executionOrder;
      }
      return a->sequence_ < b->sequence_;
    });
    for (Component* c : batch) {
      // Cleared before the checks: a component disabled while it waited is dropped here, and its
      // next OnEnable must be able to queue it again.
      c->startQueued_ = false;
      if (c->dead_ || c->started_ || !c->enableDelivered_) continue;
      // Set before the call, so a Start that throws is not repeated and the component still gets
      // its frame calls.
      c->started_ = true;
      c->RefreshCallable();
      Guard(*c, "Start", [&] { c->Start(); });
    }
  }
}

// Takes newly attached components into the sorted list and rebuilds the pass lists. It has to run
// before a pass starts its walk, because rebuilding would pull the list from under it.
void Engine::MergePendingBehaviours() {
  if (pendingBehaviours_.empty() && !orderDirty_) return;
  for (Component* c : pendingBehaviours_) {
    // Transforms are left out, as they take no part in the passes.
    if (!c->dead_ && c->type_ != &ComponentType::Of<Transform>()) behaviours_.push_back(c);
  }
  pendingBehaviours_.clear();
  orderDirty_ = false;
  // Sequence numbers differ between these components, so no two compare equal and the sort need
  // not be stable.
  auto order = [](const Component* a, const Component* b) {
    if (a->Type().executionOrder != b->Type().executionOrder) {
      return a->Type().executionOrder < b->Type().executionOrder;
    }
    return a->sequence_ < b->sequence_;
  };
  // Sequence numbers only grow, so with equal execution orders the appended components are already
  // in place and this check saves the sort.
  if (!std::is_sorted(behaviours_.begin(), behaviours_.end(), order)) {
    std::sort(behaviours_.begin(), behaviours_.end(), order);
  }
  RebuildPassLists();
}

// Each pass walks only the components whose type has its call, in execution order.
void Engine::RebuildPassLists() {
  for (auto& list : passLists_) list.clear();
  for (Component* c : behaviours_) {
    if (c->dead_) continue;
    const ComponentType& type = *c->type_;
    if (type.hasFixedUpdate) passLists_[static_cast<int>(Pass::Fixed)].push_back(c);
    if (type.hasUpdate) passLists_[static_cast<int>(Pass::Update)].push_back(c);
    if (type.hasLateUpdate) passLists_[static_cast<int>(Pass::Late)].push_back(c);
  }
}

template <class Call>
void Engine::RunPassList(Pass pass, std::string_view method, Call call) {
  // The lists change only between passes (new components wait in pendingBehaviours_, the dead
  // are dropped by Compact between frames), so the walk keeps its range.
  const std::vector<Component*>& list = passLists_[static_cast<int>(pass)];
  if (list.empty()) return;
  // One log context frame for the pass, naming the component being called.
  LogContext::Scope scope(*list.front(), method);
  for (Component *const *it = list.data(), *const *end = it + list.size(); it != end; ++it) {
    Component* c = *it;
    // Tested right before each call, so a component disabled or destroyed earlier in the same pass
    // is skipped.
    if (!c->callable_) continue;
    scope.SetComponent(*c);
    GuardInScope(*c, method, [c, &call] { call(*c); });
  }
}

void Engine::RunPass(Pass pass) {
  MergePendingBehaviours();
  switch (pass) {
    case Pass::Fixed:
      RunPassList(pass, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
      break;
    case Pass::Update:
      RunPassList(pass, "Update", [](Component& c) { c.Update(); });
      break;
    case Pass::Late:
      RunPassList(pass, "LateUpdate", [](Component& c) { c.LateUpdate(); });
      break;
  }
}

// ---- destroy ----

// An object goes through the engine that made it: another engine's queues and registries
// would keep pointers to it after it is gone.
Engine& Engine::OwnerOf(Object& object) {
  const GameObject* owner = nullptr;
  if (auto* go = dynamic_cast<GameObject*>(&object)) owner = go;
  if (auto* c = dynamic_cast<Component*>(&object)) owner = c->gameObject_;
  // An object that is of neither kind, or has no engine yet, passes.
  ENGINE_ASSERT(owner == nullptr || owner->engine_ == nullptr || owner->engine_ == &Current(),
                "an object of another engine is destroyed (make that engine current first)");
  return Current();
}

void Object::Destroy(Object* object, float delay) {
  if (object == nullptr || object->slot_ == 0) return;
  Engine::OwnerOf(*object).RequestDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
  if (object == nullptr || object->slot_ == 0) return;
  Engine::OwnerOf(*object).DestroyNow(*object);
}

namespace {
bool IsTemplateObject(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) return go->IsTemplate();
  if (auto* c = dynamic_cast<Component*>(&object)) return c->GetGameObject().IsTemplate();
  return false;
}
}  // namespace

// Queues the object for ProcessDestroys; until then it stays alive and goes on getting calls. The
// destroying_ mark counts at once, though: UpdateComponentState does not enable a component that
// carries it.
void Engine::RequestDestroy(Object& object, float delay) {
  if (IsTemplateObject(object)) {
    Log::Error("Templates loaded from Resources cannot be destroyed; destroy their copies instead");
    return;
  }
  // The engine uses transform_ without a null check, so a Transform can go only together with its
  // object.
  if (auto* c = dynamic_cast<Component*>(&object); c != nullptr && c->type_ == &ComponentType::Of<Transform>()) {
    Log::Error("Cannot destroy the Transform of \"{0}\"; destroy the object instead", c->Name());
    return;
  }
  // The object is not marked yet, so an undelayed Destroy can still overtake this one. The delay
  // counts game time and follows the time scale: a delay of 2 asked for at 10 is due in the first
  // frame that reaches 12.
  if (delay > 0.0f) {
    delayedDestroys_.push_back({RefBase(&object), Time::state_.gameTime + static_cast<double>(delay)});
    return;
  }
  // A repeated request is dropped, so an object is queued once.
  if (object.destroying_) return;
  object.destroying_ = true;
  destroyQueue_.emplace_back(&object);
}

// Also the last stage of queued requests, whose targets already carry destroying_. That mark is
// therefore no reason to stop here; dead_ ends repeated calls in the two functions below.
void Engine::DestroyNow(Object& object) {
  if (IsTemplateObject(object)) {
    Log::Error("Templates loaded from Resources cannot be destroyed; destroy their copies instead");
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    DestroyObjectNow(*go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (c->type_ == &ComponentType::Of<Transform>()) {
      Log::Error("Cannot destroy the Transform of \"{0}\"; destroy the object instead", c->Name());
      return;
    }
    DestroyComponentNow(*c);
  }
}

// Ends one component: OnDisable, then its routines and delayed calls, then OnDestroy, then its
// handle. OnDestroy goes only to a component that has awoken. The memory stays until Compact, so
// lists that still hold the pointer can read dead_.
void Engine::DestroyComponentNow(Component& c) {
  if (c.dead_) return;
  c.destroying_ = true;
  if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    c.RefreshCallable();
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
  }
  routines_->StopAll(c);
  routines_->CancelInvokes(c);
  if (c.awoken_ && !c.destroyDelivered_) {
    c.destroyDelivered_ = true;
    Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  // Done a second time because OnDestroy may have started new ones.
  routines_->StopAll(c);
  routines_->CancelInvokes(c);
  // Has to come before RefreshCallable, which reads it.
  c.dead_ = true;
  ++hierarchyVersion_;
  c.RefreshCallable();
  c.ReleaseHandle();
  compactNeeded_ = true;
}

void Engine::DestroyObjectNow(GameObject& root) {
  // The tree is taken down in stages, each over all its objects: marking, OnDisable, OnDestroy,
  // then death. An OnDestroy can therefore still reach the other components of the tree, which are
  // disabled by then but not yet dead.
  if (root.dead_) return;
  std::vector<GameObject*> objects;
  root.CollectSubtree(objects, true);
  for (GameObject* object : objects) {
    object->destroying_ = true;
    object->transform_->destroying_ = true;  // the hierarchy is fixed from here on
  }
  for (GameObject* object : objects) {
    for (Component* c : object->Components()) {
      c->destroying_ = true;
      if (c->enableDelivered_) {
        c->enableDelivered_ = false;
        c->RefreshCallable();
        Guard(*c, "OnDisable", [c] { c->OnDisable(); });
      }
      routines_->StopAll(*c);
      routines_->CancelInvokes(*c);
    }
  }
  for (GameObject* object : objects) {
    for (Component* c : object->Components()) {
      if (c->awoken_ && !c->destroyDelivered_) {
        c->destroyDelivered_ = true;
        Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
      }
    }
  }
  // A call above may have destroyed root completely already. Otherwise it leaves its parent here,
  // so that the parent keeps no pointer to it.
  if (!root.dead_) root.transform_->DetachFromParent();
  // Whatever the calls attached meanwhile goes too.
  objects.clear();
  root.CollectSubtree(objects, true);
  for (GameObject* object : objects) {
    for (Component* c : object->Components()) {
      routines_->StopAll(*c);
      routines_->CancelInvokes(*c);
      c->dead_ = true;
      ++hierarchyVersion_;
      c->RefreshCallable();
      c->ReleaseHandle();
    }
    object->dead_ = true;
    object->ReleaseHandle();
  }
  compactNeeded_ = true;
}

// Moves delayed requests that are due into the queue, then destroys what is queued. Objects queued
// by those calls go in another round of the same call; after 100 rounds the rest stays queued for
// the next one.
void Engine::ProcessDestroys() {
  double now = Time::state_.gameTime;
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    // The margin covers rounding in the summed frame times, which could otherwise put a request
    // off by a frame.
    if (it->time <= now + 1e-9) {
      if (Object* target = it->target.GetObject()) {
        if (!target->destroying_) {
          target->destroying_ = true;
          destroyQueue_.emplace_back(target);
        }
      }
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  for (int round = 0; round < 100 && !destroyQueue_.empty(); ++round) {
    std::vector<RefBase> queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    // Each reference is resolved only at its turn, because one destroy may take later targets
    // along, as when a parent and its child are both queued.
    for (const RefBase& ref : queue) {
      if (Object* target = ref.GetObject()) DestroyNow(*target);
    }
  }
}

// Frees what was marked dead, after removing the pointers to it from the engine's lists. It must
// not run while a pass walks a list; Step calls it at both ends of a frame.
void Engine::Compact() {
  if (!compactNeeded_) return;
  compactNeeded_ = false;
  // Merging first drops dead components that were still pending, so that list keeps no pointer to
  // them either.
  MergePendingBehaviours();
  auto deadComponent = [](const Component* c) { return c->dead_; };
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), deadComponent), behaviours_.end());
  RebuildPassLists();
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), deadComponent), startQueue_.end());
  // Must come before the components are freed, as the index holds pointers to them.
  index_->DropDead();
  for (auto& object : objects_) {
    // A dead object is freed whole below, together with its components.
    if (object->dead_) continue;
    auto& components = object->components_;
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [](const std::unique_ptr<Component>& c) { return c->dead_; }),
                     components.end());
  }
  objects_.erase(
      std::remove_if(objects_.begin(), objects_.end(), [](const std::unique_ptr<GameObject>& o) { return o->dead_; }),
      objects_.end());
}

// ---- instantiate ----

GameObject* Engine::Clone(const GameObject& original, Transform* parent, bool isTemplate, const char* suffix,
                          std::vector<std::pair<const Component*, Component*>>* componentMap) {
  // Copies the tree depth first with its own stack, so a deep hierarchy does not use up the call
  // stack. Each pair of source and copy is recorded in remap, which is applied only when the whole
  // tree exists, because a component may refer to one that is copied later.
  CloneRemap remap;
  GameObject* root = nullptr;
  struct Item {
    const GameObject* source;
    Transform* parent;
  };
  std::vector<Item> stack{{&original, parent}};
  while (!stack.empty()) {
    Item item = stack.back();
    stack.pop_back();
    const GameObject& source = *item.source;
    std::string name = source.name_;
    // Only the root gets the suffix: Tank with a child Gun becomes Tank(Clone) with a child Gun.
    if (root == nullptr) name += suffix;
    GameObject* copy = NewObject(std::move(name), isTemplate);
    if (copy->tag_ != source.tag_) copy->SetTag(source.tag_);
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    Transform& t = *copy->transform_;
    t.localPosition_ = source.transform_->localPosition_;
    t.localRotation_ = source.transform_->localRotation_;
    t.localScale_ = source.transform_->localScale_;
    if (item.parent != nullptr) {
      // The root joins its parent once copied: the parent may lie inside the original.
      if (root != nullptr) {
        t.parent_ = item.parent;
        item.parent->children_.push_back(&t);
      }
      copy->sceneIndex_ = item.parent->GetGameObject().sceneIndex_;
    }
    // Comes after activeSelf_ and the parent link, on which the result depends.
    copy->RefreshActiveInHierarchy();
    remap.Map(source, *copy);
    remap.Map(*source.transform_, t);
    if (componentMap != nullptr) componentMap->push_back({source.transform_, &t});
    if (root == nullptr) root = copy;
    for (const auto& component : source.components_) {
      // NewObject has already made the copy's Transform and its fields were copied above, so
      // cloning it would add a second one.
      if (component->dead_ || component.get() == source.transform_) continue;
      std::unique_ptr<Component> clone = component->type_->clone(*component);
      // A class that can be neither copied nor default-constructed is left out of the copy; its
      // clone function has logged that.
      if (clone == nullptr) continue;
      Component* raw = clone.get();
      remap.Map(*component, *raw);
      if (componentMap != nullptr) componentMap->push_back({component.get(), raw});
      CloneRemap::Pause pause;  // the awake queue may grow and move its references
      copy->AttachComponent(std::move(clone), *component->type_);
    }
    const auto& children = source.transform_->children_;
    // Pushed in reverse, so that they are popped, and added to the copy, in their original order.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if (!(*it)->GetGameObject().dead_) stack.push_back({&(*it)->GetGameObject(), &t});
    }
  }
  // Linked only now. Had the root joined a parent inside the original earlier, the walk would have
  // met it among the children and copied it too.
  if (parent != nullptr) {
    root->transform_->parent_ = parent;
    parent->children_.push_back(root->transform_);
    ++hierarchyVersion_;
    // The root's state was worked out without a parent, and an inactive parent changes it.
    root->RefreshActiveInHierarchy();
  }
  root->transform_->PoseChanged();  // the copies' poses and parents were set directly
  remap.Apply();
  return root;
}

// The checks every copy of an object shares; logs and answers false when it cannot be made.
bool Object::CanPlaceCopy(const GameObject* original, const Transform* parent) {
  if (original == nullptr) {
    Log::Error("Instantiate: the object to copy is null");
    return false;
  }
  // Copies are scene objects unless a template is being built, so the parent must be of the kind
  // that is being made now.
  if (parent != nullptr && parent->GetGameObject().IsTemplate() != (Engine::Current().templateBuild_ > 0)) {
    Log::Error("Instantiate: cannot place a copy of \"{0}\" under \"{1}\" (template and scene objects do not mix)",
               original->Name(), parent->Name());
    return false;
  }
  return true;
}

GameObject* Object::Instantiate(const GameObject* original) {
  if (!CanPlaceCopy(original, nullptr)) return nullptr;
  Engine& engine = Engine::Current();
  Engine::BuildScope scope;
  return engine.Clone(*original, nullptr, false, "(Clone)", nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation) {
  return Instantiate(original, position, rotation, nullptr);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  if (!CanPlaceCopy(original, parent)) return nullptr;
  Engine& engine = Engine::Current();
  Engine::BuildScope scope;
  GameObject* copy = engine.Clone(*original, parent, false, "(Clone)", nullptr);
  // Clone copied local values, which mean another place under another parent, so the original's
  // world position and rotation are set again. The scale keeps its local value.
  if (worldPositionStays && parent != nullptr) {
    Transform& t = copy->GetTransform();
    t.SetPosition(original->GetTransform().Position());
    t.SetRotation(original->GetTransform().Rotation());
  }
  return copy;
}

GameObject* Object::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!CanPlaceCopy(original, parent)) return nullptr;
  Engine& engine = Engine::Current();
  // Holds Awake and OnEnable back until the function returns, so that they see the final position
  // and rotation.
  Engine::BuildScope scope;
  GameObject* copy = engine.Clone(*original, parent, false, "(Clone)", nullptr);
  copy->GetTransform().SetPositionAndRotation(position, rotation);
  return copy;
}

// Copies the component's whole object with its children and returns the copy that belongs to this
// component, found in the recorded pairs. The result is null when its class could not be copied.
Component* Object::InstantiateCounterpart(const Component* component) {
  if (component == nullptr) {
    Log::Error("Instantiate: the component to copy is null");
    return nullptr;
  }
  Engine& engine = Engine::Current();
  Engine::BuildScope scope;
  std::vector<std::pair<const Component*, Component*>> map;
  engine.Clone(component->GetGameObject(), nullptr, false, "(Clone)", &map);
  for (const auto& [source, copy] : map) {
    if (source == component) return copy;
  }
  return nullptr;
}

std::vector<GameObject*> Object::AllObjects(bool includeInactive) {
  return Engine::Current().LiveObjects(includeInactive);
}

std::vector<Component*> Object::ComponentsOfType(const std::vector<componenttype::Match>& known,
                                                 bool (*matches)(Component*), bool includeInactive, bool firstOnly) {
  return Engine::Current().index_->OfType(known, matches, includeInactive, firstOnly);
}

// A snapshot in creation order. The pointers hold until Compact next frees dead objects.
std::vector<GameObject*> Engine::LiveObjects(bool includeInactive) const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& object : objects_) {
    if (object->dead_) continue;
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    out.push_back(object.get());
  }
  return out;
}

// Goes through the objects in creation order and stops at the first match; inactive ones are
// passed over.
GameObject* Engine::FirstObject(bool (*match)(const GameObject&, std::string_view), std::string_view key) const {
  for (const auto& object : objects_) {
    if (!object->dead_ && object->ActiveInHierarchy() && match(*object, key)) return object.get();
  }
  return nullptr;
}

std::size_t Engine::ObjectCount() const {
  // Counts inactive objects too, but no templates, and walks the whole list each time.
  return LiveObjects(true).size();
}

const std::string& Engine::SceneNameOf(int sceneIndex) const {
  // Static because the function returns a reference, also for an index that names no scene.
  static const std::string none;
  if (sceneIndex == kKeptScene) return kKeptSceneName;
  if (sceneIndex < 0 || sceneIndex >= static_cast<int>(sceneNames_.size())) return none;
  return sceneNames_[static_cast<std::size_t>(sceneIndex)];
}

// ---- contacts and application calls ----

void Engine::SendContact(GameObject& target, ContactKind kind, Collider& other) {
  if (target.dead_ || !target.ActiveInHierarchy()) return;
  // Picks the kind's bit in ComponentType::contactCalls: a collision enter, number 3 in that
  // order, tests 0x08.
  const unsigned call = 1u << static_cast<unsigned>(kind);
  // The components there now: one added by a call waits for the next contact; entries leave the
  // list only in compaction, between passes.
  const std::size_t count = target.components_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Fetched by index each time, since a call that adds a component may move the array.
    Component* c = target.components_[i].get();
    // The enabled flag is not asked, so disabled components get contact calls as well.
    if (!c->awoken_ || c->dead_ || (c->type_->contactCalls & call) == 0) continue;
    switch (kind) {
      case ContactKind::TriggerEnter:
        Guard(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
        break;
      case ContactKind::TriggerStay:
        Guard(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
        break;
      case ContactKind::TriggerExit:
        Guard(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
        break;
      case ContactKind::CollisionEnter:
        Guard(*c, "OnCollisionEnter", [&] { c->OnCollisionEnter(other); });
        break;
      case ContactKind::CollisionStay:
        Guard(*c, "OnCollisionStay", [&] { c->OnCollisionStay(other); });
        break;
      case ContactKind::CollisionExit:
        Guard(*c, "OnCollisionExit", [&] { c->OnCollisionExit(other); });
        break;
    }
  }
}

std::vector<Component*> Engine::ApplicationTargets() const {
  // Not merged into behaviours_ here: this may run in the middle of a pass.
  std::vector<Component*> targets = behaviours_;
  targets.insert(targets.end(), pendingBehaviours_.begin(), pendingBehaviours_.end());
  // The pending ones have not yet been through the filter in MergePendingBehaviours.
  std::erase_if(targets, [](const Component* c) { return c->type_ == &ComponentType::Of<Transform>(); });
  return targets;
}

// The targets are a copied list, so the calls may attach or destroy components; one that is dead
// by its turn is skipped. Disabled components are called too, as long as they have awoken and
// their object is active.
void Engine::SendApplicationPause(bool paused) {
  paused_ = paused;
  std::vector<Component*> targets = ApplicationTargets();
  for (Component* c : targets) {
    if (!c->dead_ && c->awoken_ && c->gameObject_->ActiveInHierarchy()) {
      Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
  }
  RunHooks(FramePhase::ApplicationPause);
}

void Engine::SendApplicationFocus(bool focused) {
  std::vector<Component*> targets = ApplicationTargets();
  for (Component* c : targets) {
    if (!c->dead_ && c->awoken_ && c->gameObject_->ActiveInHierarchy()) {
      Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
  }
}

void Engine::Quit() {
  if (quitRequested_) return;
  // Set before the calls, so that a Quit from inside OnApplicationQuit returns at once.
  quitRequested_ = true;
  std::vector<Component*> targets = ApplicationTargets();
  for (Component* c : targets) {
    if (!c->dead_ && c->awoken_ && c->gameObject_->ActiveInHierarchy()) {
      Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
  }
  RunHooks(FramePhase::ApplicationQuit);
}

// ---- the frame ----

void Engine::Step(float unscaledDeltaTime) {
  // A nested frame would run Compact and free objects that the outer frame is still walking.
  ENGINE_ASSERT(!inFrame_, "Engine::Step called from inside a frame");
  MakeCurrent();
  inFrame_ = true;
  // Clears away what was destroyed between frames.
  Compact();
  Time::State& t = Time::state_;
  // A broken clock (negative, NaN, infinite) or an infinite time scale advances nothing.
  if (!(unscaledDeltaTime >= 0.0f) || !std::isfinite(unscaledDeltaTime)) unscaledDeltaTime = 0.0f;
  ++t.frameCount;
  t.unscaledDeltaTime = unscaledDeltaTime;
  t.deltaTime = unscaledDeltaTime * t.timeScale;
  if (!std::isfinite(t.deltaTime)) t.deltaTime = 0.0f;
  t.unscaledTime += unscaledDeltaTime;
  t.realtime += unscaledDeltaTime;
  t.gameTime += t.deltaTime;

  const double fixedStep = static_cast<double>(Time::kFixedDeltaTime);
  int steps = 0;
  // Runs the fixed steps that game time has reached. Their times come from the step count, not
  // from repeated adding, so rounding does not build up. If a step were 0.02 s, going from 0.03 to
  // 0.07 would run steps 2 and 3, at 0.04 and 0.06.
  while (static_cast<double>(t.fixedSteps + 1) * fixedStep <= t.gameTime + 1e-9) {
    if (steps == Time::kMaxFixedStepsPerFrame) {
      // Bounded so that the count stays exact (game time beyond 1.8e14 s).
      const double due = std::floor((t.gameTime + 1e-9) / fixedStep);
      // The count jumps to what is due, as if the dropped steps had run, so the next frame does
      // not try to catch up.
      t.fixedSteps = due < 0x1p53 ? static_cast<std::int64_t>(due) : (std::int64_t{1} << 53);
      t.fixedTime = static_cast<double>(t.fixedSteps) * fixedStep;
      Log::WarningOnce("engine.fixedcap", "A frame needed more fixed steps than the cap; the backlog was dropped");
      break;
    }
    ++steps;
    ++t.fixedSteps;
    t.fixedTime = static_cast<double>(t.fixedSteps) * fixedStep;
    t.inFixedStep = true;
    // A component is callable only after its Start, so this has to come before the pass.
    RunPendingStarts();
    RunPass(Pass::Fixed);
    RunHooks(FramePhase::Physics);
    routines_->ResumeFixedStep();
    t.inFixedStep = false;
  }

  RunHooks(FramePhase::Input);
  // Picks up components enabled during the fixed steps or by input hooks, so that they get an
  // Update in this same frame.
  RunPendingStarts();
  RunPass(Pass::Update);
  RunHooks(FramePhase::Network);
  routines_->ResumeFrame();
  routines_->RunInvokes();
  RunHooks(FramePhase::Animation);
  // No Starts run between Update and here, so a component enabled since then gets its first
  // LateUpdate in a later frame.
  RunPass(Pass::Late);
  routines_->ResumeEndOfFrame();
  // After all passes, so an object given to Destroy during Update still goes through this frame's
  // LateUpdate.
  ProcessDestroys();
  if (sceneActivation_) sceneActivation_();
  RunHooks(FramePhase::EndOfFrame);
  // No pass is walking a list any more, so this frame's dead can be freed.
  Compact();
  inFrame_ = false;
}

}  // namespace engine
