/*
 * Binds one reward to the slot's icon, amount text and first-clear marker, or deactivates the slot
 * when given none. The reward is stored first, so Reward() is null after such a call.
 */
#include "game/story/JourneyRewardSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/story/JourneyRewardDefinition.h"
#include "game/story/JourneyTheme.h"
#include "game/story/JourneyUIUtil.h"

namespace game {

void JourneyRewardSlot::Set(std::shared_ptr<JourneyRewardDefinition> reward, const JourneyTheme* theme) {
  reward_ = std::move(reward);
  if (!reward_) {
    JourneyUIUtil::SetActive(&GetGameObject(), false);
    return;
  }
  JourneyUIUtil::SetActive(&GetGameObject(), true);
  if (engine::Image* image = icon.Get()) {
    // An override on the reward wins over the theme's icon for its type; with no sprite from
    // either, the image is disabled.
    std::shared_ptr<engine::Sprite> sprite = reward_->iconOverride ? reward_->iconOverride
                                             : theme != nullptr    ? theme->GetRewardIcon(reward_->type)
                                                                   : nullptr;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
    image->SetPreserveAspect(true);
  }
  const std::string amount = JourneyUIUtil::RewardAmountText(reward_.get(), theme);
  JourneyUIUtil::SetText(amountText.Get(), amount);
  JourneyUIUtil::SetActive(amountText.Get(), !amount.empty());
  // Currencies don't get the marker, even with the FirstClearOnly rule.
  JourneyUIUtil::SetActive(firstClearMarker.Get(),
                           reward_->claimRule == JourneyRewardClaimRule::FirstClearOnly && !reward_->IsCurrency());
}

}  // namespace game
