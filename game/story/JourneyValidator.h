#pragma once

#include <string>

#include "game/story/JourneyEnums.h"

namespace game {

struct JourneyEventDefinition;

// Checks of authored story content. The running game uses the support state of an event, which
// the story screen prints in its integration notice.
class JourneyValidator {
 public:
  // PreviewOnly for none, a story beat or a reward milestone; RequiresIntegration otherwise.
  static JourneySupportState GetSupportState(const JourneyEventDefinition* ev);
  // "Configured", "Preview-only", "Requires integration", "Playable (verified)"; else the number.
  static std::string SupportStateLabel(JourneySupportState state);
};

}  // namespace game
