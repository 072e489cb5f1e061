#pragma once

namespace engine {

class Component;

// Runs the routines and delayed calls of every component (filled in with the routine type).
class RoutineScheduler {
 public:
  void ResumeFixedStep() {}
  void ResumeFrame() {}
  void ResumeEndOfFrame() {}
  void RunInvokes() {}
  void StopAll(Component&) {}
  void CancelInvokes(Component&) {}
  void Clear() {}
};

}  // namespace engine
