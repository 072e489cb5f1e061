/*
 * Duplicates a chapter event under a new id, with objectives of its own.
 */
#include "game/story/JourneyEventDefinition.h"

#include "game/story/JourneyIds.h"

namespace game {

std::shared_ptr<JourneyEventDefinition> JourneyEventDefinition::CloneWithNewIds() const {
  // This copies the pointers in both lists, so the objects would be shared with the source if the
  // lists were not rebuilt below.
  auto copy = std::make_shared<JourneyEventDefinition>(*this);
  copy->id = JourneyIds::NewEventId();
  copy->objectives.clear();
  for (const auto& objective : objectives) {
    copy->objectives.push_back(std::make_shared<JourneyObjective>(objective ? *objective : JourneyObjective{}));
  }
  copy->requiredEventIds.clear();
  copy->rewards.clear();
  for (const auto& reward : rewards) {
    if (reward) copy->rewards.push_back(reward->CloneWithNewId());
  }
  return copy;
}

}  // namespace game
