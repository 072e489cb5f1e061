#pragma once

#include <functional>
#include <memory>

#include "engine/core/Color.h"
#include "engine/services/Ease.h"
#include "engine/services/Tween.h"

namespace engine {

// The tween facility. Init sets the defaults (ease OutQuad, scaled time); the frame loop
// calls Update once per frame. A tween keeps running while its handle is dropped.
class Tweening {
 public:
  // Idempotent; tweens made before Init get the defaults too.
  static void Init();
  static bool Initialized();

  static std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                                   float duration);
  static std::shared_ptr<Tween> To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                                   float duration);

  static void Update(float deltaTime, float unscaledDeltaTime);
  static std::size_t ActiveCount();
  static void KillAll();

  static Ease DefaultEase();
  static void SetDefaultEase(Ease ease);

  // Drops every tween and the settings (tests).
  static void Reset();

 private:
  static std::shared_ptr<Tween> Add(Tween::Apply apply, float duration);
};

}  // namespace engine
