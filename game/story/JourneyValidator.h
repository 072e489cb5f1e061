#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/story/JourneyEnums.h"
#include "game/story/JourneyValidationOptions.h"
#include "game/story/JourneyValidationReport.h"

namespace game {

struct JourneyCharacterRef;
struct JourneyChapterDefinition;
struct JourneyDatabase;
struct JourneyEventDefinition;
struct JourneyRewardDefinition;
struct JourneyStoryDefinition;
struct JourneyUnlockRule;

// Checks a whole story database for authoring mistakes and reports each with a severity, a
// stable code, a message, a fix hint and its place; it never changes the content. The running
// game uses only the support state of an event, which the story screen prints in its notice.
class JourneyValidator {
 public:
  // `options` none: the defaults.
  static JourneyValidationReport Validate(const JourneyDatabase* db, const JourneyValidationOptions* options);
  // PreviewOnly for none, a story beat or a reward milestone; RequiresIntegration otherwise.
  static JourneySupportState GetSupportState(const JourneyEventDefinition* ev);
  // "Configured", "Preview-only", "Requires integration", "Playable (verified)"; else the number.
  static std::string SupportStateLabel(JourneySupportState state);

 private:
  using Ids = std::map<std::string, std::string>;  // id to the place where it was first seen
  // Where a check stands: the story, and the chapter and event ids when at those levels.
  struct Place {
    const JourneyStoryDefinition* story = nullptr;
    std::optional<std::string> chapterId;
    std::optional<std::string> eventId;
  };
  // One run's state.
  struct Run {
    const JourneyDatabase* db = nullptr;
    JourneyValidationOptions options;
    JourneyValidationReport report;
    Ids registry;  // chapter, event and reward ids of the whole database
  };

  static void ValidateStory(Run& run, const JourneyStoryDefinition& story);
  static void ValidateChapter(Run& run, const JourneyStoryDefinition& story, const JourneyChapterDefinition& chapter,
                              int index, std::set<std::string>& chapterIds, Ids& granted);
  static void ValidateStoryCycles(Run& run);
  static void ValidateCharacter(Run& run, const JourneyCharacterRef* character, const std::string& what,
                                bool fighterRequired, const std::string& field, const Place& place);
  static JourneyIssueSeverity SevereArt(const Run& run);
  static void ValidateUnlock(Run& run, const JourneyUnlockRule& rule, const JourneyStoryDefinition& story,
                             int chapterIndex, const Place& place);
  static bool RegisterId(Run& run, const std::string& id, const std::string& where);
  static void ValidateEvents(Run& run, const JourneyStoryDefinition& story, const JourneyChapterDefinition& chapter,
                             const std::string& c, Ids& granted);
  static void ValidateArena(Run& run, const JourneyEventDefinition& ev, const std::string& e, const Place& place);
  static void ValidateRewards(Run& run, const std::vector<std::shared_ptr<JourneyRewardDefinition>>& rewards,
                              const std::string& prefix, const Place& place, Ids& granted);
  static void ValidateJump(Run& run, JourneyOutcomeAction action, const std::string& target,
                           const JourneyEventDefinition& ev, const std::set<std::string>& eventIds,
                           const std::string& which, const std::string& e, const Place& place);
  static bool HasEventRequirementCycle(const JourneyChapterDefinition& chapter);
  static bool Visit(const std::string& id, const std::map<std::string, std::vector<std::string>>& graph,
                    std::map<std::string, int>& marks);
};

}  // namespace game
