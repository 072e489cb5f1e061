/*
 * Checks the rules that turn story content and a progress source into states, counts, a next
 * event, a focus chapter and the requirement behind a lock. The rules are static queries: each
 * takes the database, a story and, where completion matters, the progress. The first test is a
 * table whose entries build their own stories, mark events completed and return the answers as
 * text, which one loop compares with the expected string. The second test asks only what a lock
 * refers to, so it needs no progress at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/story/JourneyMemoryProgress.h"
#include "game/story/JourneyProgressRules.h"
#include "tests/game/story/StoryBuilders.h"

namespace {

using namespace game;
using R = JourneyProgressRules;
using storytest::Chapter;
using storytest::CompleteChapter;
using storytest::Event;
using storytest::Fights;
using storytest::Story;

// Joins the states of a story's chapters in order, with one space between them, so that a whole
// story can be compared as a single string such as "Completed Available".
std::string States(const JourneyDatabase& db, const JourneyStoryDefinition& s, const IJourneyProgressSource* p) {
  std::string out;
  for (int i = 0; i < static_cast<int>(s.chapters.size()); ++i) {
    if (!out.empty()) out += " ";
    out += JourneyEnumText(R::GetChapterState(&db, &s, i, p));
  }
  return out;
}

// The rules' edge cases, each on a small fixture of its own: the check reads the answer.
TEST(JourneyProgressRulesTest, EdgeCasesOfStatesAndUnlocks) {
  // The body is a function so that each case builds its content only when the loop reaches it and
  // shares nothing with the others.
  struct Case {
    const char* what;
    std::function<std::string()> run;
    const char* expected;
  };
  const Case cases[] = {
      {"a story with no chapters is Available, progress 0/0",
       [] {
         // With nothing to complete, the story does not count as completed: 0 of 0 still reads
         // Available.
         auto s = Story("s", {});
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         const auto count = R::GetStoryProgress(&db, s.get(), &p);
         return JourneyEnumText(R::GetStoryState(&db, s.get(), &p)) + " " + std::to_string(count.done) + "/" +
                std::to_string(count.total);
       },
       "Available 0/0"},
      {"a coming-soon last chapter keeps the story from completing",
       [] {
         auto s = Story("s", {Fights("c1", 1), Fights("c2", 1)});
         // The first chapter is completed below and the announced one cannot be, so the story has
         // begun but stays short of Completed.
         s->chapters[1]->comingSoon = true;
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         CompleteChapter(p, *s, *s->chapters[0]);
         return JourneyEnumText(R::GetStoryState(&db, s.get(), &p));
       },
       "InProgress"},
      {"AfterChapter on its own story, by an empty id or by name, is locked for good",
       [] {
         auto a = Story("a", {Fights("c1", 1)});
         // An empty story id in the rule means the story that owns it, so a and b both wait for a
         // chapter of their own, one by omission and one by name.
         a->unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "", "c1");
         auto b = Story("b", {Fights("c1", 1)});
         b->unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "b", "c1");
         JourneyDatabase db = storytest::Database({a, b});
         JourneyMemoryProgress p(false, "", 1);
         // Marking events completed does not ask whether they are unlocked. The chapters waited
         // for are thus really done, and the stories still stay Locked.
         CompleteChapter(p, *a, *a->chapters[0]);
         CompleteChapter(p, *b, *b->chapters[0]);
         return JourneyEnumText(R::GetStoryState(&db, a.get(), &p)) + " " +
                JourneyEnumText(R::GetStoryState(&db, b.get(), &p));
       },
       "Locked Locked"},
      {"two stories after each other are both locked",
       [] {
         auto a = Story("a", {Fights("c1", 1)});
         auto b = Story("b", {Fights("c1", 1)});
         // Each story waits for the other. The rule has to end with Locked instead of following
         // the ring forever, even though the chapters of both are completed below.
         a->unlock = storytest::Unlock(JourneyUnlockType::AfterStory, "b");
         b->unlock = storytest::Unlock(JourneyUnlockType::AfterStory, "a");
         JourneyDatabase db = storytest::Database({a, b});
         JourneyMemoryProgress p(false, "", 1);
         CompleteChapter(p, *a, *a->chapters[0]);
         CompleteChapter(p, *b, *b->chapters[0]);
         return JourneyEnumText(R::GetStoryState(&db, a.get(), &p)) + " " +
                JourneyEnumText(R::GetStoryState(&db, b.get(), &p));
       },
       "Locked Locked"},
      {"a story after another opens once that one is completed",
       [] {
         auto a = Story("a", {Fights("c1", 1)});
         auto b = Story("b", {Fights("c1", 1)});
         b->unlock = storytest::Unlock(JourneyUnlockType::AfterStory, "a");
         JourneyDatabase db = storytest::Database({a, b});
         JourneyMemoryProgress p(false, "", 1);
         // Asked before and after the completion on the same objects, so the change can come only
         // from the progress.
         const std::string before = JourneyEnumText(R::GetStoryState(&db, b.get(), &p));
         CompleteChapter(p, *a, *a->chapters[0]);
         return before + " " + JourneyEnumText(R::GetStoryState(&db, b.get(), &p));
       },
       "Locked Available"},
      {"a Default second chapter waits for the first; a coming-soon first keeps it locked",
       [] {
         auto s = Story("s", {Fights("c1", 1), Fights("c2", 1)});
         auto t = Story("t", {Fights("d1", 1), Fights("d2", 1)});
         // An announced chapter never counts as completed, so the Default rule of the second
         // chapter, which waits for the one before it, is never met.
         t->chapters[0]->comingSoon = true;
         JourneyDatabase db = storytest::Database({s, t});
         JourneyMemoryProgress p(false, "", 1);
         const std::string before = States(db, *s, &p);
         CompleteChapter(p, *s, *s->chapters[0]);
         return before + " | " + States(db, *s, &p) + " | " + States(db, *t, &p);
       },
       "Available Locked | Completed Available | ComingSoon Locked"},
      {"chapter 1 after chapter 3 of its story, 2 and 3 Default: a cycle, all locked",
       [] {
         auto s = Story("s", {Fights("c1", 1), Fights("c2", 1), Fights("c3", 1)});
         // The ring is c1 after c3, c3 after c2 and c2 after c1, the last two through the Default
         // rule. Completing c3 does not break it: c3 itself reads Locked, so the lock outranks its
         // completed events.
         s->chapters[0]->unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "", "c3");
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         CompleteChapter(p, *s, *s->chapters[2]);
         return States(db, *s, &p);
       },
       "Locked Locked Locked"},
      {"FinalEvent completes on its last event, optional or not",
       [] {
         auto s = Story("s", {Chapter("c1", {Event("e1"), Event("e2"), Event("e3", JourneyEventType::Fight, true)})});
         s->chapters[0]->completion = JourneyChapterCompletion::FinalEvent;
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         // Only the last event is marked. e1 and e2 are required and still open, but FinalEvent
         // does not look at them.
         p.SetEventCompleted("s", "e3", true);
         return States(db, *s, &p);
       },
       "Completed"},
      {"a chapter of optional events only never completes under AllRequiredEvents",
       [] {
         // With no required event there is nothing that could satisfy AllRequiredEvents. An empty
         // requirement does not count as met, so even with its one event done the chapter stays
         // InProgress.
         auto s = Story("s", {Chapter("c1", {Event("e1", JourneyEventType::Fight, true)})});
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         p.SetEventCompleted("s", "e1", true);
         return States(db, *s, &p);
       },
       "InProgress"},
      {"a completed event shows Completed in a locked chapter",
       [] {
         auto s = Story("s", {Fights("c1", 1), Fights("c2", 2)});
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         // Ids made by Fights count from 1 while the rules take indexes from 0, so c2_e2 is
         // chapter 1, event 1. Its neighbour at index 0 is not completed and takes the lock of the
         // chapter.
         p.SetEventCompleted("s", "c2_e2", true);
         return JourneyEnumText(R::GetChapterState(&db, s.get(), 1, &p)) + " " +
                JourneyEnumText(R::GetEventState(&db, s.get(), 1, 1, &p)) + " " +
                JourneyEnumText(R::GetEventState(&db, s.get(), 1, 0, &p));
       },
       "Locked Completed Locked"},
      {"E1 optional, E2, E3: E1 and E2 open, E3 locked, next is E2",
       [] {
         // An optional event does not hold up those after it, so e2 is open beside e1, while the
         // required e2 still blocks e3. The next event is the first open required one, which gives
         // index 1 and not 0.
         auto s = Story("s", {Chapter("c1", {Event("e1", JourneyEventType::Fight, true), Event("e2"), Event("e3")})});
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         std::string out;
         for (int i = 0; i < 3; ++i) out += JourneyEnumText(R::GetEventState(&db, s.get(), 0, i, &p)) + " ";
         return out + std::to_string(R::GetNextEventIndex(&db, s.get(), 0, &p));
       },
       "Available Available Locked 1"},
      {"required ids: an empty one stays locked, named ones open when completed",
       [] {
         auto e2 = Event("e2");
         // An empty id can never be completed, so listing one locks the event for good instead of
         // being ignored.
         e2->requiredEventIds = {""};
         auto e3 = Event("e3");
         // Named ids replace the usual order: e3 opens because e1 is done, although the required
         // e2 before it is not.
         e3->requiredEventIds = {"e1"};
         auto s = Story("s", {Chapter("c1", {Event("e1"), e2, e3})});
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         p.SetEventCompleted("s", "e1", true);
         return JourneyEnumText(R::GetEventState(&db, s.get(), 0, 1, &p)) + " " +
                JourneyEnumText(R::GetEventState(&db, s.get(), 0, 2, &p));
       },
       "Locked Available"},
      {"focus: all locked gives 0, all completed the last, else the first open",
       [] {
         auto locked = Story("l", {Fights("c1", 1), Fights("c2", 1)});
         locked->unlock.type = JourneyUnlockType::LockedManually;
         auto done = Story("d", {Fights("c1", 1), Fights("c2", 1)});
         auto mid = Story("m", {Fights("c1", 1), Fights("c2", 1), Fights("c3", 1)});
         JourneyDatabase db = storytest::Database({locked, done, mid});
         JourneyMemoryProgress p(false, "", 1);
         CompleteChapter(p, *done, *done->chapters[0]);
         CompleteChapter(p, *done, *done->chapters[1]);
         CompleteChapter(p, *mid, *mid->chapters[0]);
         // The completed story gives its last index, 1, and the middle one gives 1 because c1 is
         // done and c2 is open. A story without chapters has no index to offer and gives -1. That
         // last story is a temporary, which lives until the whole expression has been evaluated.
         return std::to_string(R::GetFocusChapterIndex(&db, locked.get(), &p)) + " " +
                std::to_string(R::GetFocusChapterIndex(&db, done.get(), &p)) + " " +
                std::to_string(R::GetFocusChapterIndex(&db, mid.get(), &p)) + " " +
                std::to_string(R::GetFocusChapterIndex(&db, Story("e", {}).get(), &p));
       },
       "0 1 1 -1"},
      {"without a progress source: level rules lock and nothing is completed",
       [] {
         auto s = Story("s", {Fights("c1", 1)});
         // Level 1 is the lowest level a memory source can report, so with a source this rule
         // would be met. It locks here only because there is no source to ask.
         s->unlock = storytest::Unlock(JourneyUnlockType::PlayerLevel, "", "", 1);
         auto t = Story("t", {Fights("c1", 1)});
         JourneyDatabase db = storytest::Database({s, t});
         return JourneyEnumText(R::GetStoryState(&db, s.get(), nullptr)) + " " +
                JourneyEnumText(R::GetStoryState(&db, t.get(), nullptr)) + " " +
                JourneyEnumText(R::GetEventState(&db, t.get(), 0, 0, nullptr));
       },
       "Locked Available Available"},
      {"player level: below and at the rule's level",
       [] {
         auto s = Story("s", {Fights("c1", 1)});
         s->unlock = storytest::Unlock(JourneyUnlockType::PlayerLevel, "", "", 10);
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 9);
         const std::string before = JourneyEnumText(R::GetStoryState(&db, s.get(), &p));
         // The level in the rule is inclusive: 9 is too low and 10 is enough.
         p.SetPlayerLevel(10);
         return before + " " + JourneyEnumText(R::GetStoryState(&db, s.get(), &p));
       },
       "Locked Available"},
      {"progress by chapters counts every entry, by events only required ones",
       [] {
         // By events, the total is e1 and the two of c3, 3 in all: the optional e2 is left out,
         // the events of the announced chapter are not. By chapters, the total is also 3, as the
         // null entry and the announced chapter both count, and c1 is done through e1 alone.
         auto s = Story(
             "s", {Chapter("c1", {Event("e1"), Event("e2", JourneyEventType::Fight, true)}), nullptr, Fights("c3", 2)});
         s->chapters[2]->comingSoon = true;
         JourneyDatabase db = storytest::Database({s});
         JourneyMemoryProgress p(false, "", 1);
         p.SetEventCompleted("s", "e1", true);
         const auto events = R::GetStoryProgress(&db, s.get(), &p);
         s->progressUnit = JourneyProgressUnit::Chapters;
         const auto chapters = R::GetStoryProgress(&db, s.get(), &p);
         return std::to_string(events.done) + "/" + std::to_string(events.total) + " " + std::to_string(chapters.done) +
                "/" + std::to_string(chapters.total);
       },
       "1/3 1/3"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run shows every failing case by its
  // description.
  for (const Case& c : cases) EXPECT_EQ(c.run(), c.expected) << c.what;
}

TEST(JourneyProgressRulesTest, RequirementsNameTheStoryOrChapterBehindTheLock) {
  auto s1 = Story("s1", {Fights("c1", 1), Fights("c2", 1), Fights("c3", 1)});
  auto hidden = Story("hid", {Fights("h1", 1)});
  hidden->visibility = JourneyStoryVisibility::Hidden;
  auto s2 = Story("s2", {Fights("d1", 1)});
  s2->unlock = storytest::Unlock(JourneyUnlockType::AfterStory, "s1", "", 1, "");
  auto s3 = Story("s3", {Fights("e1", 1)});
  s3->unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "s1", "c2", 1, "");
  auto s4 = Story("s4", {Fights("f1", 1)});
  s4->unlock = storytest::Unlock(JourneyUnlockType::AfterStory, "hid", "", 1, "FINISH THE PROLOGUE");
  // s2 waits for s1 while this chapter of s1 waits for s2. That does no harm here, as a
  // requirement only describes its own rule and does not work out whether it can be met.
  s1->chapters[1]->unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "s2", "d1");
  s1->chapters[0]->unlock = storytest::Unlock(JourneyUnlockType::PlayerLevel, "", "", 7);
  JourneyDatabase db = storytest::Database({s1, hidden, s2, s3, s4});

  // Numbers are for display and count from 1: s1 is story 1, and below, c2 is chapter 2 of its
  // story.
  const JourneyRequirement r2 = R::GetStoryRequirement(&db, s2.get());
  EXPECT_EQ(r2.type, JourneyUnlockType::AfterStory);
  EXPECT_EQ(r2.number, 1);
  EXPECT_EQ(r2.title, "Story s1");
  EXPECT_TRUE(r2.otherStory);
  const JourneyRequirement r3 = R::GetStoryRequirement(&db, s3.get());
  EXPECT_EQ(r3.number, 2);
  EXPECT_EQ(r3.title, "Chapter c2");
  const JourneyRequirement r4 = R::GetStoryRequirement(&db, s4.get());
  EXPECT_EQ(r4.number, 0) << "a hidden story has no display number";
  EXPECT_EQ(r4.title, "Story hid");
  EXPECT_EQ(r4.overrideText, "FINISH THE PROLOGUE");

  // Default has no target of its own, so it is reported as AfterChapter with the chapter before
  // it: index 2 names chapter number 2, c2, in the same story.
  const JourneyRequirement c3 = R::GetChapterRequirement(&db, s1.get(), 2);
  EXPECT_EQ(c3.type, JourneyUnlockType::AfterChapter) << "Default after the first chapter";
  EXPECT_EQ(c3.number, 2);
  EXPECT_EQ(c3.title, "Chapter c2");
  EXPECT_FALSE(c3.otherStory);
  // An explicit rule wins over the order of the chapters: the number and title are those of d1 in
  // s2, and otherStory tells the reader to look elsewhere.
  const JourneyRequirement c2 = R::GetChapterRequirement(&db, s1.get(), 1);
  EXPECT_EQ(c2.number, 1);
  EXPECT_EQ(c2.title, "Chapter d1");
  EXPECT_TRUE(c2.otherStory);
  const JourneyRequirement c1 = R::GetChapterRequirement(&db, s1.get(), 0);
  EXPECT_EQ(c1.type, JourneyUnlockType::PlayerLevel);
  EXPECT_EQ(c1.playerLevel, 7);
  // The story has three chapters, so index 5 is out of range and gives an empty requirement
  // instead of an error.
  const JourneyRequirement none = R::GetChapterRequirement(&db, s1.get(), 5);
  EXPECT_EQ(none.type, JourneyUnlockType::Default);
  EXPECT_EQ(none.playerLevel, 0);
}

}  // namespace
