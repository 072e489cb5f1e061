#include "game/story/JourneyValidator.h"

#include "game/story/JourneyEventDefinition.h"

namespace game {

JourneySupportState JourneyValidator::GetSupportState(const JourneyEventDefinition* ev) {
  if (ev == nullptr || ev->type == JourneyEventType::StoryBeat || ev->type == JourneyEventType::RewardMilestone) {
    return JourneySupportState::PreviewOnly;
  }
  return JourneySupportState::RequiresIntegration;
}

std::string JourneyValidator::SupportStateLabel(JourneySupportState state) {
  switch (state) {
    case JourneySupportState::Configured:
      return "Configured";
    case JourneySupportState::PreviewOnly:
      return "Preview-only";
    case JourneySupportState::RequiresIntegration:
      return "Requires integration";
    case JourneySupportState::PlayableVerified:
      return "Playable (verified)";
  }
  return std::to_string(static_cast<std::int32_t>(state));
}

}  // namespace game
