/*
 * Keeps completed events as a flat set of story and event keys and tells listeners when it
 * changes. Single edits, story-wide clearing, preview seeding and loading all work on that one
 * set, and queries look keys up in it. Removing a story relies on its keys starting with the story
 * id and a slash. ToData goes the other way, walking the database to turn keys back into lists of
 * event ids.
 */
#include "game/story/JourneyMemoryProgress.h"

#include <algorithm>

#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyIds.h"

namespace game {

JourneyMemoryProgress::JourneyMemoryProgress(bool simulated, std::string label, int playerLevel)
    : simulated_(simulated), label_(std::move(label)), playerLevel_(std::max(playerLevel, 1)) {}

void JourneyMemoryProgress::SetPlayerLevel(int level) {
  level = std::max(level, 1);
  // Compared after the clamp, so going from level 1 to 0 or -5 fires nothing.
  if (level == playerLevel_) return;
  playerLevel_ = level;
  FireChanged();
}

bool JourneyMemoryProgress::IsEventCompleted(const std::string& storyId, const std::string& eventId) const {
  if (storyId.empty() || eventId.empty()) return false;
  return completed_.count(JourneyIds::EventKey(storyId, eventId)) > 0;
}

void JourneyMemoryProgress::SetEventCompleted(const std::string& storyId, const std::string& eventId, bool value) {
  if (storyId.empty() || eventId.empty()) return;
  const std::string key = JourneyIds::EventKey(storyId, eventId);
  // Both set operations report whether the set really changed, so setting the same value twice
  // fires once.
  const bool changed = value ? completed_.insert(key).second : completed_.erase(key) > 0;
  if (changed) FireChanged();
}

bool JourneyMemoryProgress::RemovePrefix(const std::string& prefix) {
  return std::erase_if(completed_, [&prefix](const std::string& key) { return key.rfind(prefix, 0) == 0; }) > 0;
}

void JourneyMemoryProgress::ClearStory(const std::string& storyId) {
  if (storyId.empty()) return;
  // The slash ends the id: clearing "s1" must not take the keys of "s10" with it.
  if (RemovePrefix(storyId + "/")) FireChanged();
}

void JourneyMemoryProgress::ClearAll() {
  if (completed_.empty()) return;
  completed_.clear();
  FireChanged();
}

std::unique_ptr<JourneyMemoryProgress> JourneyMemoryProgress::CreatePreview(const JourneyDatabase* database,
                                                                            int playerLevel, std::string label) {
  auto progress = std::make_unique<JourneyMemoryProgress>(true, std::move(label), playerLevel);
  if (database != nullptr) {
    for (const auto& story : database->stories) {
      // Seeds without notifying, as the caller has not yet received the object and can't be
      // listening.
      if (story) progress->ApplyPreview(story.get(), false);
    }
  }
  return progress;
}

// Drops the story's old keys first, so applying a preview twice gives the same set. With notify
// set, Changed fires even if the keys come out the same.
void JourneyMemoryProgress::ApplyPreview(const JourneyStoryDefinition* story, bool notify) {
  if (story == nullptr) return;
  RemovePrefix(story->id + "/");
  const int chapterCount = static_cast<int>(story->chapters.size());
  const int done = std::clamp(story->previewProgress.completedChapters, 0, chapterCount);
  const int current = story->previewProgress.completedEventsInCurrentChapter;
  // With 3 chapters, completedChapters 1 and 2 events in the current one, chapter 0 gives all its
  // events, chapter 1 its first 2, chapter 2 none. If done equals the chapter count there is no
  // current chapter.
  for (int i = 0; i <= done && i < chapterCount; ++i) {
    const auto& chapter = story->chapters[static_cast<std::size_t>(i)];
    if (!chapter || chapter->comingSoon) continue;
    const int count = static_cast<int>(chapter->events.size());
    const int take = i < done ? count : std::clamp(current, 0, count);
    for (int e = 0; e < take; ++e) {
      const auto& ev = chapter->events[static_cast<std::size_t>(e)];
      if (ev && !ev->id.empty() && !story->id.empty()) completed_.insert(JourneyIds::EventKey(story->id, ev->id));
    }
  }
  if (notify) FireChanged();
}

// Lists events in database order; keys whose story or event is not in the database are left out,
// and so are stories with nothing completed.
JourneyProgressData JourneyMemoryProgress::ToData(const JourneyDatabase* database) const {
  JourneyProgressData data;
  if (database == nullptr) return data;
  for (const auto& story : database->stories) {
    if (!story) continue;
    JourneyStoryProgressData record;
    record.storyId = story->id;
    for (const auto& chapter : story->chapters) {
      if (!chapter) continue;
      for (const auto& ev : chapter->events) {
        if (ev && IsEventCompleted(story->id, ev->id)) record.completedEventIds.push_back(ev->id);
      }
    }
    if (!record.completedEventIds.empty()) data.stories.push_back(std::move(record));
  }
  return data;
}

// Replaces the whole set; null data just empties it. Changed fires in either case, once, after the
// last key is in.
void JourneyMemoryProgress::LoadData(const JourneyProgressData* data) {
  completed_.clear();
  if (data != nullptr) {
    for (const JourneyStoryProgressData& story : data->stories) {
      for (const std::string& eventId : story.completedEventIds) {
        if (!story.storyId.empty() && !eventId.empty()) completed_.insert(JourneyIds::EventKey(story.storyId, eventId));
      }
    }
  }
  FireChanged();
}

}  // namespace game
