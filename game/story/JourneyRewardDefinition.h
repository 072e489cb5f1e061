#pragma once

#include <memory>
#include <string>

#include "game/story/JourneyEnums.h"

namespace engine {
class Sprite;
}

namespace game {

// One reward of a chapter or an event; the first six kinds are currencies.
struct JourneyRewardDefinition {
  std::string id;  // "rw_" identifier
  JourneyRewardType type = JourneyRewardType::Silver;
  int amount = 100;    // amount of a currency, count otherwise
  std::string itemId;  // the item of a Cosmetic, Unlock or Trophy reward
  std::string label;   // shown name
  std::shared_ptr<engine::Sprite> iconOverride;
  JourneyRewardClaimRule claimRule = JourneyRewardClaimRule::FirstClearOnly;

  bool IsCurrency() const {
    const auto n = static_cast<std::int32_t>(type);
    return n >= 0 && n <= static_cast<std::int32_t>(JourneyRewardType::TrainingTickets);
  }
  // A copy of every field with a fresh "rw_" id.
  std::shared_ptr<JourneyRewardDefinition> CloneWithNewId() const;
};

}  // namespace game
