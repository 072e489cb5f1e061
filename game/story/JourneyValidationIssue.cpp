/*
 * Turns severities and issues into text; a severity outside the three named values prints as its
 * number, so 7 gives "[7] CODE: message".
 */
#include "game/story/JourneyValidationIssue.h"

namespace game {

std::string JourneyIssueSeverityName(JourneyIssueSeverity severity) {
  switch (severity) {
    case JourneyIssueSeverity::Info:
      return "Info";
    case JourneyIssueSeverity::Warning:
      return "Warning";
    case JourneyIssueSeverity::Error:
      return "Error";
  }
  return std::to_string(static_cast<int>(severity));
}

std::string JourneyValidationIssue::ToString() const {
  return "[" + JourneyIssueSeverityName(severity) + "] " + code + ": " + message;
}

}  // namespace game
