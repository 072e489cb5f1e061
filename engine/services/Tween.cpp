/*
 * Turns elapsed time into an eased fraction and passes it to a callback that sets the value. Step
 * and Kill with completion both end in Finish; once inactive, a tween does not start again.
 */
#include "engine/services/Tween.h"

namespace engine {

// A negative duration becomes 0, which completes on the first ordinary step, before the division
// by it.
Tween::Tween(Apply apply, float duration, Ease ease)
    : apply_(std::move(apply)), duration_(duration < 0.0f ? 0.0f : duration), ease_(ease) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  unscaled_ = unscaledTime;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::SetLink(std::function<bool()> alive) {
  alive_ = std::move(alive);
  return *this;
}

Tween& Tween::SetLink(const Object* target) {
  target_.emplace(target);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (complete) {
    Finish();
  } else {
    active_ = false;
  }
}

void Tween::Finish() {
  // Cleared before the callbacks, so a Kill or Step made inside them returns at once.
  active_ = false;
  complete_ = true;
  if (apply_) apply_(EaseValue(ease_, 1.0f));
  if (onComplete_) {
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    callback();
  }
}

bool Tween::Step(float deltaTime, float unscaledDeltaTime) {
  if (!active_) return false;
  if ((alive_ && !alive_()) || (target_ && target_->GetObject() == nullptr)) {
    active_ = false;
    return false;
  }
  elapsed_ += unscaled_ ? unscaledDeltaTime : deltaTime;
  if (elapsed_ >= duration_) {
    // With duration 0.25 and steps of 0.1, the third step reaches 0.3 and is cut back to 0.25.
    elapsed_ = duration_;
    Finish();
    return false;
  }
  if (apply_) apply_(EaseValue(ease_, elapsed_ / duration_));
  return true;
}

}  // namespace engine
