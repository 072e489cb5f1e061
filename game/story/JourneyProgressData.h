#pragma once

#include <string>
#include <vector>

namespace game {

// One story's progress in the JSON form.
struct JourneyStoryProgressData {
  std::string storyId;
  std::vector<std::string> completedEventIds;
  std::vector<std::string> claimedRewardIds;
  std::string lastChapterId;
};

// The JSON form of story progress. Defined for a later save; the story mode neither writes nor
// reads it.
struct JourneyProgressData {
  static constexpr int CurrentSchemaVersion = 1;

  int schemaVersion = 1;
  std::vector<JourneyStoryProgressData> stories;

  // {"schemaVersion":1,"stories":[{"storyId":..,"completedEventIds":[..],"claimedRewardIds":[..],
  // "lastChapterId":..}]}, compact.
  std::string ToJson() const;
  // A default record for empty or malformed text and for a schema of 2 or more.
  static JourneyProgressData FromJson(const std::string& json);
};

}  // namespace game
