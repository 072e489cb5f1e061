#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

struct JourneyTheme;

// The details panel's main button: label, chevron, a breathing glow while it can be pressed.
class JourneyPrimaryCTA : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> plate;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> chevron;
  engine::Ref<engine::Image> glow;
  engine::Ref<engine::CanvasGroup> group;
  engine::Color plateEnabled{1, 1, 1, 1};
  engine::Color plateDisabled{0.45f, 0.45f, 0.45f, 1};
  engine::Color labelEnabled{26 / 255.0f, 18 / 255.0f, 8 / 255.0f, 1};
  engine::Color labelDisabled{48 / 255.0f, 44 / 255.0f, 40 / 255.0f, 1};
  float disabledAlpha = 0.8f;
  float pulseStrength = 0.35f;
  float pulsePeriod = 2.2f;
  engine::UiEvent<> onClick;  // raised by a press while interactable
  bool interactable = true;
  float glowBaseAlpha = -1.0f;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void HandleClick();
  void ApplyTheme(const JourneyTheme* theme);
  void Set(const std::string& text, bool enabled, bool showChevron);

 private:
  int clickListener_ = 0;
};

}  // namespace game
