/*
 * Collects the findings of a validator run in call order and answers queries by scanning the list,
 * which suits its use for small reports and displays.
 */
#include "game/story/JourneyValidationReport.h"

#include <algorithm>

namespace game {

JourneyValidationIssue& JourneyValidationReport::Add(
    JourneyIssueSeverity severity, std::string code, std::string message, std::string fixHint,
    const JourneyStoryDefinition* story, std::optional<std::string> chapterId, std::optional<std::string> eventId,
    std::optional<std::string> rewardId, std::optional<std::string> field) {
  JourneyValidationIssue issue;
  issue.severity = severity;
  issue.code = std::move(code);
  issue.message = std::move(message);
  issue.fixHint = std::move(fixHint);
  issue.story = story;
  issue.chapterId = std::move(chapterId);
  issue.eventId = std::move(eventId);
  issue.rewardId = std::move(rewardId);
  issue.field = std::move(field);
  issues.push_back(std::move(issue));
  // The reference points into the vector, so a later Add can move the storage and leave it
  // dangling; use it before adding again.
  return issues.back();
}

int JourneyValidationReport::Count(JourneyIssueSeverity severity) const {
  return static_cast<int>(std::count_if(
      issues.begin(), issues.end(), [severity](const JourneyValidationIssue& i) { return i.severity == severity; }));
}

std::vector<JourneyValidationIssue> JourneyValidationReport::For(const JourneyStoryDefinition* story,
                                                                 const std::optional<std::string>& chapterId,
                                                                 const std::optional<std::string>& eventId) const {
  std::vector<JourneyValidationIssue> found;
  for (const JourneyValidationIssue& issue : issues) {
    // Stories are compared by address, so a null story matches only the issues that belong to no
    // story.
    if (issue.story != story) continue;
    // Without a chapter id this filter is off. With one, issues of the story itself drop out too,
    // since their chapterId is empty.
    if (chapterId && issue.chapterId != chapterId) continue;
    if (eventId && issue.eventId != eventId) continue;
    found.push_back(issue);
  }
  return found;
}

}  // namespace game
