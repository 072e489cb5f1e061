/*
 * Checks the in-memory progress store and the plain data it is saved as. The store keeps a set of
 * completed events by story and event id along with a player level, and tells listeners when they
 * change. ToData picks out the completed events the content knows, ToJson and FromJson turn that
 * data into text and back, and LoadData replaces the set. Previews fill the same set from the
 * counts a story carries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/JourneyMemoryProgress.h"
#include "game/story/JourneyProgressData.h"
#include "tests/game/story/StoryBuilders.h"

namespace {

using namespace game;
using storytest::Fights;
using storytest::Story;

// The listener holds a pointer to this counter, so the counter must stay where it is, uncopied,
// for as long as the store can fire.
struct Counted {
  explicit Counted(JourneyMemoryProgress& p) {
    p.AddChangedListener([this] { ++fired; });
  }
  int fired = 0;
};

TEST(JourneyMemoryProgressTest, ChangedFiresOnlyWhenTheSetChanges) {
  JourneyMemoryProgress p(false, "label", 0);
  Counted changed(p);
  EXPECT_EQ(p.PlayerLevel(), 1);
  p.SetEventCompleted("s", "e", true);
  p.SetEventCompleted("s", "e", true);
  // Clearing an event that was never completed changes nothing, and neither does completing the
  // same one twice, so one event out of three calls is right.
  p.SetEventCompleted("s", "other", false);
  EXPECT_EQ(changed.fired, 1);
  p.SetEventCompleted("s", "", true);
  p.SetEventCompleted("", "e", true);
  EXPECT_EQ(p.CompletedCount(), 1);
  // Levels below 1 are raised to 1 before the comparison, so -3 counts as no change.
  p.SetPlayerLevel(-3);
  EXPECT_EQ(changed.fired, 1) << "still level 1";
  p.SetPlayerLevel(4);
  EXPECT_EQ(changed.fired, 2);
  p.ClearAll();
  p.ClearAll();
  EXPECT_EQ(changed.fired, 3);
}

TEST(JourneyMemoryProgressTest, EmptyIdsAreNeverCompletedAndClearStoryKeepsLongerIds) {
  JourneyMemoryProgress p(true, "", -3);
  EXPECT_EQ(p.PlayerLevel(), 1);
  p.SetEventCompleted("a", "x", true);
  p.SetEventCompleted("ab", "x", true);
  p.SetEventCompleted("a/", "x", true);  // key "a//x"
  EXPECT_FALSE(p.IsEventCompleted("a", ""));
  EXPECT_FALSE(p.IsEventCompleted("", "x"));
  // Attached after the three events are set, so that only the clearing is counted.
  Counted changed(p);
  p.ClearStory("a");
  EXPECT_EQ(changed.fired, 1);
  EXPECT_FALSE(p.IsEventCompleted("a", "x"));
  EXPECT_TRUE(p.IsEventCompleted("ab", "x"));
  p.ClearStory("a");
  EXPECT_EQ(changed.fired, 1) << "nothing left to remove";
}

TEST(JourneyMemoryProgressTest, PreviewSeedsWholeChaptersThenThePartOfTheCurrentOne) {
  struct Case {
    int chapters, events;
    bool secondComingSoon;
    int expected;
  };
  const Case cases[] = {
      {1, 2, false, 4},   // chapter 1 (2) and 2 of chapter 2
      {5, 0, false, 9},   // clamped to all three chapters
      {1, 2, true, 2},    // chapter 2 announced only: nothing of it
      {0, -1, false, 0},  // a negative count takes nothing
      {0, 9, false, 2},   // capped at the chapter's events
  };
  for (const Case& c : cases) {
    // Chapters of 2, 3 and 4 events give each sum one reading: {1, 2} takes all 2 of c1 and 2 of
    // c2, which is 4, and {5, 0} takes 2 + 3 + 4 = 9.
    auto story = Story("story_1", {Fights("c1", 2), Fights("c2", 3), Fights("c3", 4)});
    story->chapters[1]->comingSoon = c.secondComingSoon;
    story->previewProgress = {c.chapters, c.events};
    // The null entry shows that building a preview passes over gaps in the database.
    JourneyDatabase db = storytest::Database({story, nullptr});
    auto p = JourneyMemoryProgress::CreatePreview(&db, 5, "PREVIEW");
    EXPECT_EQ(p->CompletedCount(), c.expected) << c.chapters << ", " << c.events;
    EXPECT_TRUE(p->IsSimulated());
    EXPECT_EQ(p->PlayerLevel(), 5);
    EXPECT_EQ(p->Label(), "PREVIEW");
  }
  auto story = Story("story_1", {Fights("c1", 2), Fights("c2", 3)});
  story->previewProgress = {1, 2};
  JourneyMemoryProgress p(true, "", 1);
  p.SetEventCompleted("story_1", "stale", true);
  Counted changed(p);
  p.ApplyPreview(story.get());
  EXPECT_FALSE(p.IsEventCompleted("story_1", "stale")) << "the story's keys are replaced";
  EXPECT_TRUE(p.IsEventCompleted("story_1", "c2_e2"));
  EXPECT_FALSE(p.IsEventCompleted("story_1", "c2_e3"));
  // The second call leaves the same keys as the first and still fires, unlike SetEventCompleted.
  // Only a null story is passed over in silence.
  p.ApplyPreview(story.get());
  EXPECT_EQ(changed.fired, 2) << "fires whether or not the set changed";
  p.ApplyPreview(nullptr);
  EXPECT_EQ(changed.fired, 2);
}

TEST(JourneyProgressDataTest, ToDataListsCompletedEventsInOrderAndRoundTripsThroughJson) {
  auto s1 = Story("s1", {Fights("c1", 2), Fights("c2", 2)});
  auto s2 = Story("s2", {Fights("d1", 1)});
  JourneyDatabase db = storytest::Database({s1, s2});
  JourneyMemoryProgress p(false, "", 1);
  // Completed in reverse on purpose: the saved list follows the order of the content, and an id
  // the content does not have is dropped.
  p.SetEventCompleted("s1", "c2_e1", true);
  p.SetEventCompleted("s1", "c1_e2", true);
  p.SetEventCompleted("s1", "not_in_content", true);
  const JourneyProgressData data = p.ToData(&db);
  ASSERT_EQ(data.stories.size(), 1u) << "a story without completed events is left out";
  EXPECT_EQ(data.stories[0].completedEventIds, (std::vector<std::string>{"c1_e2", "c2_e1"}));
  const std::string json = data.ToJson();
  // The exact text is pinned, so renaming or reordering a field, or leaving out an empty one,
  // fails here.
  EXPECT_EQ(json, R"({"schemaVersion":1,"stories":[{"storyId":"s1","completedEventIds":["c1_e2","c2_e1"],)"
                  R"("claimedRewardIds":[],"lastChapterId":""}]})");

  JourneyMemoryProgress loaded(false, "", 1);
  Counted changed(loaded);
  loaded.LoadData(&data);
  EXPECT_EQ(loaded.CompletedCount(), 2);
  EXPECT_TRUE(loaded.IsEventCompleted("s1", "c2_e1"));
  // Null data still replaces what was there, so loading nothing empties the store.
  loaded.LoadData(nullptr);
  EXPECT_EQ(loaded.CompletedCount(), 0);
  EXPECT_EQ(changed.fired, 2) << "fires also without data";
}

TEST(JourneyProgressDataTest, FromJsonAcceptsOnlyKnownSchemasAndNeverFails) {
  struct Case {
    const char* json;
    std::size_t stories;
  };
  const Case cases[] = {
      {"", 0},
      {"{not json", 0},
      {R"({"schemaVersion":2,"stories":[{"storyId":"s"}]})", 0},
      {R"({"schemaVersion":0,"stories":[{"storyId":"s","completedEventIds":["e"]}]})", 1},
      {R"({"schemaVersion":1})", 0},
      {R"([1,2])", 0},
  };
  for (const Case& c : cases) {
    const JourneyProgressData data = JourneyProgressData::FromJson(c.json);
    EXPECT_EQ(data.schemaVersion, 1) << c.json;
    EXPECT_EQ(data.stories.size(), c.stories) << c.json;
  }
  // Counting stories alone would not show that the older schema keeps its contents, so the events
  // of that case are read as well.
  EXPECT_EQ(JourneyProgressData::FromJson(cases[3].json).stories[0].completedEventIds, std::vector<std::string>{"e"});
}

}  // namespace
