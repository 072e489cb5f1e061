/*
 * Moves the ragdoll amount linearly toward a target. SwitchToFreeRagdoll sets the target and rate,
 * and each Update advances the amount by the frame time.
 */
#include "engine/services/RagdollAnimator.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

namespace {

float Clamp01(float value) {
  return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
}

}  // namespace

void RagdollAnimator::SetRotateToPoseForce(float force) {
  rotateToPoseForce_ = Clamp01(force);
}

void RagdollAnimator::SwitchToFreeRagdoll(float amount, float blendSeconds) {
  targetAmount_ = Clamp01(amount);
  blendSeconds_ = blendSeconds < 0.0f ? 0.0f : blendSeconds;
  if (blendSeconds_ == 0.0f) {
    amount_ = targetAmount_;
    blendRate_ = 0.0f;
  } else {
    // The rate covers the remaining distance in the given time: from 0 to 1 in 0.5 seconds is 2
    // per second.
    blendRate_ = std::fabs(targetAmount_ - amount_) / blendSeconds_;
  }
}

void RagdollAnimator::Advance(float deltaTime) {
  if (amount_ == targetAmount_ || deltaTime <= 0.0f) return;
  const float step = blendRate_ * deltaTime;
  // Landing exactly on the target prevents overshoot and lets the equality test above end the
  // blend.
  if (std::fabs(targetAmount_ - amount_) <= step) {
    amount_ = targetAmount_;
  } else {
    amount_ += amount_ < targetAmount_ ? step : -step;
  }
}

void RagdollAnimator::Update() {
  Advance(Time::DeltaTime());
}

}  // namespace engine
