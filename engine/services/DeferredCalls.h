#pragma once

#include <functional>
#include <vector>

namespace engine {

// Callbacks a headless service owes its caller, delivered on the next Run (once per frame,
// on the main thread) rather than from inside the call that asked for them.
class DeferredCalls {
 public:
  void Post(std::function<void()> call);
  // Runs what was posted before this call; calls posted meanwhile wait for the next Run.
  // A call that throws is logged and the rest still run.
  void Run();
  std::size_t PendingCount() const { return pending_.size(); }
  void Clear() { pending_.clear(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace engine
