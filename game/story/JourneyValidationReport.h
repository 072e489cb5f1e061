#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/story/JourneyValidationIssue.h"

namespace game {

// The issues of one validator run, in the order they were found.
struct JourneyValidationReport {
  std::vector<JourneyValidationIssue> issues;

  JourneyValidationIssue& Add(JourneyIssueSeverity severity, std::string code, std::string message, std::string fixHint,
                              const JourneyStoryDefinition* story = nullptr,
                              std::optional<std::string> chapterId = std::nullopt,
                              std::optional<std::string> eventId = std::nullopt,
                              std::optional<std::string> rewardId = std::nullopt,
                              std::optional<std::string> field = std::nullopt);
  int Count(JourneyIssueSeverity severity) const;
  int ErrorCount() const { return Count(JourneyIssueSeverity::Error); }
  int WarningCount() const { return Count(JourneyIssueSeverity::Warning); }
  int InfoCount() const { return Count(JourneyIssueSeverity::Info); }
  // The issues of that story and, when given, of that chapter and event.
  std::vector<JourneyValidationIssue> For(const JourneyStoryDefinition* story,
                                          const std::optional<std::string>& chapterId = std::nullopt,
                                          const std::optional<std::string>& eventId = std::nullopt) const;
};

}  // namespace game
