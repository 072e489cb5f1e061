/*
 * Gives the highest amount per reward type that passes without a remark; the validator warns only
 * above it, so 2000 Gold passes and 2001 does not.
 */
#include "game/story/JourneyValidationOptions.h"

namespace game {

int JourneyValidationOptions::SuspiciousAmount(JourneyRewardType type) {
  switch (type) {
    case JourneyRewardType::Silver:
      return 100000;
    case JourneyRewardType::Gold:
      return 2000;
    case JourneyRewardType::Experience:
      return 50000;
    case JourneyRewardType::AbilityPoints:
      return 200;
    case JourneyRewardType::Boosts:
    case JourneyRewardType::TrainingTickets:
      return 25;
    default:
      return 10;
  }
}

}  // namespace game
