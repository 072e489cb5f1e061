#pragma once

#include <set>
#include <string>

#include "game/story/IJourneyProgressSource.h"
#include "game/story/JourneyEnums.h"

namespace game {

struct JourneyChapterDefinition;
struct JourneyDatabase;
struct JourneyStoryDefinition;

// What stands behind a lock; JourneyUIUtil::FormatRequirement turns it into text.
struct JourneyRequirement {
  JourneyUnlockType type = JourneyUnlockType::Default;
  int number = 0;     // story display number or chapter number; 0 when not found
  std::string title;  // the story or chapter to complete
  int playerLevel = 0;
  std::string overrideText;  // the rule's requirementText
  bool otherStory = false;   // points outside the chapter's own story
};

// Pure rules that turn content and completed events into states, counts, the next event, the
// focus chapter and lock requirements. Nothing is cached; every cycle of unlock references ends
// as locked through guard keys.
class JourneyProgressRules {
 public:
  using Db = const JourneyDatabase*;
  using Story = const JourneyStoryDefinition*;
  using Chapter = const JourneyChapterDefinition*;
  using Progress = const IJourneyProgressSource*;

  static JourneyStoryState GetStoryState(Db db, Story story, Progress p);
  static bool CanEnterStory(JourneyStoryState state);
  static JourneyProgressCount GetStoryProgress(Db db, Story story, Progress p);
  static JourneyRequirement GetStoryRequirement(Db db, Story story);
  static JourneyChapterState GetChapterState(Db db, Story story, int chapterIndex, Progress p);
  static bool CanEnterChapter(JourneyChapterState state);
  static bool IsChapterCompleted(Story story, Chapter ch, Progress p);
  static JourneyRequirement GetChapterRequirement(Db db, Story story, int index);
  static JourneyProgressCount GetChapterProgress(Story story, Chapter ch, Progress p);
  static JourneyEventState GetEventState(Db db, Story story, int chapterIndex, int eventIndex, Progress p);
  static int GetNextEventIndex(Db db, Story story, int chapterIndex, Progress p);
  static int GetFocusChapterIndex(Db db, Story story, Progress p);

 private:
  using Visiting = std::set<std::string>;
  static bool IsStoryUnlocked(Db db, Story story, Progress p, Visiting& visiting);
  static bool IsStoryCompleted(Story story, Progress p);
  static bool HasAnyProgress(Story story, Progress p);
  static bool IsChapterUnlocked(Db db, Story story, int index, Progress p, Visiting& visiting);
  static Chapter ChapterAt(Story story, int index);
};

}  // namespace game
