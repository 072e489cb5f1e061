#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct JourneyRewardDefinition;
struct JourneyTheme;

// One reward of a details panel: icon, amount and the first-clear marker of items.
class JourneyRewardSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> amountText;
  engine::Ref<engine::GameObject> firstClearMarker;

  const std::shared_ptr<JourneyRewardDefinition>& Reward() const { return reward_; }
  // None hides the slot.
  void Set(std::shared_ptr<JourneyRewardDefinition> reward, const JourneyTheme* theme);

 private:
  std::shared_ptr<JourneyRewardDefinition> reward_;
};

}  // namespace game
