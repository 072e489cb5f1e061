/*
 * Derives story, chapter and event states from content definitions and a source of completed
 * events and player level. The story and chapter getters test availability, unlocking, completion
 * and partial progress in that order, and the first match decides. Unlock checks follow rule
 * references recursively, while completion looks just at events and ignores locks, so the unlock
 * checks can call it without looping. Event states build on the chapter state, and the next-event
 * and focus lookups build on those.
 */
#include "game/story/JourneyProgressRules.h"

#include "game/story/JourneyDatabase.h"

namespace game {

namespace {

// Adds a guard key for one check and removes it when the check ends.
class Guard {
 public:
  Guard(std::set<std::string>& visiting, std::string key) : visiting_(visiting), key_(std::move(key)) {
    // insert reports false when the key is already on the current path, which means the check came
    // back to a story or chapter it is still judging.
    entered_ = visiting_.insert(key_).second;
  }
  ~Guard() {
    // A guard that met a repeated key must not erase it, since the outer guard still relies on it.
    // Removing the key on exit lets separate branches visit the same story one after the other.
    if (entered_) visiting_.erase(key_);
  }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  bool Entered() const { return entered_; }

 private:
  std::set<std::string>& visiting_;
  std::string key_;
  bool entered_ = false;
};

bool Completed(const IJourneyProgressSource* p, const JourneyStoryDefinition* story, const std::string& eventId) {
  return p != nullptr && story != nullptr && p->IsEventCompleted(story->id, eventId);
}

}  // namespace

const JourneyChapterDefinition* JourneyProgressRules::ChapterAt(Story story, int index) {
  if (story == nullptr || index < 0 || index >= static_cast<int>(story->chapters.size())) return nullptr;
  return story->chapters[static_cast<std::size_t>(index)].get();
}

// Visibility wins over progress: a ComingSoon story stays ComingSoon even when all its events are
// done. An unlocked story without chapters is Available, as it can be neither completed nor in
// progress.
JourneyStoryState JourneyProgressRules::GetStoryState(Db db, Story story, Progress p) {
  if (story == nullptr) return JourneyStoryState::Hidden;
  if (story->visibility == JourneyStoryVisibility::ComingSoon) return JourneyStoryState::ComingSoon;
  if (story->visibility == JourneyStoryVisibility::Hidden) return JourneyStoryState::Hidden;
  Visiting visiting;
  if (!IsStoryUnlocked(db, story, p, visiting)) return JourneyStoryState::Locked;
  if (IsStoryCompleted(story, p)) return JourneyStoryState::Completed;
  if (HasAnyProgress(story, p)) return JourneyStoryState::InProgress;
  return JourneyStoryState::Available;
}

bool JourneyProgressRules::CanEnterStory(JourneyStoryState state) {
  return state == JourneyStoryState::Available || state == JourneyStoryState::InProgress ||
         state == JourneyStoryState::Completed;
}

bool JourneyProgressRules::CanEnterChapter(JourneyChapterState state) {
  return state == JourneyChapterState::Available || state == JourneyChapterState::InProgress ||
         state == JourneyChapterState::Completed;
}

// A rule that points at a story which is not Visible keeps this one locked, and the other story
// must itself be unlocked, up the whole chain. With A after B and B after A, the walk adds S:A,
// then S:B, then meets S:A again and returns false.
bool JourneyProgressRules::IsStoryUnlocked(Db db, Story story, Progress p, Visiting& visiting) {
  if (story == nullptr || story->visibility != JourneyStoryVisibility::Visible) return false;
  Guard guard(visiting, "S:" + story->id);
  if (!guard.Entered()) return false;
  const JourneyUnlockRule& rule = story->unlock;
  switch (rule.type) {
    case JourneyUnlockType::AfterStory: {
      Story other = db != nullptr ? db->FindStory(rule.storyId) : nullptr;
      if (other == nullptr || other == story) return false;
      return IsStoryUnlocked(db, other, p, visiting) && IsStoryCompleted(other, p);
    }
    case JourneyUnlockType::AfterChapter: {
      Story other = db != nullptr ? db->FindStory(rule.storyId.empty() ? story->id : rule.storyId) : nullptr;
      if (other == nullptr) return false;
      Chapter chapter = other->FindChapter(rule.chapterId);
      // A chapter of the story itself can't open it, so a rule that names one, or names no story,
      // stays locked.
      if (chapter == nullptr || other == story) return false;
      return IsStoryUnlocked(db, other, p, visiting) && IsChapterCompleted(other, chapter, p);
    }
    case JourneyUnlockType::PlayerLevel:
      return p != nullptr && p->PlayerLevel() >= rule.playerLevel;
    case JourneyUnlockType::LockedManually:
      return false;
    default:
      return true;
  }
}

// One null or coming-soon chapter keeps the story from being completed, because IsChapterCompleted
// refuses both.
bool JourneyProgressRules::IsStoryCompleted(Story story, Progress p) {
  if (story == nullptr || story->chapters.empty()) return false;
  for (const auto& chapter : story->chapters) {
    if (!IsChapterCompleted(story, chapter.get(), p)) return false;
  }
  return true;
}

bool JourneyProgressRules::HasAnyProgress(Story story, Progress p) {
  if (p == nullptr || story == nullptr) return false;
  for (const auto& chapter : story->chapters) {
    if (!chapter) continue;
    for (const auto& ev : chapter->events) {
      if (ev && Completed(p, story, ev->id)) return true;
    }
  }
  return false;
}

// Doesn't ask whether the chapter is unlocked; callers that need this check it themselves. In
// FinalEvent mode the last non-null event alone decides, even if it is optional. Otherwise every
// non-optional event must be completed.
bool JourneyProgressRules::IsChapterCompleted(Story story, Chapter ch, Progress p) {
  if (story == nullptr || ch == nullptr || ch->comingSoon || ch->events.empty() || p == nullptr) return false;
  if (ch->completion == JourneyChapterCompletion::FinalEvent) {
    for (auto it = ch->events.rbegin(); it != ch->events.rend(); ++it) {
      if (*it) return Completed(p, story, (*it)->id);
    }
    return false;
  }
  int required = 0;
  for (const auto& ev : ch->events) {
    if (!ev || ev->optional) continue;
    ++required;
    if (!Completed(p, story, ev->id)) return false;
  }
  // A chapter of optional events alone leaves required at 0 and so is not completed, rather than
  // completed by having nothing to fail.
  return required > 0;
}

JourneyChapterState JourneyProgressRules::GetChapterState(Db db, Story story, int chapterIndex, Progress p) {
  Chapter ch = ChapterAt(story, chapterIndex);
  if (ch == nullptr) return JourneyChapterState::Locked;
  if (ch->comingSoon) return JourneyChapterState::ComingSoon;
  Visiting visiting;
  if (!IsChapterUnlocked(db, story, chapterIndex, p, visiting)) return JourneyChapterState::Locked;
  if (IsChapterCompleted(story, ch, p)) return JourneyChapterState::Completed;
  if (p != nullptr) {
    for (const auto& ev : ch->events) {
      if (ev && Completed(p, story, ev->id)) return JourneyChapterState::InProgress;
    }
  }
  return JourneyChapterState::Available;
}

// A Default rule steps back one chapter at a time: at index 2, with Default rules throughout,
// chapters 1 and 0 must both be completed. An earlier chapter with an Always rule ends that walk,
// as does index 0.
bool JourneyProgressRules::IsChapterUnlocked(Db db, Story story, int index, Progress p, Visiting& visiting) {
  Chapter ch = ChapterAt(story, index);
  if (ch == nullptr || ch->comingSoon) return false;
  {
    // The story check runs on its own set and comes before every rule below: no chapter opens in a
    // locked story, not even with Always.
    Visiting own;
    if (!IsStoryUnlocked(db, story, p, own)) return false;
  }
  Guard guard(visiting, "C:" + story->id + "/" + ch->id);
  if (!guard.Entered()) return false;
  const JourneyUnlockRule& rule = ch->unlock;
  switch (rule.type) {
    case JourneyUnlockType::Default:
      if (index == 0) return true;
      return IsChapterUnlocked(db, story, index - 1, p, visiting) &&
             IsChapterCompleted(story, ChapterAt(story, index - 1), p);
    case JourneyUnlockType::Always:
      return true;
    case JourneyUnlockType::AfterStory: {
      Story other = db != nullptr ? db->FindStory(rule.storyId) : nullptr;
      if (other == nullptr || other == story) return false;
      // GetStoryState starts a fresh set here. The recursion still ends, since story unlocking
      // looks at chapter completion and never at chapter unlocking.
      return GetStoryState(db, other, p) == JourneyStoryState::Completed;
    }
    case JourneyUnlockType::AfterChapter: {
      Story other = rule.storyId.empty() ? story : (db != nullptr ? db->FindStory(rule.storyId) : nullptr);
      if (other == nullptr) return false;
      const int target = other->IndexOfChapter(rule.chapterId);
      if (target == -1 || (other == story && target == index)) return false;
      // Inside the same story the target must be unlocked too, and the shared visiting set catches
      // chapters that wait for one another. For another story just the story's lock is asked, not
      // the chapter's own.
      if (other == story) {
        if (!IsChapterUnlocked(db, story, target, p, visiting)) return false;
      } else if (GetStoryState(db, other, p) == JourneyStoryState::Locked) {
        return false;
      }
      return IsChapterCompleted(other, ChapterAt(other, target), p);
    }
    case JourneyUnlockType::PlayerLevel:
      return p != nullptr && p->PlayerLevel() >= rule.playerLevel;
    case JourneyUnlockType::LockedManually:
      return false;
    default:
      return true;
  }
}

JourneyEventState JourneyProgressRules::GetEventState(Db db, Story story, int chapterIndex, int eventIndex,
                                                      Progress p) {
  Chapter ch = ChapterAt(story, chapterIndex);
  if (ch == nullptr || eventIndex < 0 || eventIndex >= static_cast<int>(ch->events.size())) {
    return JourneyEventState::Locked;
  }
  const auto& ev = ch->events[static_cast<std::size_t>(eventIndex)];
  if (!ev) return JourneyEventState::Locked;
  // Completion is tested before the chapter state, so a finished event stays Completed even when
  // its chapter is locked.
  if (p != nullptr && Completed(p, story, ev->id)) return JourneyEventState::Completed;
  if (!CanEnterChapter(GetChapterState(db, story, chapterIndex, p))) return JourneyEventState::Locked;
  // With no listed requirements, the nearest earlier non-optional event is the gate. For A
  // required, B optional and C, index 2 skips B and looks at A. If there is no such event, this
  // one is Available.
  if (ev->requiredEventIds.empty()) {
    for (int i = eventIndex - 1; i >= 0; --i) {
      const auto& before = ch->events[static_cast<std::size_t>(i)];
      if (!before || before->optional) continue;
      return Completed(p, story, before->id) ? JourneyEventState::Available : JourneyEventState::Locked;
    }
    return JourneyEventState::Available;
  }
  if (p == nullptr) return JourneyEventState::Locked;
  for (const std::string& required : ev->requiredEventIds) {
    if (required.empty() || !Completed(p, story, required)) return JourneyEventState::Locked;
  }
  return JourneyEventState::Available;
}

// Prefers a required event over an earlier optional one. If A is done, B is optional and C is
// required, none with listed requirements, both B and C are Available and the result is 2, not 1.
// With nothing Available it is -1.
int JourneyProgressRules::GetNextEventIndex(Db db, Story story, int chapterIndex, Progress p) {
  Chapter ch = ChapterAt(story, chapterIndex);
  if (ch == nullptr) return -1;
  int optional = -1;
  for (int i = 0; i < static_cast<int>(ch->events.size()); ++i) {
    const auto& ev = ch->events[static_cast<std::size_t>(i)];
    if (!ev || GetEventState(db, story, chapterIndex, i, p) != JourneyEventState::Available) continue;
    if (!ev->optional) return i;
    if (optional < 0) optional = i;
  }
  return optional;
}

// Takes the first chapter that is open and unfinished. For Completed, Completed, ComingSoon the
// result is 1, the last completed one. With none completed either it is 0, so -1 means no story or
// no chapters.
int JourneyProgressRules::GetFocusChapterIndex(Db db, Story story, Progress p) {
  if (story == nullptr || story->chapters.empty()) return -1;
  const int count = static_cast<int>(story->chapters.size());
  int lastCompleted = -1;
  for (int i = 0; i < count; ++i) {
    const JourneyChapterState state = GetChapterState(db, story, i, p);
    if (state == JourneyChapterState::Available || state == JourneyChapterState::InProgress) return i;
    if (state == JourneyChapterState::Completed) lastCompleted = i;
  }
  return lastCompleted >= 0 ? lastCompleted : 0;
}

// Counts non-optional events in both completion modes, so a FinalEvent chapter can be completed
// with done below total.
JourneyProgressCount JourneyProgressRules::GetChapterProgress(Story story, Chapter ch, Progress p) {
  JourneyProgressCount count;
  if (story == nullptr || ch == nullptr) return count;
  for (const auto& ev : ch->events) {
    if (!ev || ev->optional) continue;
    ++count.total;
    if (Completed(p, story, ev->id)) ++count.done;
  }
  return count;
}

JourneyProgressCount JourneyProgressRules::GetStoryProgress(Db, Story story, Progress p) {
  JourneyProgressCount count;
  if (story == nullptr) return count;
  // In Chapters units, null and coming-soon chapters still count in total, though they can't add
  // to done.
  if (story->progressUnit == JourneyProgressUnit::Chapters) {
    count.total = static_cast<int>(story->chapters.size());
    for (const auto& chapter : story->chapters) {
      if (IsChapterCompleted(story, chapter.get(), p)) ++count.done;
    }
    return count;
  }
  for (const auto& chapter : story->chapters) {
    if (!chapter) continue;
    const JourneyProgressCount part = GetChapterProgress(story, chapter.get(), p);
    count.done += part.done;
    count.total += part.total;
  }
  return count;
}

namespace {

JourneyRequirement FromRule(const JourneyUnlockRule& rule) {
  JourneyRequirement r;
  r.type = rule.type;
  r.playerLevel = rule.playerLevel;
  r.overrideText = rule.requirementText;
  return r;
}

}  // namespace

JourneyRequirement JourneyProgressRules::GetStoryRequirement(Db db, Story story) {
  if (story == nullptr) return {};
  const JourneyUnlockRule& rule = story->unlock;
  JourneyRequirement r = FromRule(rule);
  r.otherStory = true;
  if (rule.type == JourneyUnlockType::AfterStory || rule.type == JourneyUnlockType::AfterChapter) {
    Story other = db != nullptr ? db->FindStory(rule.storyId.empty() ? story->id : rule.storyId) : nullptr;
    if (other != nullptr) {
      if (rule.type == JourneyUnlockType::AfterStory) {
        r.number = db->DisplayNumberOf(other);
        r.title = other->title;
      } else {
        // IndexOfChapter gives -1 for an unknown chapter, so adding 1 yields 0 for not found,
        // while index 0 becomes chapter 1.
        r.number = other->IndexOfChapter(rule.chapterId) + 1;
        Chapter chapter = other->FindChapter(rule.chapterId);
        r.title = chapter != nullptr ? chapter->title : "";
      }
    }
  }
  return r;
}

JourneyRequirement JourneyProgressRules::GetChapterRequirement(Db db, Story story, int index) {
  Chapter ch = ChapterAt(story, index);
  if (ch == nullptr) return {};
  const JourneyUnlockRule& rule = ch->unlock;
  JourneyRequirement r = FromRule(rule);
  switch (rule.type) {
    case JourneyUnlockType::AfterChapter: {
      Story other = rule.storyId.empty() ? story : (db != nullptr ? db->FindStory(rule.storyId) : nullptr);
      if (other != nullptr) {
        r.number = other->IndexOfChapter(rule.chapterId) + 1;
        Chapter target = other->FindChapter(rule.chapterId);
        r.title = target != nullptr ? target->title : "";
        r.otherStory = other != story;
      }
      break;
    }
    case JourneyUnlockType::AfterStory: {
      Story other = db != nullptr ? db->FindStory(rule.storyId) : nullptr;
      if (other != nullptr) {
        r.number = db->DisplayNumberOf(other);
        r.title = other->title;
        r.otherStory = true;
      }
      break;
    }
    case JourneyUnlockType::Default:
      // The implied wait for the previous chapter is reported as an AfterChapter rule. Index 3
      // waits for the chapter at index 2, whose number counted from one is 3, so index is used
      // unchanged.
      if (index > 0) {
        r.type = JourneyUnlockType::AfterChapter;
        r.number = index;
        Chapter previous = ChapterAt(story, index - 1);
        r.title = previous != nullptr ? previous->title : "";
      }
      break;
    default:
      break;
  }
  return r;
}

}  // namespace game
