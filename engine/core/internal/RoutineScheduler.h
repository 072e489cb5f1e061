#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// One running routine.
struct RoutineState {
  std::uint64_t id = 0;
  std::uint64_t parent = 0;  // routine that awaits this one as nested, 0 for none
  Component* owner = nullptr;
  RefBase ownerRef;
  std::string name;
  Routine::Handle handle{};
  routinedetail::WaitSpec wait;
  double until = 0.0;
  int waitFrame = 0;
  std::uint64_t waitPass = 0;
  bool running = false;
  bool finished = false;
  bool stopRequested = false;
  int* syncBudget = nullptr;  // run to its end at once (RunToEnd): steps left; waits count as met
};

// Runs the routines and the delayed and repeating calls of every component of one engine.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& owner, Routine routine, std::string name);
  // Runs a routine to its end at once, outside the frame: every wait counts as met, nested
  // routines run inline, at most maxSteps resumptions in all; a throw reaches the caller.
  // True when the routine ended within the steps.
  bool RunToEnd(Component& owner, Routine routine, int maxSteps);
  void Stop(RoutineHandle handle);
  void StopNamed(Component& owner, std::string_view name);
  void StopAll(Component& owner);
  bool IsRunning(std::uint64_t id) const;
  std::size_t RunningCount() const;

  void Invoke(Component& owner, std::string name, float delay, float repeatRate, bool repeating);
  void CancelInvokes(Component& owner);
  void CancelInvoke(Component& owner, std::string_view name);
  bool IsInvoking(const Component& owner, std::string_view name) const;
  bool IsInvoking(const Component& owner) const;

  void ResumeFixedStep();
  void ResumeFrame();
  void ResumeEndOfFrame();
  void RunInvokes();
  void Clear();

  // Internal: used by the awaiters of Routine.
  void SetWait(RoutineState& state, routinedetail::WaitSpec waitSpec);
  bool StartNested(RoutineState& parent, Routine child);
  bool AwaitHandle(RoutineState& state, RoutineHandle handle);

 private:
  struct InvokeState {
    Component* owner;
    RefBase ownerRef;
    std::string name;
    double due;
    float rate;
    bool repeating;
    std::uint64_t createdPass;
    bool cancelled = false;
  };

  RoutineState* Find(std::uint64_t id) const;
  RoutineState& Create(Component& owner, Routine routine, std::string name, std::uint64_t parent);
  void Resume(RoutineState& state);
  void Finish(RoutineState& state, bool completed);
  void StopState(RoutineState& state);
  void WakeWaiters(std::uint64_t finishedId);
  bool Ready(const RoutineState& state);
  void Compact();
  bool RunSync(RoutineState& state);

  std::vector<std::unique_ptr<RoutineState>> states_;
  std::vector<InvokeState> invokes_;
  std::unordered_map<const Component*, int> perOwner_;
  std::uint64_t nextId_ = 1;
  std::uint64_t pass_ = 0;
  int depth_ = 0;
};

}  // namespace engine
