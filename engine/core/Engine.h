#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FramePhase.h"
#include "engine/core/LogContext.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

class Collider;
class Component;
class GameObject;
class ObjectIndex;
class RoutineScheduler;
class Transform;

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

// Owns every object of the running game and runs the frame loop (docs/frame-order.md). Several
// engines may live in one process (two devices in one test), each with its own objects, clock and
// module services; one is current at a time. Constructing one makes it current; destroying the
// current one makes current again the engine that was current before it (if it still lives).
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent() { return current_ != nullptr; }
  // Makes this engine current, with its clock (the previous engine's clock is kept with it).
  void MakeCurrent();
  bool IsCurrent() const { return current_ == this; }

  // Runs one frame that took `unscaledDeltaTime` seconds of real time (making this engine
  // current first).
  void Step(float unscaledDeltaTime);
  bool InFrame() const { return inFrame_; }

  // Modules plug into the frame here; hooks of one phase run in the order they were added.
  static int AddPhaseHook(FramePhase phase, std::function<void()> callback);
  static void RemovePhaseHook(int id);

  // Lower orders get their calls first; equal orders go in creation order.
  template <class T>
  static void SetExecutionOrder(int order) {
    ComponentType::Of<T>().executionOrder = order;
    if (HasCurrent()) Current().orderDirty_ = true;
  }

  // Per-engine state of a module, made on first use and destroyed with the engine (after its
  // objects).
  template <class T>
  T& Service();
  // The current engine's Service<T>(); asserts when no engine is current (module state has no
  // home outside an engine).
  template <class T>
  static T& CurrentService();

  // Runs fn inside the dispatcher's fault guard: a throw is logged with the component and the
  // method, and false is returned.
  template <class F>
  static bool Guard(Component& component, std::string_view method, F&& fn) {
    LogContext::Scope scope(ComponentTypeName(component), method);
    return GuardInScope(component, method, std::forward<F>(fn));
  }
  // The fault guard alone, for a caller that has pushed the log context frame itself.
  template <class F>
  static bool GuardInScope(Component& component, std::string_view method, F&& fn) {
    try {
      fn();
      return true;
    } catch (const std::exception& e) {
      ReportFault(component, method, e.what());
    } catch (...) {
      ReportFault(component, method, "unknown exception");
    }
    return false;
  }
  static void ReportFault(Component& component, std::string_view method, std::string_view what);
  static const std::string& ComponentTypeName(const Component& component) { return component.TypeName(); }

  // Sends a trigger or collision call to every awake component of an active object (disabled
  // ones included, so that a contact can enable them), each inside the fault guard.
  static void SendContact(GameObject& target, ContactKind kind, Collider& other);

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  bool IsPaused() const { return paused_; }
  // Sends the quit calls once; the runner stops stepping afterwards.
  void Quit();
  bool QuitRequested() const { return quitRequested_; }

  // While one lives, new components wait with their awake calls until the outermost scope ends
  // (scene builders and Instantiate use it, so that fields set after AddComponent are in place
  // before awake).
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  // Live scene objects (templates not counted).
  std::size_t ObjectCount() const;
  RoutineScheduler& Routines() { return *routines_; }

 private:
  friend class Object;
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;
  friend class Resources;
  friend class RoutineScheduler;
  friend class ObjectIndex;

  struct Hook {
    int id;
    FramePhase phase;
    std::shared_ptr<std::function<void()>> callback;
    bool removed = false;
  };
  struct DelayedDestroy {
    RefBase target;
    double time;
  };
  struct ServiceSlot {
    std::size_t id;  // ServiceId<T>()
    void* object;
    void (*destroy)(void*);
  };
  // A small id per service class, in the order the classes are first asked for: the index of the
  // class in serviceById_.
  static std::size_t NextServiceId();
  template <class T>
  static std::size_t ServiceId() {
    static const std::size_t id = NextServiceId();
    return id;
  }
  enum class Pass { Fixed, Update, Late };

  static Engine& OwnerOf(Object& object);
  GameObject* NewObject(std::string name, bool isTemplate);
  void OnComponentAttached(Component& component);
  void UpdateComponentState(Component& component);
  void RefreshSubtree(GameObject& root);
  void RunPendingStarts();
  void RunPass(Pass pass);
  template <class Call>
  void RunPassList(Pass pass, std::string_view method, Call call);
  void RebuildPassLists();
  void RunHooks(FramePhase phase);
  void MergePendingBehaviours();
  void RequestDestroy(Object& object, float delay);
  void DestroyNow(Object& object);
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ProcessDestroys();
  void Compact();
  GameObject* Clone(const GameObject& original, Transform* parent, bool isTemplate, const char* suffix,
                    std::vector<std::pair<const Component*, Component*>>* componentMap);
  void EndBuild();
  const std::string& SceneNameOf(int sceneIndex) const;
  std::vector<GameObject*> LiveObjects(bool includeInactive) const;
  std::vector<Component*> ApplicationTargets() const;
  // First live active object for which match(object, key) holds.
  GameObject* FirstObject(bool (*match)(const GameObject&, std::string_view), std::string_view key) const;

  static inline Engine* current_ = nullptr;
  static inline std::vector<Engine*> live_;

  Engine* previous_ = nullptr;  // current when this one was made
  TimeState time_{};            // this engine's clock while another is current

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unique_ptr<ObjectIndex> index_;  // per type, name and tag, of the scene objects above
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<Component*> behaviours_;
  std::vector<Component*> passLists_[3];  // per Pass: the behaviours whose type has its call
  std::vector<Component*> pendingBehaviours_;
  std::vector<Component*> startQueue_;
  std::vector<RefBase> awakeQueue_;
  std::vector<RefBase> destroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Hook> hooks_;
  std::vector<ServiceSlot> services_;  // in the order they were made
  std::vector<void*> serviceById_;     // the same services by ServiceId (null: none yet)
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::string> sceneNames_{""};
  std::function<void()> sceneActivation_;
  int activeScene_ = 0;
  int buildScene_ = -2;  // scene that new objects join while a scene builds (-2: the active one)
  int buildDepth_ = 0;
  int templateBuild_ = 0;  // while > 0, new objects become template objects
  int nextHookId_ = 1;
  int hookRuns_ = 0;  // RunHooks calls under way (a hook may run a frame phase's hooks)
  std::uint64_t nextSequence_ = 1;
  std::uint64_t hierarchyVersion_ = 1;  // see GameObject::HierarchyVersion
  bool inFrame_ = false;
  bool orderDirty_ = false;
  bool compactNeeded_ = false;
  bool paused_ = false;
  bool quitRequested_ = false;
};

template <class T>
T& Engine::Service() {
  const std::size_t id = ServiceId<T>();
  if (id < serviceById_.size() && serviceById_[id] != nullptr) return *static_cast<T*>(serviceById_[id]);
  T* object = new T();
  // Listed once made: a service its constructor made comes first (and is destroyed after it).
  services_.push_back({id, object, [](void* p) { delete static_cast<T*>(p); }});
  if (id >= serviceById_.size()) serviceById_.resize(id + 1, nullptr);
  serviceById_[id] = object;
  return *object;
}

template <class T>
T& Engine::CurrentService() {
  ENGINE_ASSERT(HasCurrent(), "Engine::CurrentService() with no engine");
  return Current().Service<T>();
}

}  // namespace engine
