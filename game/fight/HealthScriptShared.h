#pragma once

// The helpers and tuning numbers shared by the files of HealthScript.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::health_script {

inline constexpr float kRecoveryPause = 2.0f;
inline constexpr float kRecoveryMinEnergy = 20.0f;
inline constexpr float kTutorialHealing = 300.0f;
inline constexpr float kTutorialHealingSeconds = 0.5f;
inline constexpr float kStaminaPause = 0.5f;
inline constexpr float kCriticalDecaySeconds = 1.65f;
inline constexpr float kCriticalDecayBreakSeconds = 2.35f;
inline constexpr float kKnockDownValue = 5.5f;
inline constexpr float kMaxKnockoutValue = 6.0f;
// The player's clinch button can be pressed within this distance.
inline constexpr float kClinchReach = 1.2f;

inline std::string Whole(float value) {
  return std::to_string(static_cast<long long>(std::llround(value)));
}

inline void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) {
    object->SetActive(shown);
  }
}

inline void Enable(engine::Component* component, bool enabled) {
  if (component != nullptr) {
    component->SetEnabled(enabled);
  }
}

inline engine::Animator* AnimatorOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
}

// The meter bars: plain images whose rectangle's width is drawn.
inline float BarWidth(engine::Image* bar) {
  const auto* rect = bar != nullptr ? bar->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  return rect != nullptr ? rect->SizeDelta().x : 0.0f;
}

inline void SetBarWidth(engine::Image* bar, float width) {
  if (auto* rect = bar != nullptr ? bar->GetGameObject().GetComponent<engine::RectTransform>() : nullptr) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

inline float PerBlow(float width, std::int32_t interval) {
  return interval > 0 ? width / static_cast<float>(interval) : 0.0f;
}

inline void ShowPicture(engine::GameObject* button, const std::shared_ptr<engine::Sprite>& picture) {
  button->SetActive(true);
  if (auto* image = button->GetComponent<engine::Image>()) {
    image->SetSprite(picture);
  }
}

// A picture counter past the end of its list starts again at 0.
inline void Wrap(std::int32_t& counter, std::size_t size) {
  if (counter < 0 || static_cast<std::size_t>(counter) >= size) {
    counter = 0;
  }
}

}  // namespace game::health_script
