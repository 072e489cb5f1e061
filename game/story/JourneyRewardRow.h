#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class JourneyRewardSlot;
struct JourneyRewardDefinition;
struct JourneyTheme;

// The reward row of a details panel; slots are cloned from the first one on demand.
class JourneyRewardRow : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  engine::Ref<engine::RectTransform> container;  // the first slot's parent when unset
  std::vector<engine::Ref<JourneyRewardSlot>> slots;
  int maxSlots = 5;
  engine::Ref<engine::Text> emptyText;

  void Set(const std::vector<std::shared_ptr<JourneyRewardDefinition>>& rewards, const JourneyTheme* theme,
           const std::optional<std::string>& labelText, const std::optional<std::string>& emptyLabel);
  void EnsureSlots(int count);
};

}  // namespace game
