/*
 * Copies a reward under a new id; the icon sprite is shared by both, not duplicated.
 */
#include "game/story/JourneyRewardDefinition.h"

#include "game/story/JourneyIds.h"

namespace game {

std::shared_ptr<JourneyRewardDefinition> JourneyRewardDefinition::CloneWithNewId() const {
  auto copy = std::make_shared<JourneyRewardDefinition>(*this);
  copy->id = JourneyIds::NewRewardId();
  return copy;
}

}  // namespace game
