#pragma once

#include <functional>
#include <optional>

#include "engine/core/Ref.h"

#include "engine/services/Ease.h"

namespace engine {

class Tweening;

// One running tween of a value from its value at creation to an end value over a duration.
// Made by Tweening::To; advanced by Tweening::Update on scaled time unless set otherwise.
class Tween {
 public:
  using Apply = std::function<void(float easedFraction)>;

  Tween(Apply apply, float duration, Ease ease);

  Tween& SetEase(Ease ease);
  // true: runs on unscaled time (goes on while the time scale is 0).
  Tween& SetUpdate(bool unscaledTime);
  Tween& OnComplete(std::function<void()> callback);
  // The tween is killed, without completing, once `alive` answers false (its target is gone).
  Tween& SetLink(std::function<bool()> alive);
  // The same for an engine object or component: killed once it is destroyed.
  Tween& SetLink(const Object* target);

  // Stops it; with `complete` it first jumps to the end value and runs the completion.
  void Kill(bool complete = false);

  bool IsActive() const { return active_; }
  bool IsComplete() const { return complete_; }
  float Elapsed() const { return elapsed_; }
  float Duration() const { return duration_; }
  bool UsesUnscaledTime() const { return unscaled_; }

  // One step; false once the tween is finished or killed.
  bool Step(float deltaTime, float unscaledDeltaTime);

 private:
  void Finish();

  Apply apply_;
  std::function<void()> onComplete_;
  std::function<bool()> alive_;
  std::optional<RefBase> target_;
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
  Ease ease_ = Ease::OutQuad;
  bool unscaled_ = false;
  bool active_ = true;
  bool complete_ = false;
};

}  // namespace engine
