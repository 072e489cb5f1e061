#pragma once

#include <string>
#include <string_view>

namespace game {

// Identifiers of story content: a kind prefix and 10 lower-case hexadecimal digits.
class JourneyIds {
 public:
  static constexpr std::string_view StoryPrefix = "story_";
  static constexpr std::string_view ChapterPrefix = "ch_";
  static constexpr std::string_view EventPrefix = "ev_";
  static constexpr std::string_view RewardPrefix = "rw_";
  static constexpr int RandomLength = 10;

  // The prefix and the first 10 digits of a new random UUID (32 hex digits, no hyphens).
  static std::string New(std::string_view prefix);
  static std::string NewStoryId() { return New(StoryPrefix); }
  static std::string NewChapterId() { return New(ChapterPrefix); }
  static std::string NewEventId() { return New(EventPrefix); }
  static std::string NewRewardId() { return New(RewardPrefix); }

  // Starts with the prefix and continues with at least one of a-z, 0-9 and "_" only.
  static bool IsWellFormed(std::string_view id, std::string_view prefix);
  // The key of one completed event in progress data: storyId + "/" + eventId.
  static std::string EventKey(std::string_view storyId, std::string_view eventId);
};

}  // namespace game
