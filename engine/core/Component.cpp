/*
 * Implements the component's side of enabling, routines, delayed calls and messages. Most of it
 * forwards to the current engine: a changed enabled flag goes to UpdateComponentState, routines
 * and delayed calls go to the RoutineScheduler with this component as their owner. StartRoutine by
 * name and SendMessage first look the name up in the class's MethodTable and run the entry inside
 * Engine::Guard. The engine that holds the component has to be current for these calls.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/RoutineScheduler.h"

namespace engine {

Component::~Component() = default;

// Object, type, sequence and lifecycle flags keep their defaults, so a copy counts as neither
// attached nor awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component& Component::operator=(const Component& other) {
  enabled_ = other.enabled_;
  return *this;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before it is attached, a component only stores the flag; UpdateComponentState reads it later.
  if (gameObject_ != nullptr && Engine::HasCurrent()) Engine::Current().UpdateComponentState(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && gameObject_ != nullptr && gameObject_->ActiveInHierarchy();
}

// Needs an attached component, as gameObject_ is null until then.
Transform& Component::GetTransform() const {
  return gameObject_->GetTransform();
}

const std::string& Component::Name() const {
  return gameObject_->Name();
}

bool Component::CompareTag(std::string_view tag) const {
  return gameObject_->CompareTag(tag);
}

namespace {
const char* ArgKindName(std::size_t index) {
  // In the order of MethodArg's alternatives, whose index() picks the entry.
  static const char* names[] = {"no argument", "an int", "a float", "a string"};
  return index < 4 ? names[index] : "?";
}
}  // namespace

RoutineHandle Component::StartRoutine(Routine routine) {
  return Engine::Current().Routines().Start(*this, std::move(routine), std::string());
}

bool Component::RunRoutineToEnd(Routine routine, int maxSteps) {
  return Engine::Current().Routines().RunToEnd(*this, std::move(routine), maxSteps);
}

RoutineHandle Component::StartRoutine(std::string_view name, MethodArg arg) {
  const MethodTable::Entry* entry = type_->methods.Find(name);
  if (entry == nullptr || !entry->routine) {
    Log::WarningOnce("routine:" + TypeName() + "." + std::string(name),
                     Log::Format("StartRoutine: {0} has no routine \"{1}\"", TypeName(), name));
    return {};
  }
  // Read before arg is moved from; the warning needs it.
  const std::size_t given = arg.index();
  std::optional<MethodArg> fitted = FitMethodArg(entry->argIndex, std::move(arg));
  if (!fitted) {
    Log::WarningOnce("routinearg:" + TypeName() + "." + std::string(name),
                     Log::Format("StartRoutine: {0}.{1} takes {2}, not {3}", TypeName(), name,
                                 ArgKindName(entry->argIndex), ArgKindName(given)));
    return {};
  }
  Routine routine;
  // When creating the routine fails, the handle is empty and nothing is scheduled.
  if (!Engine::Guard(*this, name, [&] { routine = entry->routine(*this, *fitted); })) return {};
  // The name goes along so that StopRoutine(name) can find this routine.
  return Engine::Current().Routines().Start(*this, std::move(routine), std::string(name));
}

void Component::StopRoutine(std::string_view name) {
  Engine::Current().Routines().StopNamed(*this, name);
}

void Component::StopRoutine(RoutineHandle handle) {
  Engine::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  Engine::Current().Routines().StopAll(*this);
}

void Component::Invoke(std::string_view name, float delay) {
  Engine::Current().Routines().Invoke(*this, std::string(name), delay, 0.0f, false);
}

void Component::InvokeRepeating(std::string_view name, float delay, float repeatRate) {
  Engine::Current().Routines().Invoke(*this, std::string(name), delay, repeatRate, true);
}

void Component::CancelInvoke() {
  Engine::Current().Routines().CancelInvokes(*this);
}

void Component::CancelInvoke(std::string_view name) {
  Engine::Current().Routines().CancelInvoke(*this, name);
}

bool Component::IsInvoking() const {
  return Engine::Current().Routines().IsInvoking(*this);
}

bool Component::IsInvoking(std::string_view name) const {
  return Engine::Current().Routines().IsInvoking(*this, name);
}

bool Component::SendMessage(std::string_view name, const MethodArg& arg) {
  if (dead_) return false;  // destroyed at once by an earlier receiver
  const MethodTable::Entry* entry = type_->methods.Find(name);
  // The kind must match exactly; unlike in StartRoutine nothing is fitted, so an int sent to a
  // method taking a float answers false.
  if (entry == nullptr || !entry->call || entry->argIndex != arg.index()) return false;
  Engine::Guard(*this, name, [&] { entry->call(*this, arg); });
  // True means that a method was found and called, even if it threw.
  return true;
}

}  // namespace engine
