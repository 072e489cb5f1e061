/*
 * Checks journey content as it is read from files and text: the shipped database, the pictures
 * named by code, stories with one bad field, a database with a broken story file, and the fighter
 * render profile. The checks look both at the records that come out and at what was logged while
 * they were read, so a LogCapture has to exist before the load it watches. Tests that reach the
 * reader or the resources without loading the shipped database register the journey content first.
 * A bad field costs only that field, while a file that does not parse costs its whole story.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyArt.h"
#include "game/story/JourneyContent.h"
#include "game/story/JourneyContentReader.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyFighterRenderProfile.h"
#include "game/story/JourneyMemoryProgress.h"
#include "game/story/JourneyProgressRules.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/game/support/GameContentFixture.h"

namespace {

using namespace game;
using R = JourneyProgressRules;

// Joins the entries of warning level and above, one per line, so an empty result means a load
// without complaint. Lower levels are left out, which lets loading log ordinary progress without
// failing a test.
std::string Messages(const engine::LogCapture& log) {
  std::string all;
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.level >= engine::LogLevel::Warning) all += e.message + "\n";
  }
  return all;
}

class JourneyContentLoadTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so this member is set up again before
  // each test body and torn down after it.
  gametest::GameContentFixture content{"JourneyScene"};
};

// The shipped stories load without a warning and carry what the story list shows.
TEST_F(JourneyContentLoadTest, TheShippedContentLoadsCleanlyWithItsSixStories) {
  // Capturing starts before the load, otherwise the load's own warnings would be missed and the
  // check for an empty text would pass for nothing.
  engine::LogCapture log;
  JourneyDatabase* db = JourneyContent::LoadDatabase();
  ASSERT_NE(db, nullptr);
  EXPECT_EQ(Messages(log), "");
  ASSERT_EQ(db->stories.size(), 6u);
  for (const auto& story : db->stories) ASSERT_NE(story, nullptr);
  // None of the six slots is null, so the difference of one is a story that the listing itself
  // leaves out.
  EXPECT_EQ(db->ListedStories().size(), 5u);

  auto p = JourneyMemoryProgress::CreatePreview(db, 5, "PREVIEW");
  // The states are gathered in listing order, so moving a story in the shipped database changes
  // this expectation as much as changing its unlock rule does.
  std::vector<std::string> states;
  for (const JourneyStoryDefinition* s : db->ListedStories()) {
    states.push_back(JourneyEnumText(R::GetStoryState(db, s, p.get())));
  }
  EXPECT_EQ(states, (std::vector<std::string>{"InProgress", "Locked", "Locked", "Available", "ComingSoon"}));

  const JourneyStoryDefinition& rise = *db->stories[0];
  ASSERT_NE(rise.protagonist.fighter.Get(), nullptr);
  EXPECT_EQ(rise.protagonist.fighter->GetGameObject().Name(), "RickyValdez");
  EXPECT_EQ(rise.chapters.size(), 3u);
  EXPECT_TRUE(rise.chapters[2]->comingSoon);
  EXPECT_EQ(rise.chapters[1]->completion, JourneyChapterCompletion::FinalEvent);
  ASSERT_NE(rise.cardArt, nullptr);
  EXPECT_EQ(rise.cardArt->Name(), "BackstreetCard");
  // Under the preview progress the next event is the gym's boxing fight on the small arena.
  const int next = R::GetNextEventIndex(db, &rise, 1, p.get());
  // The test stops here on another value, because the index is cast to an unsigned size just below
  // and a negative one would become a huge subscript.
  ASSERT_EQ(next, 1);
  const JourneyEventDefinition& ev = *rise.chapters[1]->events[static_cast<std::size_t>(next)];
  EXPECT_EQ(ev.type, JourneyEventType::Fight);
  EXPECT_EQ(ev.ruleSet, JourneyRuleSet::Boxing);
  EXPECT_EQ(ev.mapId, "SmallArena");
  // Every reward kind is offered somewhere in the first story.
  std::set<JourneyRewardType> kinds;
  // The set drops repeats, so a size of 9 means nine different kinds, however many rewards the
  // story holds.
  for (const auto& reward : rise.CollectRewards()) kinds.insert(reward->type);
  EXPECT_EQ(kinds.size(), 9u);
}

TEST_F(JourneyContentLoadTest, EveryCodeMadePictureLoadsByItsPath) {
  // LoadDatabase is not called in this test, so the content is registered here before a picture is
  // asked for by path.
  JourneyContent::Register();
  for (const std::string& name : JourneyArt::Names()) {
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::Load(std::string(JourneyArt::Folder) + "/" + name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_EQ(sprite->Name(), name);
    EXPECT_GT(sprite->GetRect().width, 0.0f);
  }
}

// A bad field is a warning naming the file and the field, and the default stays.
TEST_F(JourneyContentLoadTest, BadFieldsWarnByFileAndFieldAndKeepTheirDefaults) {
  JourneyContent::Register();
  // The warning is a part of the expected message, not all of it, and kept looks at the story that
  // was read to see that the field holds its default.
  struct Case {
    const char* json;
    const char* warning;
    std::function<bool(const JourneyStoryDefinition&)> kept;
  };
  // Each row breaks one rule. The number 18446744073709551615 is the largest 64 bit value;
  // narrowed to an int it would become -1, so the row proves that rounds stays 3 instead. An
  // unknown field has no default to keep, so its row rests on the warning alone. In the last row
  // both null and 3 leave an empty slot, which keeps the positions of later chapters, and the
  // warning names only the 3.
  const Case cases[] = {
      {R"({"title": 5})", "T.json: field \"title\" is not a text",
       [](const JourneyStoryDefinition& s) { return s.title == "New Story"; }},
      {R"({"visibility": "Secret"})", "field \"visibility\" names no value",
       [](const JourneyStoryDefinition& s) { return s.visibility == JourneyStoryVisibility::Visible; }},
      {R"({"chapters": [{"events": [{"rounds": "three"}]}]})", "field \"chapters[0].events[0].rounds\"",
       [](const JourneyStoryDefinition& s) { return s.chapters[0]->events[0]->rounds == 3; }},
      {R"({"chapters": [{"events": [{"rounds": 18446744073709551615}]}]})", "field \"chapters[0].events[0].rounds\"",
       [](const JourneyStoryDefinition& s) { return s.chapters[0]->events[0]->rounds == 3; }},
      {R"({"visibility": 7, "progressUnit": 0})", "field \"visibility\" names no value",
       [](const JourneyStoryDefinition& s) {
         return s.visibility == JourneyStoryVisibility::Visible && s.progressUnit == JourneyProgressUnit::Chapters;
       }},
      {R"({"protagonist": {"source": "Fighter", "fighter": "Fighters/Nobody"}})",
       "field \"protagonist.fighter\" names no fighter",
       [](const JourneyStoryDefinition& s) { return s.protagonist.fighter.Get() == nullptr; }},
      {R"({"cardArt": "Journey/Art/Nothing"})", "field \"cardArt\" names no picture",
       [](const JourneyStoryDefinition& s) { return s.cardArt == nullptr; }},
      {R"({"accentColor": [1, 0]})", "field \"accentColor\" is not a colour",
       [](const JourneyStoryDefinition& s) { return s.accentColor.r == 0.86f; }},
      {R"({"colour": "red"})", "field \"colour\" is not a field", [](const JourneyStoryDefinition&) { return true; }},
      {R"({"chapters": [null, 3]})", "field \"chapters[1]\" is not a record",
       [](const JourneyStoryDefinition& s) { return s.chapters.size() == 2 && !s.chapters[0] && !s.chapters[1]; }},
  };
  for (const Case& c : cases) {
    // A new capture for each row keeps a warning from an earlier row from satisfying a later one.
    engine::LogCapture log;
    // The story is read from the text itself; the file name only labels the messages.
    auto story = JourneyContentReader::ReadStory(c.json, "T.json");
    ASSERT_NE(story, nullptr) << c.json;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.json << "\n" << Messages(log);
    EXPECT_TRUE(c.kept(*story)) << c.json;
  }
}

// A story file that does not parse is an error and leaves its slot absent; the others load.
TEST_F(JourneyContentLoadTest, AFileThatDoesNotParseLeavesItsSlotAbsent) {
  JourneyContent::Register();
  engine::TempDirectory root;
  // The folders have to exist first, since an ofstream creates a file but not its parent
  // directories.
  std::filesystem::create_directories(root.Path() / "Journey" / "Stories");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // on disk before the load below.
  std::ofstream(root.Path() / "Journey" / "Database.json")
      << R"({"stories": ["Journey/Stories/Good", "Journey/Stories/Broken", null]})";
  std::ofstream(root.Path() / "Journey" / "Stories" / "Good.json") << R"({"id": "story_good"})";
  std::ofstream(root.Path() / "Journey" / "Stories" / "Broken.json") << R"({"id": "story_broken",)";
  // The root has to change before LoadDatabase, which then finds the small database written above
  // instead of the shipped one.
  engine::Resources::SetContentRoot(root.Path());
  engine::LogCapture log;
  JourneyDatabase* db = JourneyContent::LoadDatabase();
  ASSERT_NE(db, nullptr);
  // All three entries keep a slot: the good story at 0, the broken one at 1 and the null at 2.
  // Nothing moves up to fill a gap.
  ASSERT_EQ(db->stories.size(), 3u);
  ASSERT_NE(db->stories[0], nullptr);
  EXPECT_EQ(db->stories[0]->id, "story_good");
  EXPECT_EQ(db->stories[1], nullptr);
  EXPECT_EQ(db->stories[2], nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Journey/Stories/Broken.json: not a story content file"))
      << Messages(log);
}

}  // namespace

namespace {

using namespace game;

// The shipped default profile holds the record's defaults and the project's idle controller; a
// field of the wrong kind keeps its default with a warning naming it.
TEST(JourneyRenderProfileTest, TheShippedProfileAndTheSampleCounts) {
  // This is a plain TEST without the fixture class, so it sets up the game content itself.
  gametest::GameContentFixture content{"JourneyScene"};
  JourneyContent::Register();
  engine::LogCapture log;
  const JourneyFighterRenderProfile* shipped =
      engine::Resources::Load<JourneyFighterRenderProfile>(JourneyFighterRenderProfile::DefaultPath);
  ASSERT_NE(shipped, nullptr);
  // This check has to come before the bad profile is read further down, because the same capture
  // stays active to the end of the test.
  EXPECT_EQ(Messages(log), "");
  const JourneyFighterRenderProfile defaults;
  EXPECT_FLOAT_EQ(shipped->fieldOfView, defaults.fieldOfView);
  EXPECT_FLOAT_EQ(shipped->rimLight.yaw, 160.0f);
  EXPECT_FLOAT_EQ(shipped->fillLight.color.b, 0.8f);
  EXPECT_EQ(shipped->maxTextureSize, 1280);
  EXPECT_EQ(shipped->idleController, "Animators/SelectionAnimP1");
  // The controller path is stored without its extension, so the extension is added to prove that
  // the file is really there.
  EXPECT_TRUE(engine::Resources::ReadText(shipped->idleController + ".controller").has_value());

  // The text "many" is refused and leaves 2 samples, while the offset in the same record is still
  // read.
  auto read =
      JourneyContentReader::ReadRenderProfile(R"({"msaaSamples": "many", "fighterOffset": [1, 2, 3]})", "p.json");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->msaaSamples, 2);
  EXPECT_FLOAT_EQ(read->fighterOffset.z, 3.0f);
  EXPECT_NE(Messages(log).find("p.json: field \"msaaSamples\""), std::string::npos) << Messages(log);

  JourneyFighterRenderProfile p;
  // Pairs of the asked and the resulting sample count. The result is the nearest of 1, 2, 4 and 8
  // that is not above the request, so 3 gives 2 and 7 gives 4; 0 is raised to 1 and 16 is held at
  // 8.
  const std::pair<int, int> samples[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 4}, {5, 4}, {7, 4}, {8, 8}, {16, 8}};
  for (const auto& [asked, safe] : samples) {
    p.msaaSamples = asked;
    EXPECT_EQ(p.SafeMsaa(), safe) << asked;
  }
}

}  // namespace
