/*
 * Press, release and leaving while pressed all restart one scale tween through the same handle, so
 * two never pull at the target together. Disabling stops it and puts the resting scale back at
 * once.
 */
#include "game/story/JourneyButtonFeedback.h"

#include "engine/core/Transform.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

engine::Transform& JourneyButtonFeedback::T() const {
  return target ? *target.Get() : GetTransform();
}

void JourneyButtonFeedback::Awake() {
  baseScale = T().LocalScale();
}

void JourneyButtonFeedback::OnPointerDown(engine::PointerEventData&) {
  // While pressed, the target is shrunk or shrinking, so a second press must not take that scale
  // as the resting one.
  if (!pressed) baseScale = T().LocalScale();
  pressed = true;
  JourneyUIUtil::Restart(this, tween_, JourneyUIUtil::TweenScale(&T(), baseScale * pressedScale, duration));
}

void JourneyButtonFeedback::OnPointerUp(engine::PointerEventData&) {
  Release();
}

void JourneyButtonFeedback::OnPointerExit(engine::PointerEventData&) {
  if (pressed) Release();
}

void JourneyButtonFeedback::Release() {
  pressed = false;
  JourneyUIUtil::Restart(this, tween_, JourneyUIUtil::TweenScale(&T(), baseScale, duration));
}

void JourneyButtonFeedback::OnDisable() {
  pressed = false;
  JourneyUIUtil::Stop(this, tween_);
  T().SetLocalScale(baseScale);
}

}  // namespace game
