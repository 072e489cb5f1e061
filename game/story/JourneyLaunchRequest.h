#pragma once

#include <string>

#include "game/story/JourneyEnums.h"

namespace game {

struct JourneyChapterDefinition;
struct JourneyEventDefinition;
struct JourneyStoryDefinition;

// What a launch handler would need to start the fight of one event.
struct JourneyLaunchRequest {
  std::string storyId;
  std::string chapterId;
  std::string eventId;
  std::string eventTitle;
  JourneyEventType eventType = JourneyEventType::Fight;
  JourneyRuleSet ruleSet = JourneyRuleSet::Boxing;
  std::string mapId;
  std::string opponentFighter;     // the opponent fighter's template name
  std::string protagonistFighter;  // the protagonist fighter's template name
  JourneyCastingPolicy castingPolicy = JourneyCastingPolicy::StoryProtagonist;
  int rounds = 0;
  JourneyDifficulty difficulty = JourneyDifficulty::Easy;

  static JourneyLaunchRequest From(const JourneyStoryDefinition* story, const JourneyChapterDefinition* chapter,
                                   const JourneyEventDefinition* ev);
  // "BossFight 'Final' [Brawling @ Zirer] A vs B (story s, chapter c, event e)".
  std::string ToString() const;
};

// Would start the fight of a request. Nothing in the game implements it yet: without one, a
// play request ends in the story screen's integration notice.
class IJourneyLaunchHandler {
 public:
  virtual ~IJourneyLaunchHandler() = default;
  // True: the handler took over. False: `reason` (may be empty) ends the notice's detail line.
  virtual bool TryLaunch(const JourneyLaunchRequest& request, std::string& reason) = 0;
};

}  // namespace game
