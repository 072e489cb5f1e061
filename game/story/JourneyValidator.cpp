/*
 * Walks the database from stories down to chapters, events and rewards and records what it finds
 * as issues with a code, a hint and a place. Validate builds one Run that carries the report, the
 * options and the id registry through the steps. Story ids are compared in a first pass; chapter,
 * event and reward ids go through the shared registry during the second, so repeats are found
 * across stories too. Granted items are tracked per story. Unlock loops between stories are
 * searched last, and the database itself is only read.
 */
#include "game/story/JourneyValidator.h"

#include <algorithm>

#include "engine/data/Utf8Text.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyArenaCatalog.h"
#include "game/story/JourneyChapterDefinition.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyEventDefinition.h"
#include "game/story/JourneyIds.h"
#include "game/story/JourneyRewardDefinition.h"
#include "game/story/JourneyStoryDefinition.h"

namespace game {

namespace {

using Sev = JourneyIssueSeverity;

constexpr const char* kArtHint = "Drag artwork into the field or use the picker.";
constexpr const char* kStep = " \xE2\x80\xBA ";   // " › "
constexpr const char* kArrow = " \xE2\x86\x92 ";  // " → "

bool Blank(const std::string& text) {
  return engine::Utf8Text::IsBlank(text);
}

// Measures in UTF-16 units as the limits do, so "é" counts as 1 and not as its two UTF-8 bytes.
std::size_t Length(const std::string& text) {
  return engine::Utf8Text::Utf16Length(text);
}

std::string N(std::size_t n) {
  return std::to_string(n);
}

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// Builds the start of chapter messages. `n` counts from 1: story "Rise", 2 and title "Debut" give
// 'Rise' › Chapter 2 'Debut', and an empty title is left off.
std::string ChapterPrefix(const JourneyStoryDefinition& story, const JourneyChapterDefinition& chapter, int n) {
  std::string c = Quoted(story.title) + kStep + "Chapter " + N(static_cast<std::size_t>(n));
  if (!chapter.title.empty()) c += " " + Quoted(chapter.title);
  return c;
}

// One set flag is enough to make the fighter a template, which ValidateCharacter answers with a
// warning and not an error.
bool PlayerTemplate(const FighterStats& stats) {
  return stats.YourFighter || stats.Your_Customize_Fighter_LW || stats.Your_Customize_Fighter_MW ||
         stats.Your_Customize_Fighter_HW || stats.Your_Customize_Fighter_Multiplayer;
}

// Decides how ValidateRewards checks a reward: currencies by amount, other types by item key. A
// currency missing from this list would be asked for an item key. A new one also needs its own
// limit in SuspiciousAmount, which otherwise falls back to 10.
bool IsCurrency(JourneyRewardType type) {
  switch (type) {
    case JourneyRewardType::Silver:
    case JourneyRewardType::Gold:
    case JourneyRewardType::Experience:
    case JourneyRewardType::AbilityPoints:
    case JourneyRewardType::Boosts:
    case JourneyRewardType::TrainingTickets:
      return true;
    default:
      return false;
  }
}

}  // namespace

// A null event counts as preview-only, like story beats and reward milestones; other types need
// integration. Configured and PlayableVerified have labels below but are not returned from here.
JourneySupportState JourneyValidator::GetSupportState(const JourneyEventDefinition* ev) {
  if (ev == nullptr || ev->type == JourneyEventType::StoryBeat || ev->type == JourneyEventType::RewardMilestone) {
    return JourneySupportState::PreviewOnly;
  }
  return JourneySupportState::RequiresIntegration;
}

std::string JourneyValidator::SupportStateLabel(JourneySupportState state) {
  switch (state) {
    case JourneySupportState::Configured:
      return "Configured";
    case JourneySupportState::PreviewOnly:
      return "Preview-only";
    case JourneySupportState::RequiresIntegration:
      return "Requires integration";
    case JourneySupportState::PlayableVerified:
      return "Playable (verified)";
  }
  return std::to_string(static_cast<std::int32_t>(state));
}

// Runs the checks in a fixed order, which is also the order of the issues in the report: story
// slots and ids, then the content of the stories, then unlock loops. Null options leave the
// defaults of Run in force.
JourneyValidationReport JourneyValidator::Validate(const JourneyDatabase* db, const JourneyValidationOptions* options) {
  Run run;
  run.db = db;
  if (options != nullptr) run.options = *options;
  JourneyValidationReport& r = run.report;
  // The steps below read through `db`, so a missing database ends the run with this single error.
  if (db == nullptr) {
    r.Add(Sev::Error, "DB_MISSING", "No JOURNEY database found.",
          "Open the JOURNEY Editor once; it creates the database.");
    // A member of a local is not moved implicitly on return; without std::move the whole report
    // would be copied.
    return std::move(run.report);
  }
  if (db->stories.empty()) {
    r.Add(Sev::Warning, "DB_EMPTY", "There are no stories yet.", "Click + New Story or Load Example Content.");
    return std::move(run.report);
  }
  std::set<const JourneyStoryDefinition*> seen;
  std::map<std::string, const JourneyStoryDefinition*> storyIds;
  for (std::size_t i = 0; i < db->stories.size(); ++i) {
    const JourneyStoryDefinition* story = db->stories[i].get();
    if (story == nullptr) {
      r.Add(Sev::Error, "STORY_REF_BROKEN", "Story slot " + N(i + 1) + " points at a deleted or missing asset.",
            "Remove the empty slot (the editor does this with Repair).");
      continue;
    }
    // Identity is tested before the id. A story listed twice would otherwise be reported as
    // sharing its ID with itself.
    if (!seen.insert(story).second) {
      r.Add(Sev::Error, "STORY_LISTED_TWICE", Quoted(story->title) + " is listed twice.", "Remove the duplicate entry.",
            story);
    } else if (!JourneyIds::IsWellFormed(story->id, JourneyIds::StoryPrefix)) {
      // A malformed id is not stored, so two stories with empty ids each get this error and are
      // not called duplicates of each other.
      r.Add(Sev::Error, "ID_STORY_MISSING", "Story " + Quoted(story->title) + " has no valid ID.",
            "Use Repair IDs (only for unpublished stories).", story, std::nullopt, std::nullopt, std::nullopt, "id");
    } else if (auto first = storyIds.find(story->id); first != storyIds.end()) {
      r.Add(Sev::Error, "ID_STORY_DUPLICATE",
            "Story " + Quoted(story->title) + " has the same ID as " + Quoted(first->second->title) + ".",
            "Use Repair IDs on the copy.", story, std::nullopt, std::nullopt, std::nullopt, "id");
    } else {
      // Only the first holder of an id is stored, so a third story with the same id is also
      // compared with the first in the message.
      storyIds.emplace(story->id, story);
    }
  }
  // A second pass, so the slot and id findings come before the content findings. Null slots were
  // reported above and are skipped here.
  for (const auto& story : db->stories) {
    if (story) ValidateStory(run, *story);
  }
  ValidateStoryCycles(run);
  return std::move(run.report);
}

JourneyIssueSeverity JourneyValidator::SevereArt(const Run& run) {
  return run.options.requireArtwork ? Sev::Error : Sev::Warning;
}

// Returns false when the id is already taken, and then the place of the first holder stays in the
// registry. Chapters, events and rewards share this registry, so a repeat in another story is
// caught as well.
bool JourneyValidator::RegisterId(Run& run, const std::string& id, const std::string& where) {
  return run.registry.emplace(id, where).second;
}

// Title and description length are checked for any story. After that a Coming Soon story leaves
// early, and a story without chapters leaves before the chapter loop.
void JourneyValidator::ValidateStory(Run& run, const JourneyStoryDefinition& story) {
  JourneyValidationReport& r = run.report;
  const JourneyValidationOptions& o = run.options;
  const std::string t = Quoted(story.title);
  const Place place{&story, std::nullopt, std::nullopt};
  auto add = [&](Sev severity, const char* code, std::string message, std::string hint, const char* field) {
    r.Add(severity, code, std::move(message), std::move(hint), &story, std::nullopt, std::nullopt, std::nullopt,
          field != nullptr ? std::optional<std::string>(field) : std::nullopt);
  };
  // A blank title gets only the error; the length test sits in the other branch, so one title does
  // not yield both issues. A title of 18 units passes under the default limit and 19 gives the
  // warning.
  if (Blank(story.title)) {
    add(Sev::Error, "STORY_TITLE_MISSING", "A story has no title.", "Type a title in Basics.", "title");
  } else if (Length(story.title) > static_cast<std::size_t>(o.maxStoryTitleChars)) {
    add(Sev::Warning, "STORY_TITLE_LONG",
        "Title " + t + " is " + N(Length(story.title)) + " characters; story cards fit about " +
            std::to_string(o.maxStoryTitleChars) + ".",
        "Shorten the title or check the card preview.", "title");
  }
  if (!story.description.empty() && Length(story.description) > static_cast<std::size_t>(o.maxStoryDescriptionChars)) {
    add(Sev::Warning, "STORY_DESC_LONG",
        "Description of " + t + " is long (" + N(Length(story.description)) + " chars); the panel shows about " +
            std::to_string(o.maxStoryDescriptionChars) + ".",
        "Shorten it to about three lines.", "description");
  }
  if (story.visibility == JourneyStoryVisibility::ComingSoon) {
    // Card art is optional at this stage, so its absence is only an Info whatever requireArtwork
    // says.
    if (!story.ResolveCardArt()) {
      add(Sev::Info, "STORY_SOON_NO_ART", t + " uses the default Coming Soon silhouette.", "Optional: assign card art.",
          "cardArt");
    }
    // Fighter, unlock rule and chapters of a Coming Soon story are not looked at, so it can be
    // listed before its content exists.
    return;
  }
  // Only a Visible story is asked for a description; a hidden one may still lack it without a
  // warning.
  if (story.visibility == JourneyStoryVisibility::Visible && Blank(story.description)) {
    add(Sev::Warning, "STORY_DESC_MISSING", t + " has no description.", "Add 2-3 short lines in Basics.",
        "description");
  }
  // This does not end the checks: the fallback fighter is shown in the menus, so the protagonist
  // is still validated below.
  if (story.castingPolicy == JourneyCastingPolicy::PlayerFighter) {
    add(Sev::Info, "CAST_PLAYER_FIGHTER",
        t + " uses the player's own fighter. This needs the player's save data and requires integration; the menus "
            "show the fallback fighter.",
        "Keep a fallback fighter assigned for previews.", "castingPolicy");
  }
  // `true` demands a real fighter, so a protagonist given as a bare model is an error even when
  // the model exists.
  ValidateCharacter(run, &story.protagonist, "story fighter", true, "protagonist", place);
  if (!story.ResolveCardArt()) {
    add(SevereArt(run), "STORY_CARD_ART", t + " has no card art; the card shows a silhouette.", kArtHint, "cardArt");
  }
  if (!story.ResolveDetailArt()) {
    add(SevereArt(run), "STORY_DETAIL_ART", t + " has no details artwork.", kArtHint, "detailArt");
  }
  // -1 says that the rule belongs to the story itself and not to one of its chapters;
  // ValidateUnlock words and judges it accordingly.
  ValidateUnlock(run, story.unlock, story, -1, place);
  if (story.chapters.empty()) {
    // A missing chapter list is an error once players can see the story and a warning while it is
    // hidden.
    add(story.visibility == JourneyStoryVisibility::Visible ? Sev::Error : Sev::Warning, "STORY_EMPTY",
        t + " has no chapters.", "Click Add Chapter.", "chapters");
    return;
  }
  // Equal is allowed: with 5 chapters a preview of 5 passes and 6 is warned about. The size is
  // cast to int so that the comparison stays signed.
  if (story.previewProgress.completedChapters > static_cast<int>(story.chapters.size())) {
    add(Sev::Warning, "PREVIEW_RANGE", "Preview progress of " + t + " is larger than its chapter count; it is clamped.",
        "Lower the preview value.", "previewProgress");
  }
  // Both sets live for the whole story and are handed to each chapter in turn. Through `granted`
  // an item given in chapter 1 and again in chapter 4 is noticed, while another story may grant
  // the same item.
  std::set<std::string> chapterIds;
  Ids granted;
  for (std::size_t i = 0; i < story.chapters.size(); ++i) {
    const JourneyChapterDefinition* chapter = story.chapters[i].get();
    if (chapter == nullptr) {
      add(Sev::Error, "CHAPTER_NULL", "Chapter slot " + N(i + 1) + " in " + t + " is empty.",
          "Delete the empty chapter.", nullptr);
      continue;
    }
    ValidateChapter(run, story, *chapter, static_cast<int>(i), chapterIds, granted);
  }
}

// `index` counts from 0 and is used as it is against IndexOfChapter; messages show it plus one.
// `chapterIds` and `granted` are filled here for the chapters that follow.
void JourneyValidator::ValidateChapter(Run& run, const JourneyStoryDefinition& story,
                                       const JourneyChapterDefinition& chapter, int index,
                                       std::set<std::string>& chapterIds, Ids& granted) {
  JourneyValidationReport& r = run.report;
  const JourneyValidationOptions& o = run.options;
  const std::string c = ChapterPrefix(story, chapter, index + 1);
  const Place place{&story, chapter.id, std::nullopt};
  auto add = [&](Sev severity, const char* code, std::string message, std::string hint, const char* field) {
    r.Add(severity, code, std::move(message), std::move(hint), &story, chapter.id, std::nullopt, std::nullopt,
          field != nullptr ? std::optional<std::string>(field) : std::nullopt);
  };
  // A malformed id is reported and not registered. A well-formed one is compared first with this
  // story's earlier chapters and then with the registry, where a match may also come from another
  // story or from an event or reward.
  if (!JourneyIds::IsWellFormed(chapter.id, JourneyIds::ChapterPrefix)) {
    add(Sev::Error, "ID_CHAPTER_MISSING", c + " has no valid ID.", "Use Repair IDs.", "id");
  } else if (chapterIds.count(chapter.id) != 0 || !RegisterId(run, chapter.id, c)) {
    add(Sev::Error, "ID_CHAPTER_DUPLICATE", c + " repeats an existing ID.", "Use Repair IDs.", "id");
  } else {
    chapterIds.insert(chapter.id);
  }
  if (Blank(chapter.title)) {
    add(Sev::Error, "CHAPTER_TITLE_MISSING", c + " has no title.", "Type a chapter title.", "title");
  } else if (Length(chapter.title) > static_cast<std::size_t>(o.maxChapterTitleChars)) {
    add(Sev::Warning, "CHAPTER_TITLE_LONG",
        c + " title is " + N(Length(chapter.title)) + " characters; chapter cards fit about " +
            std::to_string(o.maxChapterTitleChars) + ".",
        "Shorten the title.", "title");
  }
  // An empty label skips the length test and is left to the next check, which asks for one.
  if (!chapter.categoryLabel.empty() &&
      Length(chapter.categoryLabel) > static_cast<std::size_t>(o.maxCategoryLabelChars)) {
    add(Sev::Warning, "CHAPTER_CATEGORY_LONG", c + " category label may wrap to three lines.", "Use two short words.",
        "categoryLabel");
  }
  if (Blank(chapter.categoryLabel)) {
    add(Sev::Warning, "CHAPTER_CATEGORY_MISSING", c + " has no category label (for example UNDERGROUND FIGHTS).",
        "Pick a chapter type or type a label.", "categoryLabel");
  }
  if (!chapter.summary.empty() && Length(chapter.summary) > static_cast<std::size_t>(o.maxChapterSummaryChars)) {
    add(Sev::Warning, "CHAPTER_SUMMARY_LONG", c + " premise is long (" + N(Length(chapter.summary)) + " chars).",
        "Shorten it to about three lines.", "summary");
  }
  // A Coming Soon chapter is held to its id, title, label and text lengths only; artwork, unlock
  // rule, events and rewards may still be missing.
  if (chapter.comingSoon) return;
  if (Blank(chapter.summary)) {
    add(Sev::Warning, "CHAPTER_SUMMARY_MISSING", c + " has no premise text.", "Add a short premise.", "summary");
  }
  if (!chapter.cardArt) add(SevereArt(run), "CHAPTER_CARD_ART", c + " has no card art.", kArtHint, "cardArt");
  if (!chapter.categoryIcon) {
    add(Sev::Info, "CHAPTER_ICON", c + " uses the default category icon.", "Optional: pick an icon.", "categoryIcon");
  }
  // None is a valid choice here, because a chapter needs no narrative character. The `false`
  // passed on also lets a bare model stand in for a fighter.
  if (chapter.narrativeCharacter.source != JourneyCharacterSource::None) {
    ValidateCharacter(run, &chapter.narrativeCharacter, "narrative character", false, "narrativeCharacter", place);
  }
  ValidateUnlock(run, chapter.unlock, story, index, place);
  if (chapter.events.empty()) {
    add(Sev::Error, "CHAPTER_EMPTY", c + " has no events.", "Click Add Event.", "events");
  } else {
    ValidateEvents(run, story, chapter, c, granted);
    // Tested only when there are events, so an empty chapter gets CHAPTER_EMPTY without this error
    // on top.
    if (chapter.RequiredEventCount() == 0) {
      add(Sev::Error, "CHAPTER_ONLY_OPTIONAL", c + " has only optional events, so it can never be completed.",
          "Make at least one event required.", "events");
    }
  }
  // Runs after the events with the same `granted` map, so an item given by both an event and its
  // chapter is reported at the chapter reward.
  ValidateRewards(run, chapter.rewards, c, place, granted);
}

// Checks one character reference in the light of its source. `fighterRequired` makes a missing
// character and a bare model errors; `what` goes into the message and `field` names the property
// for the issue.
void JourneyValidator::ValidateCharacter(Run& run, const JourneyCharacterRef* character, const std::string& what,
                                         bool fighterRequired, const std::string& field, const Place& place) {
  // The prefix grows with the depth of the place. An event has both ids set, so a missing opponent
  // in "Rise" reads 'Rise' chapter event: no opponent assigned.
  std::string k = Quoted(place.story != nullptr ? place.story->title : "");
  if (place.chapterId) k += " chapter";
  if (place.eventId) k += " event";
  auto add = [&](Sev severity, const char* code, std::string message, std::string hint) {
    run.report.Add(severity, code, std::move(message), std::move(hint), place.story, place.chapterId, place.eventId,
                   std::nullopt, field);
  };
  auto missing = [&] { add(Sev::Error, "CAST_MISSING", k + ": no " + what + " assigned.", "Pick a fighter."); };
  if (character == nullptr) {
    if (fighterRequired) missing();
    return;
  }
  switch (character->source) {
    case JourneyCharacterSource::ModelPrefab:
      if (!character->modelPrefab) {
        add(Sev::Error, "CAST_MODEL_BROKEN", k + ": the " + what + " model is missing.",
            "Pick a model or switch to Fighter.");
      } else if (fighterRequired) {
        // A bare model has no FighterStats, so it will do for display but not for a role that has
        // to fight.
        add(Sev::Error, "CAST_NOT_FIGHTER", k + ": the " + what + " must be a fighter (needs FighterStats to fight).",
            "Pick a fighter from Resources/Fighters.");
      }
      return;
    case JourneyCharacterSource::None:
      if (fighterRequired) missing();
      return;
    case JourneyCharacterSource::Fighter:
      if (const FighterStats* stats = character->fighter.Get(); stats == nullptr) {
        add(Sev::Error, "CAST_FIGHTER_BROKEN", k + ": the " + what + " fighter is missing (deleted or never set).",
            "Pick a fighter.");
      } else if (PlayerTemplate(*stats)) {
        add(Sev::Warning, "CAST_PLAYER_TEMPLATE",
            k + ": " + Quoted(stats->GetGameObject().Name()) +
                " is a player-customisable template; its look comes from player saves.",
            "Pick a regular fighter, or use the Player's fighter casting policy.");
      }
      return;
  }
}

// Judges one unlock rule on its own; loops that run through several stories are left to
// ValidateStoryCycles. `chapterIndex` is the zero-based chapter that owns the rule, or negative
// when the story does.
void JourneyValidator::ValidateUnlock(Run& run, const JourneyUnlockRule& rule, const JourneyStoryDefinition& story,
                                      int chapterIndex, const Place& place) {
  std::string u = Quoted(story.title);
  if (chapterIndex >= 0) u += std::string(kStep) + "Chapter " + N(static_cast<std::size_t>(chapterIndex + 1));
  auto add = [&](Sev severity, const char* code, std::string message, std::string hint) {
    // The event id stays empty because unlock rules sit on stories and chapters.
    run.report.Add(severity, code, std::move(message), std::move(hint), place.story, place.chapterId, std::nullopt,
                   std::nullopt, "unlock");
  };
  const std::string itself = u + " can only unlock after itself (impossible).";
  switch (rule.type) {
    case JourneyUnlockType::AfterStory: {
      const JourneyStoryDefinition* other = run.db->FindStory(rule.storyId);
      if (other == nullptr) {
        add(Sev::Error, "UNLOCK_STORY_MISSING", u + " unlocks after a story that does not exist.",
            "Pick the required story.");
      } else if (other == &story) {
        // Only a story that names itself directly is caught here; the address comparison works
        // because FindStory gives the stored story.
        add(Sev::Error, "UNLOCK_SELF", itself, "Pick another story.");
      } else if (other->IsComingSoon() || other->IsHidden()) {
        // The target exists, so this is a warning about release order and not a broken reference.
        add(Sev::Warning, "UNLOCK_STORY_UNAVAILABLE",
            u + " waits for " + Quoted(other->title) + ", which is " + (other->IsHidden() ? "hidden" : "Coming Soon") +
                ", so it cannot unlock yet.",
            "Check the release order.");
      }
      return;
    }
    case JourneyUnlockType::AfterChapter: {
      // An empty story id means a chapter of the same story, so the lookup stays in `story`.
      const JourneyStoryDefinition* target = rule.storyId.empty() ? &story : run.db->FindStory(rule.storyId);
      if (target == nullptr || target->FindChapter(rule.chapterId) == nullptr) {
        add(Sev::Error, "UNLOCK_CHAPTER_MISSING", u + " unlocks after a chapter that does not exist.",
            "Pick the required chapter.");
        return;
      }
      // Chapter order can be compared only within one story; a target elsewhere has passed once it
      // is known to exist.
      if (target != &story) return;
      // For the third chapter, index 2, a target at 1 passes, a target at 2 is the chapter itself
      // and a target at 4 is a later one that gives the cycle error.
      const int at = story.IndexOfChapter(rule.chapterId);
      if (chapterIndex >= 0 && at == chapterIndex) {
        add(Sev::Error, "UNLOCK_SELF", itself, "Pick another chapter.");
      } else if (chapterIndex >= 0 && at > chapterIndex) {
        add(Sev::Error, "UNLOCK_CHAPTER_CYCLE",
            u + " waits for a later chapter, which itself waits for the earlier ones (a cycle).",
            "Point to an earlier chapter.");
      } else if (chapterIndex < 0) {
        // Reached for the story's own rule: its chapters lie behind the story's lock, so waiting
        // for one of them could not end.
        add(Sev::Error, "UNLOCK_SELF", u + " can only unlock after one of its own chapters (impossible).",
            "Point to another story.");
      }
      return;
    }
    case JourneyUnlockType::PlayerLevel:
      if (rule.playerLevel <= 0)
        add(Sev::Error, "UNLOCK_LEVEL", u + ": player level must be 1 or more.", "Set the level.");
      return;
    case JourneyUnlockType::LockedManually:
      add(Sev::Info, "UNLOCK_MANUAL", u + " is locked manually.", "Change the unlock rule when it should open.");
      return;
    default:
      return;
  }
}

void JourneyValidator::ValidateEvents(Run& run, const JourneyStoryDefinition& story,
                                      const JourneyChapterDefinition& chapter, const std::string& c, Ids& granted) {
  JourneyValidationReport& r = run.report;
  // The ids are gathered before the main loop because a jump or requirement may name a later
  // event. Malformed but non-empty ids are included, so a link to such an event is not also
  // reported as broken.
  std::set<std::string> index;
  for (const auto& ev : chapter.events) {
    if (ev && !ev->id.empty()) index.insert(ev->id);
  }
  // Ids accepted so far in this chapter; unlike `index` it grows with the loop, which is how a
  // second use is told from the first.
  std::set<std::string> used;
  for (std::size_t m = 0; m < chapter.events.size(); ++m) {
    const JourneyEventDefinition* ev = chapter.events[m].get();
    if (ev == nullptr) {
      r.Add(Sev::Error, "EVENT_NULL", c + " event slot " + N(m + 1) + " is empty.", "Delete the empty event.", &story,
            chapter.id);
      continue;
    }
    // The prefix extends the chapter's: 'Rise' › Chapter 2 'Debut' › Event 1 'First Bout'.
    std::string e = c + kStep + "Event " + N(m + 1);
    if (!ev->title.empty()) e += " " + Quoted(ev->title);
    const Place place{&story, chapter.id, ev->id};
    auto add = [&](Sev severity, const char* code, std::string message, std::string hint, const char* field) {
      r.Add(severity, code, std::move(message), std::move(hint), &story, chapter.id, ev->id, std::nullopt, field);
    };
    // Same order as for chapters: form first, then repeats in this chapter, then the shared
    // registry, so one id yields at most one issue.
    if (!JourneyIds::IsWellFormed(ev->id, JourneyIds::EventPrefix)) {
      add(Sev::Error, "ID_EVENT_MISSING", e + " has no valid ID.", "Use Repair IDs.", "id");
    } else if (used.count(ev->id) != 0 || !RegisterId(run, ev->id, e)) {
      add(Sev::Error, "ID_EVENT_DUPLICATE", e + " repeats an existing ID.", "Use Repair IDs.", "id");
    } else {
      used.insert(ev->id);
    }
    if (Blank(ev->title)) add(Sev::Error, "EVENT_TITLE_MISSING", e + " has no title.", "Type an event title.", "title");
    const JourneyEventType type = ev->type;
    if (ev->IsFight()) {
      // ValidateCharacter runs only when there is a model, so an absent opponent is reported once,
      // under this code.
      if (!ev->opponent.HasModel()) {
        add(Sev::Error, "EVENT_NO_OPPONENT", e + " is a fight without an opponent fighter.",
            "Pick an opponent in Fight setup.", "opponent");
      } else {
        ValidateCharacter(run, &ev->opponent, "opponent", true, "opponent", place);
        const JourneyCharacterRef& hero = story.protagonist;
        // Testing hero.fighter first keeps an unset protagonist from counting as a match for an
        // unset opponent.
        if (hero.source == JourneyCharacterSource::Fighter && hero.fighter &&
            ev->opponent.source == JourneyCharacterSource::Fighter &&
            ev->opponent.fighter.Get() == hero.fighter.Get()) {
          add(Sev::Warning, "EVENT_MIRROR", e + " uses the story fighter as the opponent.",
              "Pick a different opponent.", "opponent");
        }
      }
    }
    // Survival and Tournament are named beside IsFight so that they need an arena whatever that
    // call answers.
    if (ev->IsFight() || type == JourneyEventType::Survival || type == JourneyEventType::Tournament) {
      ValidateArena(run, *ev, e, place);
    }
    if (type == JourneyEventType::Survival && ev->ruleSet != JourneyRuleSet::Brawling) {
      add(Sev::Warning, "EVENT_SURVIVAL_RULES", e + ": the game's Survival mode uses Brawling rules (Zirer).",
          "Set the rule set to Brawling.", "ruleSet");
    }
    if (type == JourneyEventType::Training || type == JourneyEventType::Survival ||
        type == JourneyEventType::Tournament) {
      add(Sev::Warning, "EVENT_MODE_UNSUPPORTED",
          e + " is a " + JourneyEnumText(type) + " event. No JOURNEY hook for this mode exists or is verified yet.",
          "Keep it as data, or use a Fight event.", "type");
    }
    if (type == JourneyEventType::Cinematic && !ev->cinematic.IsSet()) {
      add(Sev::Warning, "EVENT_CINEMATIC_EMPTY", e + " is a cinematic without a scene or clip reference.",
          "Set the cinematic reference or change the type.", "cinematic");
    }
    if (type == JourneyEventType::StoryBeat && Blank(ev->description)) {
      add(Sev::Warning, "EVENT_STORY_TEXT", e + " is a story beat without text.", "Add the narrative text.",
          "description");
    }
    for (const auto& objective : ev->objectives) {
      if (!objective) continue;
      const JourneyObjectiveType ot = objective->type;
      const std::string name = JourneyEnumText(ot);
      if (ot == JourneyObjectiveType::WinWithinRounds || ot == JourneyObjectiveType::SurviveRounds) {
        // Brawling is tested first, because the number of rounds says nothing there. Under other
        // rules the target may equal the rounds: in a 3-round fight 3 passes and 4 is an error.
        if (ev->ruleSet == JourneyRuleSet::Brawling) {
          add(Sev::Error, "OBJ_ROUNDS_BRAWLING",
              e + ": " + Quoted(name) + " needs rounds, but Brawling has no round clock.",
              "Use a non-round objective or Boxing rules.", "objectives");
        } else if (objective->target > ev->rounds) {
          add(Sev::Error, "OBJ_ROUNDS_RANGE",
              e + ": objective needs " + std::to_string(objective->target) + " rounds but the fight has " +
                  std::to_string(ev->rounds) + ".",
              "Lower the target or add rounds.", "objectives");
        }
      }
      // A separate test, since a target of 0 passes the range check above. A round objective of 0
      // under Brawling therefore gets two issues.
      if ((ot == JourneyObjectiveType::WinWithinRounds || ot == JourneyObjectiveType::LandPunches ||
           ot == JourneyObjectiveType::SurviveRounds) &&
          objective->target < 1) {
        add(Sev::Error, "OBJ_TARGET", e + ": objective " + Quoted(name) + " needs a target above 0.", "Set the target.",
            "objectives");
      }
      if (ot == JourneyObjectiveType::Custom && Blank(objective->description)) {
        add(Sev::Warning, "OBJ_CUSTOM_TEXT", e + ": custom objective without text.", "Describe the objective.",
            "objectives");
      }
    }
    // Both outcomes are checked against the full id set of the chapter, so a jump may go backwards
    // or forwards but not into another chapter.
    ValidateJump(run, ev->onWin, ev->onWinTargetEventId, *ev, index, "win", e, place);
    ValidateJump(run, ev->onLose, ev->onLoseTargetEventId, *ev, index, "loss", e, place);
    for (const std::string& required : ev->requiredEventIds) {
      if (required.empty()) continue;
      // Tested before the lookup: the event's own id is normally in `index`, so a self-requirement
      // would pass as an existing event.
      if (required == ev->id) {
        add(Sev::Error, "EVENT_REQ_SELF", e + " requires itself.", "Remove the requirement.", "requiredEventIds");
      } else if (index.count(required) == 0) {
        add(Sev::Error, "EVENT_REQ_MISSING", e + " requires an event that is not in this chapter.",
            "Remove or re-pick the requirement.", "requiredEventIds");
      }
    }
    ValidateRewards(run, ev->rewards, e, place, granted);
  }
  // Done once after the loop because a cycle belongs to the chapter and not to one event. An event
  // that requires itself also counts as a cycle, so it can add this issue to EVENT_REQ_SELF.
  if (HasEventRequirementCycle(chapter)) {
    r.Add(Sev::Error, "EVENT_REQ_CYCLE", c + " has events that require each other (a cycle), so they can never unlock.",
          "Remove one of the requirements.", &story, chapter.id, std::nullopt, std::nullopt, "requiredEventIds");
  }
}

// The tests form one chain, so an event gets at most one arena issue. `entry` is read only in the
// branches after a successful TryGet, and a rule mismatch hides the fact that the arena is also
// not selectable.
void JourneyValidator::ValidateArena(Run& run, const JourneyEventDefinition& ev, const std::string& e,
                                     const Place& place) {
  auto add = [&](const char* code, std::string message, std::string hint) {
    run.report.Add(Sev::Error, code, std::move(message), std::move(hint), place.story, place.chapterId, place.eventId,
                   std::nullopt, "mapId");
  };
  JourneyArenaCatalog::Entry entry;
  if (ev.mapId.empty()) {
    add("EVENT_NO_ARENA", e + " has no arena / location.", "Pick an arena in Fight setup.");
  } else if (!JourneyArenaCatalog::TryGet(ev.mapId, entry)) {
    add("EVENT_ARENA_UNKNOWN", e + " uses unknown arena id " + Quoted(ev.mapId) + ".", "Pick an arena from the list.");
  } else if (entry.ruleSet != ev.ruleSet) {
    const std::string rules = JourneyEnumText(ev.ruleSet);
    add("EVENT_RULESET_MISMATCH",
        e + ": " + Quoted(entry.displayName) + " is a " + JourneyEnumText(entry.ruleSet) +
            " location, but the event uses " + rules + " rules.",
        "Pick a " + rules + " arena or change the rule set.");
  } else if (!entry.selectable) {
    add("EVENT_ARENA_UNAVAILABLE", e + ": " + Quoted(entry.displayName) + " cannot be used. " + entry.note,
        "Pick another arena.");
  }
}

void JourneyValidator::ValidateJump(Run& run, JourneyOutcomeAction action, const std::string& target,
                                    const JourneyEventDefinition& ev, const std::set<std::string>& eventIds,
                                    const std::string& which, const std::string& e, const Place& place) {
  // The target matters only for a jump; an id left over under another action is ignored.
  if (action != JourneyOutcomeAction::JumpToEvent) return;
  // `which` serves both as a word in the message and as the key for the field, so callers must
  // pass exactly "win" for the win side.
  const std::string field = which == "win" ? "onWin" : "onLose";
  if (target.empty() || eventIds.count(target) == 0) {
    run.report.Add(Sev::Error, "EVENT_JUMP_MISSING",
                   e + ": after a " + which + " it jumps to an event that does not exist.", "Pick the target event.",
                   place.story, place.chapterId, place.eventId, std::nullopt, field);
  } else if (target == ev.id) {
    run.report.Add(Sev::Error, "EVENT_JUMP_SELF", e + ": after a " + which + " it jumps to itself.",
                   "Use Retry instead.", place.story, place.chapterId, place.eventId, std::nullopt, field);
  }
}

// Serves chapters and events alike; `prefix` and `place` tell which. `granted` maps type and item
// to the place of the first grant and is carried through the whole story.
void JourneyValidator::ValidateRewards(Run& run, const std::vector<std::shared_ptr<JourneyRewardDefinition>>& rewards,
                                       const std::string& prefix, const Place& place, Ids& granted) {
  for (std::size_t k = 0; k < rewards.size(); ++k) {
    const std::string r = prefix + kStep + "Reward " + N(k + 1);
    const JourneyRewardDefinition* reward = rewards[k].get();
    if (reward == nullptr) {
      // An empty slot has no reward id to give, so it is added directly and not through the lambda
      // below.
      run.report.Add(Sev::Error, "REWARD_NULL", r + " is empty.", "Delete it.", place.story, place.chapterId,
                     place.eventId);
      continue;
    }
    // Made anew in each pass because it attaches the id of the current reward.
    auto add = [&](Sev severity, const char* code, std::string message, std::string hint, const char* field) {
      run.report.Add(severity, code, std::move(message), std::move(hint), place.story, place.chapterId, place.eventId,
                     reward->id, field);
    };
    // Separate from the content checks below, so one reward can get an id issue and an amount or
    // item issue.
    if (!JourneyIds::IsWellFormed(reward->id, JourneyIds::RewardPrefix)) {
      add(Sev::Error, "ID_REWARD_MISSING", r + " has no valid ID.", "Use Repair IDs.", "id");
    } else if (!RegisterId(run, reward->id, r)) {
      add(Sev::Error, "REWARD_DUPLICATE_CLAIM",
          r + " repeats a reward ID that is already used, so it would be claimed twice.", "Use Repair IDs on the copy.",
          "id");
    }
    const std::string type = JourneyEnumText(reward->type);
    if (IsCurrency(reward->type)) {
      if (reward->amount <= 0) {
        add(Sev::Error, "REWARD_AMOUNT", r + ": " + type + " amount must be above 0.", "Set the amount.", "amount");
      } else if (reward->amount > JourneyValidationOptions::SuspiciousAmount(reward->type)) {
        // The limit itself passes: 25 Boosts raise nothing and 26 give this warning.
        add(Sev::Warning, "REWARD_AMOUNT_HIGH",
            r + ": " + std::to_string(reward->amount) + " " + type + " is unusually large.",
            "Check the value with the economy owner.", "amount");
      }
      // Tested apart from the amount, so a Gold reward can get both findings.
      if (reward->type == JourneyRewardType::Gold && reward->claimRule == JourneyRewardClaimRule::EveryClear) {
        add(Sev::Warning, "REWARD_REPEAT_GOLD", r + ": repeatable Gold (premium currency) can be farmed.",
            "Use First clear only.", "claimRule");
      }
    } else if (Blank(reward->itemId)) {
      // Blank keys stop here; otherwise two of them would look like the same item granted twice.
      add(Sev::Error, "REWARD_ITEM_MISSING", r + ": " + type + " reward needs an item key.", "Type the item key.",
          "itemId");
    } else if (auto first = granted.find(type + ":" + reward->itemId); first != granted.end()) {
      add(Sev::Warning, "REWARD_ITEM_TWICE",
          r + ": " + Quoted(reward->itemId) + " is already granted at " + first->second + ".",
          "Grant each item once per story.", "itemId");
    } else {
      // Only the first grant is stored, so later repeats point back to it. The type in the key
      // lets two types use the same item id.
      granted.emplace(type + ":" + reward->itemId, r);
    }
  }
}

// Depth-first search over the requirements of one chapter. Events without an id are left out, and
// for a repeated id the first event's requirements count.
bool JourneyValidator::HasEventRequirementCycle(const JourneyChapterDefinition& chapter) {
  std::map<std::string, std::vector<std::string>> graph;
  std::vector<std::string> order;
  for (const auto& ev : chapter.events) {
    if (!ev || ev->id.empty() || graph.count(ev->id) != 0) continue;
    graph.emplace(ev->id, ev->requiredEventIds);
    order.push_back(ev->id);
  }
  std::map<std::string, int> marks;  // absent: unvisited, 1: in progress, 2: done
  for (const std::string& id : order) {
    // Each event not yet reached starts its own search, because the requirements may form several
    // unconnected groups.
    if (marks.count(id) == 0 && Visit(id, graph, marks)) return true;
  }
  return false;
}

// True when a requirement leads back to an event still in progress. If A requires B, B requires C
// and C requires A, then all three carry 1 when C meets A again. The caller must pass an id that
// is in `graph`, as at() throws on an unknown one.
bool JourneyValidator::Visit(const std::string& id, const std::map<std::string, std::vector<std::string>>& graph,
                             std::map<std::string, int>& marks) {
  marks[id] = 1;
  for (const std::string& required : graph.at(id)) {
    // Ids without an event in this chapter have no node; ValidateEvents reports them as missing.
    if (required.empty() || graph.count(required) == 0) continue;
    auto mark = marks.find(required);
    if (mark != marks.end() && mark->second == 1) return true;
    // An event marked 2 is skipped, so two events may share a requirement without it counting as a
    // cycle, and shared branches are searched only once.
    if (mark == marks.end() && Visit(required, graph, marks)) return true;
  }
  // Set only after the requirements have been followed to their end; set earlier, it would hide a
  // path that leads back here.
  marks[id] = 2;
  return false;
}

// A story has one unlock rule and so at most one story it waits for, which lets a simple chain
// replace a graph search. Each unreported story starts a chain that follows these rules until it
// ends or meets a story again.
void JourneyValidator::ValidateStoryCycles(Run& run) {
  std::set<const JourneyStoryDefinition*> reported;
  for (const auto& start : run.db->stories) {
    if (!start || reported.count(start.get()) != 0) continue;
    std::vector<const JourneyStoryDefinition*> chain;
    const JourneyStoryDefinition* current = start.get();
    while (current != nullptr) {
      if (std::find(chain.begin(), chain.end(), current) != chain.end()) {
        // A loop is reported only from a story inside it. With D waiting for A and A, B and C
        // waiting in a circle, the chain from D comes back to A and not to D, so it is dropped;
        // the chain from A reports "A → B → C".
        if (current == chain.front()) {
          std::string titles;
          for (const JourneyStoryDefinition* s : chain) titles += (titles.empty() ? "" : kArrow) + s->title;
          run.report.Add(Sev::Error, "UNLOCK_STORY_CYCLE", "Stories unlock after each other in a loop: " + titles + ".",
                         "Break the loop in one unlock rule.", chain.front(), std::nullopt, std::nullopt, std::nullopt,
                         "unlock");
          // Marks the whole loop, so B and C do not report it again from their own starting
          // points.
          reported.insert(chain.begin(), chain.end());
        }
        break;
      }
      chain.push_back(current);
      const JourneyUnlockRule& rule = current->unlock;
      // A chapter rule without a story id points into the same story and cannot lead to another
      // one.
      const bool follows = rule.type == JourneyUnlockType::AfterStory ||
                           (rule.type == JourneyUnlockType::AfterChapter && !rule.storyId.empty());
      if (!follows) break;
      const JourneyStoryDefinition* next = run.db->FindStory(rule.storyId);
      // The chain also ends at a story that is not found or that names itself; ValidateUnlock has
      // the checks for those two cases.
      if (next == nullptr || next == current) break;
      current = next;
    }
  }
}

}  // namespace game
