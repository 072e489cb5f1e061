#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "game/story/IJourneyProgressSource.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// A progress line: caption, "done/total" and a bar filled from the left.
class JourneyProgressView : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> valueText;
  engine::Ref<engine::RectTransform> fill;
  engine::Ref<engine::Image> fillImage;
  bool animate = true;
  float animationDuration = 0.25f;
  bool hideWhenEmpty = true;
  float shown = -1.0f;  // the fraction on display; -1 before the first

  // A label of none leaves the caption as it is.
  void Set(JourneyProgressCount progress, const std::optional<std::string>& labelText);
  void SetFraction(float fraction);
  void OnDisable() override;

 private:
  void Apply(float f);
  engine::Routine Animate(float from, float to);
  engine::RoutineHandle tween_;
};

}  // namespace game
