/*
 * Queues callbacks and runs them later as a batch.
 */
#include "engine/services/DeferredCalls.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void DeferredCalls::Post(std::function<void()> call) {
  if (call) pending_.push_back(std::move(call));
}

void DeferredCalls::Run() {
  // Taking the list first lets a callback Post without invalidating the loop; its call lands in
  // pending_.
  auto calls = std::move(pending_);
  pending_.clear();
  for (auto& call : calls) {
    try {
      call();
    } catch (const std::exception& e) {
      Log::Error("Service callback threw: {0}", e.what());
    } catch (...) {
      Log::Error("Service callback threw");
    }
  }
}

}  // namespace engine
