#pragma once

#include <optional>
#include <string>

namespace game {

struct JourneyStoryDefinition;

enum class JourneyIssueSeverity : int { Info = 0, Warning = 1, Error = 2 };

std::string JourneyIssueSeverityName(JourneyIssueSeverity severity);

// One finding of the content validator: its severity, stable code, message, fix hint and the
// place it concerns (ids as stored, also when malformed).
struct JourneyValidationIssue {
  JourneyIssueSeverity severity = JourneyIssueSeverity::Info;
  std::string code;
  std::string message;
  std::string fixHint;
  const JourneyStoryDefinition* story = nullptr;
  std::optional<std::string> chapterId;
  std::optional<std::string> eventId;
  std::optional<std::string> rewardId;
  std::optional<std::string> field;

  // "[Error] CODE: message".
  std::string ToString() const;
};

}  // namespace game
