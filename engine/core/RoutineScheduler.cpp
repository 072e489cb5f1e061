/*
 * Runs coroutines on behalf of components, along with delayed method calls looked up by name. A
 * started routine runs at once to its first suspension; its awaits come back through Suspend,
 * StartNested or AwaitHandle, which record what it waits for, and the per-frame passes resume it
 * when that is met. Finish ends a routine, and its entry stays in states_, marked finished, until
 * Compact removes it at depth zero, so references and indices hold while routine code is on the
 * stack. RunToEnd bypasses the table and drives a routine to completion within a step budget.
 */
#include "engine/core/internal/RoutineScheduler.h"

#include "engine/core/LogContext.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Slack for sums of floating-point steps that land just short of a deadline: adding 0.1 ten times
// gives 0.9999999999999999, which still has to count as reaching 1.0.
constexpr double kTimeEpsilon = 1e-9;

}  // namespace

namespace routinedetail {

void Suspend(RoutineState* state, WaitSpec waitSpec) {
  Engine::Current().Routines().SetWait(*state, std::move(waitSpec));
}

bool StartNested(RoutineState* parent, Routine child) {
  return Engine::Current().Routines().StartNested(*parent, std::move(child));
}

bool AwaitHandle(RoutineState* state, RoutineHandle handle) {
  return Engine::Current().Routines().AwaitHandle(*state, handle);
}

}  // namespace routinedetail

bool RoutineHandle::IsDone() const {
  return id_ == 0 || !Engine::HasCurrent() || !Engine::Current().Routines().IsRunning(id_);
}

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

// The binary search needs states_ sorted by id. Create appends ever larger ids and Compact keeps
// the order of what remains, so nothing may insert or reorder entries in another way.
RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
  auto it = std::lower_bound(states_.begin(), states_.end(), id,
                             [](const std::unique_ptr<RoutineState>& s, std::uint64_t v) { return s->id < v; });
  if (it == states_.end() || (*it)->id != id) return nullptr;
  return it->get();
}

// An ended routine may still sit in the table until the next Compact, so a missing entry and a
// finished one both count as not running.
bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  const RoutineState* state = Find(id);
  return state != nullptr && !state->finished;
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

// Takes the coroutine frame over from the routine. The promise keeps a raw pointer to the state,
// which is why states are held by unique_ptr: growing states_ moves the pointers but not the
// states themselves.
RoutineState& RoutineScheduler::Create(Component& owner, Routine routine, std::string name, std::uint64_t parent) {
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->parent = parent;
  state->owner = &owner;
  state->ownerRef = RefBase(&owner);
  state->name = std::move(name);
  state->handle = routine.Release();
  state->handle.promise().state = state.get();
  ++perOwner_[&owner];
  RoutineState& raw = *state;
  states_.push_back(std::move(state));
  return raw;
}

// The routine runs up to its first suspension before this returns, so the handle may already be
// done when the caller gets it. An empty handle means nothing was started.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, std::string name) {
  if (!routine.Valid()) return {};
  if (owner.IsDestroying() || owner.HandleSlot() == 0 || !owner.GetGameObject().ActiveInHierarchy() ||
      owner.GetGameObject().IsTemplate()) {
    Log::Warning("Routine \"{0}\" of {1} on \"{2}\" was not started: the object is inactive",
                 name.empty() ? std::string("(unnamed)") : name, owner.TypeName(), owner.Name());
    return {};
  }
  RoutineState& state = Create(owner, std::move(routine), std::move(name), 0);
  std::uint64_t id = state.id;
  Resume(state);
  return RoutineHandle(id);
}

// Drives a routine without entering it in states_, so it has no id and cannot be found, stopped or
// awaited by handle. Each resume costs one step, including those of nested routines, which share
// the budget. With maxSteps 3, a routine not done after three resumes is dropped and the result is
// false.
bool RoutineScheduler::RunToEnd(Component& owner, Routine routine, int maxSteps) {
  if (!routine.Valid()) return true;
  int budget = maxSteps;
  RoutineState state;
  state.owner = &owner;
  state.ownerRef = RefBase(&owner);
  state.handle = routine.Release();
  state.handle.promise().state = &state;
  state.syncBudget = &budget;
  return RunSync(state);
}

bool RoutineScheduler::RunSync(RoutineState& state) {
  // Destroys the coroutine frame on each way out: completion, an exhausted budget or a rethrown
  // exception.
  struct Release {
    Routine::Handle& handle;
    ~Release() {
      if (handle) handle.destroy();
    }
  } release{state.handle};
  while (!state.handle.done()) {
    if (*state.syncBudget <= 0) return false;
    --*state.syncBudget;
    state.handle.resume();
    // An exception reaches the caller here, whereas Finish logs it for scheduled routines.
    if (std::exception_ptr error = state.handle.promise().exception) std::rethrow_exception(error);
  }
  return true;
}

// The running flag blocks re-entry and tells StopState that the frame cannot be destroyed yet. A
// stop asked for meanwhile is carried out after the coroutine suspends; if it reached its end
// instead, it counts as completed. A raised depth_ keeps Compact from freeing states that callers
// further up the stack still refer to.
void RoutineScheduler::Resume(RoutineState& state) {
  if (state.finished || state.running) return;
  state.running = true;
  // Cleared before resuming, because the next await in the body records a new wait that must
  // survive this call.
  state.wait = {};
  ++depth_;
  LogContext::Scope scope(state.owner->TypeName(), state.name.empty() ? std::string_view("(routine)") : state.name);
  state.handle.resume();
  --depth_;
  state.running = false;
  if (state.handle.done()) {
    Finish(state, true);
  } else if (state.stopRequested) {
    Finish(state, false);
  }
}

// Ends a routine once, then stops its nested routines. With completed set, waiters resume right
// away; after a plain stop they are left to the next ResumeFrame, where Ready sees that their
// target no longer runs.
void RoutineScheduler::Finish(RoutineState& state, bool completed) {
  if (state.finished) return;
  // Set before anything else, so that code reached from here, such as destructors in the frame or
  // a nested stop, finds the routine already ended and does not finish it twice.
  state.finished = true;
  std::uint64_t id = state.id;
  if (std::exception_ptr error = state.handle.promise().exception) {
    std::string what = "unknown exception";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    // The owner may be gone by now, so its type name is read only while the reference still
    // resolves.
    std::string where = state.ownerRef.GetObject() != nullptr ? state.owner->TypeName() : std::string("?");
    Log::Error("{0}.{1} (routine) threw: {2}", where, state.name.empty() ? std::string("(unnamed)") : state.name, what);
    completed = true;  // the routine has ended; whoever waits on it goes on
  }
  Routine::Handle handle = std::exchange(state.handle, nullptr);
  // The owner pointer serves only as a key here, so the count can be lowered even after the
  // component is destroyed. Dropping the entry at zero is what lets StopAll return early.
  auto it = perOwner_.find(state.owner);
  if (it != perOwner_.end() && --it->second <= 0) perOwner_.erase(it);
  handle.destroy();
  // Nested routines end with the routine that awaits them.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& other = *states_[i];
    if (other.parent == id && !other.finished) StopState(other);
  }
  if (completed) WakeWaiters(id);
}

// Resumes waiters in order of id. The loop goes by index because a resumed routine can start
// others and make states_ reallocate. A parent still inside StartNested is marked running and is
// passed over; StartNested itself then lets it carry on.
void RoutineScheduler::WakeWaiters(std::uint64_t finishedId) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& other = *states_[i];
    if (!other.finished && !other.running && other.wait.kind == routinedetail::WaitKind::Routine &&
        other.wait.target == finishedId) {
      Resume(other);
    }
  }
}

// A coroutine must not have its frame destroyed while it executes, so a routine that stops itself,
// directly or through a nested one, is only marked. Resume finishes it once control is back.
void RoutineScheduler::StopState(RoutineState& state) {
  if (state.finished) return;
  if (state.running) {
    state.stopRequested = true;
    return;
  }
  Finish(state, false);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineState* state = Find(handle.Id())) StopState(*state);
}

// Nested routines carry their parent's name and owner, so they match too. The parent has the lower
// id and is normally met first, and finishing it has already ended its children by the time the
// loop gets to them.
void RoutineScheduler::StopNamed(Component& owner, std::string_view name) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& state = *states_[i];
    if (state.owner == &owner && !state.finished && state.name == name) StopState(state);
  }
}

void RoutineScheduler::StopAll(Component& owner) {
  // Spares components without live routines the walk over the whole table.
  if (perOwner_.find(&owner) == perOwner_.end()) return;
  for (std::size_t i = 0; i < states_.size(); ++i) {
    RoutineState& state = *states_[i];
    if (state.owner == &owner && !state.finished) StopState(state);
  }
}

// Stores the frame and pass along with the wait, so that Ready and the fixed-step and end-of-frame
// passes can tell an old wait from one set just now.
void RoutineScheduler::SetWait(RoutineState& state, routinedetail::WaitSpec waitSpec) {
  if (state.syncBudget != nullptr) return;  // run at once: the wait counts as met
  state.wait = std::move(waitSpec);
  state.waitFrame = Time::FrameCount();
  state.waitPass = pass_;
  const TimeState& t = Time::state_;
  if (state.wait.kind == routinedetail::WaitKind::Seconds) {
    // The deadline is absolute: a wait of 0.5 s begun at game time 10.0 gives 10.5. Inside a fixed
    // step it is counted from the fixed clock instead.
    state.until = (t.inFixedStep ? t.fixedTime : t.gameTime) + state.wait.seconds;
  } else if (state.wait.kind == routinedetail::WaitKind::Realtime) {
    state.until = t.realtime + state.wait.seconds;
  }
}

// Runs the child at once and returns true if the parent has to stay suspended. A child that ends
// without waiting costs the parent no frame: the wait is cleared and the result is false.
bool RoutineScheduler::StartNested(RoutineState& parent, Routine child) {
  if (!child.Valid()) return false;
  if (parent.syncBudget != nullptr) {
    RoutineState nested;
    nested.owner = parent.owner;
    nested.ownerRef = parent.ownerRef;
    nested.handle = child.Release();
    nested.handle.promise().state = &nested;
    nested.syncBudget = parent.syncBudget;
    RunSync(nested);
    return false;
  }
  RoutineState& nested = Create(*parent.owner, std::move(child), parent.name, parent.id);
  std::uint64_t childId = nested.id;
  SetWait(parent, {routinedetail::WaitKind::Routine, 0.0, nullptr, childId});
  Resume(nested);
  // The child may have stopped its own parent. Staying suspended returns control to the parent's
  // Resume, which then finishes it instead of letting its body run on.
  if (parent.stopRequested) return true;
  if (IsRunning(childId)) return true;
  parent.wait = {};
  return false;
}

// Unlike StartNested, this sets no parent link: stopping the waiting routine leaves the awaited
// one running.
bool RoutineScheduler::AwaitHandle(RoutineState& state, RoutineHandle handle) {
  if (state.syncBudget != nullptr) return false;
  if (handle.IsDone()) return false;
  SetWait(state, {routinedetail::WaitKind::Routine, 0.0, nullptr, handle.Id()});
  return true;
}

// Serves ResumeFrame only; fixed-step and end-of-frame waits fall to the default, since their own
// passes resume them. Time and condition waits need a later frame as well, so a wait of 0 seconds
// begun in frame 7 is met in frame 8 at the earliest. A wait on a routine has no such delay.
bool RoutineScheduler::Ready(const RoutineState& state) {
  using routinedetail::WaitKind;
  const TimeState& t = Time::state_;
  bool nextFrame = t.frameCount > state.waitFrame;
  switch (state.wait.kind) {
    case WaitKind::NextFrame:
      return nextFrame;
    case WaitKind::Seconds:
      return nextFrame && t.gameTime + kTimeEpsilon >= state.until;
    case WaitKind::Realtime:
      return nextFrame && t.realtime + kTimeEpsilon >= state.until;
    case WaitKind::Condition:
      return nextFrame && state.wait.condition && state.wait.condition();
    case WaitKind::Routine:
      return !IsRunning(state.wait.target);
    default:
      return false;
  }
}

void RoutineScheduler::ResumeFrame() {
  ++pass_;
  // Routines started during the pass are appended beyond this count and already ran to their first
  // suspension, so they are not visited again here.
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *states_[i];
    if (state.finished || state.running) continue;
    if (state.ownerRef.GetObject() == nullptr) {
      Finish(state, false);
      continue;
    }
    bool ready = false;
    // The condition is caller code. If it throws, only its routine ends and the pass goes on with
    // the others.
    try {
      ready = Ready(state);
    } catch (const std::exception& e) {
      Log::Error("{0}.{1} (routine) wait condition threw: {2}", state.owner->TypeName(), state.name, e.what());
      Finish(state, false);
      continue;
    } catch (...) {
      Log::Error("{0}.{1} (routine) wait condition threw", state.owner->TypeName(), state.name);
      Finish(state, false);
      continue;
    }
    if (ready) Resume(state);
  }
  Compact();
}

void RoutineScheduler::ResumeFixedStep() {
  ++pass_;
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *states_[i];
    if (state.finished || state.running || state.wait.kind != routinedetail::WaitKind::FixedStep) continue;
    if (state.ownerRef.GetObject() == nullptr) {
      Finish(state, false);
      continue;
    }
    // Prevents a second resume within one pass. If the routine at index 2 ends in pass 12 and
    // wakes the one at index 5, which then awaits a fixed step, its waitPass is 12; the loop
    // reaches it, finds 12 > 12 false and leaves it for a later fixed step.
    if (pass_ > state.waitPass) Resume(state);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  ++pass_;
  const std::size_t count = states_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& state = *states_[i];
    if (state.finished || state.running || state.wait.kind != routinedetail::WaitKind::EndOfFrame) continue;
    if (state.ownerRef.GetObject() == nullptr) {
      Finish(state, false);
      continue;
    }
    // A wait set earlier in the frame carries an older pass number and is met now; one set during
    // this pass is held until the next end of frame.
    if (pass_ > state.waitPass) Resume(state);
  }
  Compact();
}

// Erasing frees the states, so it has to wait until no Resume is on the stack.
void RoutineScheduler::Compact() {
  if (depth_ > 0) return;
  states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->finished; }),
                states_.end());
}

// Destroys the frames directly instead of through Finish, so no waiter is resumed while everything
// is being torn down.
void RoutineScheduler::Clear() {
  for (auto& state : states_) {
    if (state->handle) state->handle.destroy();
    state->handle = nullptr;
    state->finished = true;
  }
  states_.clear();
  invokes_.clear();
  perOwner_.clear();
}

// ---- delayed and repeating calls ----

void RoutineScheduler::Invoke(Component& owner, std::string name, float delay, float repeatRate, bool repeating) {
  // The name is checked when the call is scheduled, so a wrong one is reported here, once per type
  // and method, instead of when it falls due.
  const MethodTable::Entry* entry = owner.Type().methods.Find(name);
  if (entry == nullptr || !entry->call || entry->argIndex != 0) {
    Log::WarningOnce(
        "invoke:" + owner.TypeName() + "." + name,
        Log::Format("Invoke: {0} has no registered method \"{1}\" without arguments", owner.TypeName(), name));
    return;
  }
  const TimeState& t = Time::state_;
  double now = t.inFixedStep ? t.fixedTime : t.gameTime;
  invokes_.push_back(InvokeState{&owner, RefBase(&owner), std::move(name), now + delay, repeatRate, repeating, pass_});
}

// Only marks the entries, because a method called by RunInvokes may cancel while that loop is
// walking invokes_. RunInvokes erases them at its end.
void RoutineScheduler::CancelInvokes(Component& owner) {
  for (InvokeState& invoke : invokes_) {
    if (invoke.owner == &owner) invoke.cancelled = true;
  }
}

void RoutineScheduler::CancelInvoke(Component& owner, std::string_view name) {
  for (InvokeState& invoke : invokes_) {
    if (invoke.owner == &owner && invoke.name == name) invoke.cancelled = true;
  }
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeState& i) { return !i.cancelled && i.owner == &owner && i.name == name; });
}

bool RoutineScheduler::IsInvoking(const Component& owner) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeState& i) { return !i.cancelled && i.owner == &owner; });
}

// Makes the calls that have fallen due, catching up on repeats missed since the last pass. With
// due 2.0, rate 0.5 and now 3.2, it calls for 2.0, 2.5 and 3.0, then stops at 3.5. After 1000
// calls of one entry the rest is left to the next pass.
void RoutineScheduler::RunInvokes() {
  ++pass_;
  const double now = Time::state_.gameTime;
  const std::size_t count = invokes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    for (int calls = 0; calls < 1000; ++calls) {
      // Fetched anew for each call, since the invoked method may schedule another and make
      // invokes_ reallocate. Owner and name are copied below for the same reason.
      InvokeState& invoke = invokes_[i];
      if (invoke.cancelled || invoke.createdPass >= pass_) break;
      if (invoke.ownerRef.GetObject() == nullptr) {
        invoke.cancelled = true;
        break;
      }
      if (invoke.due > now + kTimeEpsilon) break;
      Component* owner = invoke.owner;
      std::string name = invoke.name;
      bool once = !invoke.repeating || invoke.rate <= 0.0f;
      if (!invoke.repeating) {
        // Retired before the call, so the method sees itself as no longer pending and can schedule
        // itself again.
        invoke.cancelled = true;
      } else {
        // Adding the rate to the old due time, not to now, keeps repeats from drifting. Without a
        // positive rate the entry moves just past the tolerance and is called at most once per
        // pass, and again only after game time has advanced.
        invoke.due = invoke.rate > 0.0f ? invoke.due + invoke.rate : now + kTimeEpsilon * 10;
      }
      if (const MethodTable::Entry* entry = owner->Type().methods.Find(name)) {
        Engine::Guard(*owner, name, [&] { entry->call(*owner, MethodArg{}); });
      }
      if (once) break;
    }
  }
  invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const InvokeState& i) { return i.cancelled; }),
                 invokes_.end());
}

}  // namespace engine
