#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"

namespace engine {

class Collider;  // defined by the physics module
class GameObject;
class Transform;

// Base of every component. Lifecycle calls arrive in the order of docs/frame-order.md; a call
// that throws is logged with the component and method, and the frame goes on.
class Component : public Object {
 public:
  ~Component() override;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // A disabled component gets no frame calls; its routines and delayed calls go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  bool CompareTag(std::string_view tag) const;
  const ComponentType& Type() const { return *type_; }
  // Class name without namespaces ("HealthScript").
  const std::string& TypeName() const { return type_->name; }

  // Routines: the first step runs at once. They go on while the component is disabled and end
  // when its object is deactivated or destroyed. Starting one on an inactive object is refused.
  RoutineHandle StartRoutine(Routine routine);
  // By registered name (see MethodTable), with one optional argument; an unknown name does
  // nothing. Several instances of one routine may run at once.
  RoutineHandle StartRoutine(std::string_view name, MethodArg arg = {});
  // Stops every routine of this component started under that name.
  void StopRoutine(std::string_view name);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  // Runs a routine to its end at once, also on an inactive object: every wait counts as met,
  // at most maxSteps steps (the first included); a throw reaches the caller. True when it ended.
  bool RunRoutineToEnd(Routine routine, int maxSteps);

  // Calls a registered method without arguments after `delay` seconds of game time (repeating
  // every `repeatRate` seconds for InvokeRepeating); destroying the component cancels them.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // Calls a registered plain method by name with the argument; false when there is none that
  // takes this argument.
  bool SendMessage(std::string_view name, const MethodArg& arg = {});

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

 protected:
  Component() = default;
  // Copies carry the enabled flag only; the engine gives them their object.
  Component(const Component& other);
  Component& operator=(const Component& other);

 private:
  friend class Engine;
  friend class GameObject;
  friend class ObjectIndex;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t sequence_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyDelivered_ = false;  // OnDestroy was called (a destroy from inside it adds none)
  bool dead_ = false;
  bool callable_ = false;  // started, enabled and alive: the frame passes call it
  void RefreshCallable() { callable_ = started_ && enableDelivered_ && !dead_; }
};

}  // namespace engine

#include "engine/core/GameObject.h"
