/*
 * Builds journey stories in memory for tests, from the inside out: events go into chapters,
 * chapters into a story, stories into a database. The levels are linked by shared pointers, so a
 * test can keep a pointer to an event and change it after the database is built. Nothing here
 * checks ids or rejects null entries.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyMemoryProgress.h"

namespace storytest {

using EventPtr = std::shared_ptr<game::JourneyEventDefinition>;
using ChapterPtr = std::shared_ptr<game::JourneyChapterDefinition>;
using StoryPtr = std::shared_ptr<game::JourneyStoryDefinition>;

// The title is built from ev->id because the parameter has already been moved from.
inline EventPtr Event(std::string id, game::JourneyEventType type = game::JourneyEventType::Fight,
                      bool optional = false) {
  auto ev = std::make_shared<game::JourneyEventDefinition>();
  ev->id = std::move(id);
  ev->title = "Title " + ev->id;
  ev->type = type;
  ev->optional = optional;
  return ev;
}

// Copies the pointers, not the events, so an event passed to two chapters is one shared object.
inline ChapterPtr Chapter(std::string id, std::initializer_list<EventPtr> events) {
  auto ch = std::make_shared<game::JourneyChapterDefinition>();
  ch->id = std::move(id);
  ch->title = "Chapter " + ch->id;
  ch->events = events;
  return ch;
}

// A chapter of n plain fights named <id>_e1 .. <id>_en.
inline ChapterPtr Fights(const std::string& id, int n) {
  auto ch = Chapter(id, {});
  for (int i = 1; i <= n; ++i) ch->events.push_back(Event(id + "_e" + std::to_string(i)));
  return ch;
}

inline StoryPtr Story(std::string id, std::initializer_list<ChapterPtr> chapters) {
  auto story = std::make_shared<game::JourneyStoryDefinition>();
  story->id = std::move(id);
  story->title = "Story " + story->id;
  story->chapters = chapters;
  return story;
}

// Returned by value, but copies of the database still point to the same stories.
inline game::JourneyDatabase Database(std::initializer_list<StoryPtr> stories) {
  game::JourneyDatabase db;
  db.stories = stories;
  return db;
}

// Fills every field whatever the type is, so a test passes just the arguments its rule needs.
inline game::JourneyUnlockRule Unlock(game::JourneyUnlockType type, std::string storyId = "",
                                      std::string chapterId = "", int level = 1, std::string text = "") {
  game::JourneyUnlockRule rule;
  rule.type = type;
  rule.storyId = std::move(storyId);
  rule.chapterId = std::move(chapterId);
  rule.playerLevel = level;
  rule.requirementText = std::move(text);
  return rule;
}

// Marks every event of a chapter completed.
inline void CompleteChapter(game::JourneyMemoryProgress& p, const game::JourneyStoryDefinition& story,
                            const game::JourneyChapterDefinition& ch) {
  // Completion is recorded under the story and event ids; the chapter's own id plays no part. Null
  // entries are skipped.
  for (const auto& ev : ch.events) {
    if (ev) p.SetEventCompleted(story.id, ev->id, true);
  }
}

}  // namespace storytest
