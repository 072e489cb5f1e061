/*
 * Looks up and numbers stories by walking the list in order, skipping absent entries.
 */
#include "game/story/JourneyDatabase.h"

namespace game {

const JourneyStoryDefinition* JourneyDatabase::FindStory(const std::string& storyId) const {
  if (storyId.empty()) return nullptr;
  // Hidden stories are found too; with duplicate ids the first wins.
  for (const auto& story : stories) {
    if (story && story->id == storyId) return story.get();
  }
  return nullptr;
}

std::vector<const JourneyStoryDefinition*> JourneyDatabase::ListedStories() const {
  std::vector<const JourneyStoryDefinition*> listed;
  for (const auto& story : stories) {
    if (story && !story->IsHidden()) listed.push_back(story.get());
  }
  return listed;
}

int JourneyDatabase::DisplayNumberOf(const JourneyStoryDefinition* story) const {
  if (story == nullptr) return 0;
  int number = 0;
  for (const auto& s : stories) {
    if (!s || s->IsHidden()) continue;
    // Counted before the comparison, so numbering starts at 1: in A, null, hidden B, C, story C
    // gets 2.
    ++number;
    if (s.get() == story) return number;
  }
  return 0;
}

}  // namespace game
