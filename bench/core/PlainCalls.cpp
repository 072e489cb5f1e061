/*
 * Steps are counted against total time, not a remainder: after 1/60 s none is due, after 2/60 s
 * one is.
 */
#include "bench/core/PlainCalls.h"

namespace corebench {

void Baseline::Frame(double deltaTime) {
  time_ += deltaTime;
  while (static_cast<double>(fixedSteps_ + 1) * 0.02 <= time_ + 1e-9) {
    ++fixedSteps_;
    for (const auto& object : objects_) object->FixedUpdate();
  }
  for (const auto& object : objects_) object->Update();
  for (const auto& object : objects_) object->LateUpdate();
}

}  // namespace corebench
