/*
 * Runs the journey validator over databases built in memory and compares the issues it reports,
 * down to their wording. The base is Content, a small database that gives no issue at all; a test
 * changes one or more things in it, calls Run, and can then put each reported issue down to its
 * own change. Comparing whole code lists also fixes the order in which the checks report, so
 * moving a check inside the validator can fail a test here. The last test leaves the built data
 * aside and validates the stories the game loads.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/common/FighterStats.h"
#include "game/story/JourneyContent.h"
#include "game/story/JourneyDatabase.h"
#include "game/story/JourneyValidator.h"
#include "tests/game/story/StoryBuilders.h"
#include "tests/game/support/GameContentFixture.h"

namespace {

using namespace game;
using Sev = JourneyIssueSeverity;

// The separator between the steps of a place in a message: a single right-pointing angle quotation
// mark in UTF-8, with a space on each side.
constexpr const char* kStep = " \xE2\x80\xBA ";

// The smallest useful artwork: the tests only tell art that is set from art that is null, so a
// blank 4 by 4 texture will do. Each call makes a new sprite.
std::shared_ptr<engine::Sprite> Picture() {
  return engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
}

// Reduces a report to its codes in report order, with repeats kept, so one comparison checks which
// issues came, how many, and in what order.
std::vector<std::string> Codes(const JourneyValidationReport& report) {
  std::vector<std::string> codes;
  for (const JourneyValidationIssue& issue : report.issues) codes.push_back(issue.code);
  return codes;
}

// The first issue the test accepts, or none.
const JourneyValidationIssue* First(const JourneyValidationReport& report,
                                    const std::function<bool(const JourneyValidationIssue&)>& accepts) {
  for (const JourneyValidationIssue& issue : report.issues) {
    // The pointer goes into the report's own list, so it is valid only as long as that report
    // lives and its issues are not changed.
    if (accepts(issue)) return &issue;
  }
  return nullptr;
}

// Used as the failure text of assertions, so that an unexpected issue shows up in full and not
// just as a wrong count.
std::string All(const JourneyValidationReport& report) {
  std::string all;
  for (const JourneyValidationIssue& i : report.issues) all += i.ToString() + "\n";
  return all;
}

// A database with nothing to report: two stories ("Rise", then "Road" after it), each with one
// chapter of one boxing fight and a reward.
struct Content {
  // Fills in each field whose absence would raise an issue. A new check in the validator that
  // flags something left unset here makes the clean database report it, and with it the tests that
  // expect an exact list, so the missing value belongs in this constructor.
  Content() {
    hero = Fighter("Hero");
    rival = Fighter("Rival");
    // The name gives the ids their endings: "rise" leads to story_rise, ch_rise, ev_rise_fight and
    // rw_rise. The prefixes matter, since the validator rejects ids such as "rise" or "reward"
    // that lack them.
    for (const char* name : {"rise", "road"}) {
      auto ev = storytest::Event(std::string("ev_") + name + "_fight");
      ev->title = "First Night";
      ev->mapId = "SmallArena";
      ev->opponent.source = JourneyCharacterSource::Fighter;
      // Both stories share the same two fighters. The hero and the rival must be different
      // objects, because a story fighter who is also the opponent gives EVENT_MIRROR.
      ev->opponent.fighter = rival;
      auto ch = storytest::Chapter(std::string("ch_") + name, {ev});
      ch->title = "Market";
      ch->summary = "Three fights.";
      ch->categoryLabel = "Underground";
      ch->cardArt = Picture();
      ch->categoryIcon = Picture();
      auto reward = std::make_shared<JourneyRewardDefinition>();
      reward->id = std::string("rw_") + name;
      ch->rewards.push_back(reward);
      auto story = storytest::Story(std::string("story_") + name, {ch});
      // One side has to be a std::string here; comparing two character pointers would compare
      // addresses and not the letters.
      story->title = name == std::string("rise") ? "Rise" : "Road";
      story->description = "A fighter's way up.";
      story->protagonist.source = JourneyCharacterSource::Fighter;
      story->protagonist.fighter = hero;
      story->cardArt = Picture();
      story->detailArt = Picture();
      db.stories.push_back(story);
    }
    // Road is the second story and waits for Rise, which stands before it. Changes to Rise's
    // visibility or unlock rule can therefore raise issues on Road as well.
    db.stories[1]->unlock = storytest::Unlock(JourneyUnlockType::AfterStory, "story_rise");
  }
  // Creates a live game object, which is why the tests that build a Content run in a fixture
  // holding an engine. The pointer returned does not own the component.
  FighterStats* Fighter(const std::string& name) {
    return engine::GameObject::Create(name)->AddComponent<FighterStats>();
  }
  JourneyStoryDefinition& Rise() { return *db.stories[0]; }
  // This and Fight reach for the first entry without a check, so they are valid only while Rise
  // still has a chapter and that chapter an event. Plants that clear a list must not use them
  // afterwards.
  JourneyChapterDefinition& Chapter() { return *Rise().chapters[0]; }
  JourneyEventDefinition& Fight() { return *Chapter().events[0]; }
  // Validates the database as it stands at the moment of the call, so a test can change it and run
  // again. Without options the validator applies its own limits.
  JourneyValidationReport Run(const JourneyValidationOptions* options = nullptr) const {
    return JourneyValidator::Validate(&db, options);
  }

  JourneyDatabase db;
  // Plain pointers kept so that plants can change the fighters or swap them; Content never deletes
  // them.
  FighterStats* hero = nullptr;
  FighterStats* rival = nullptr;
};

// The engine is a member of the fixture, so it is there before the test body starts and goes away
// after the Content built in that body.
class JourneyValidatorTest : public ::testing::Test {
 protected:
  engine::Engine engine;
};

TEST_F(JourneyValidatorTest, ACleanDatabaseGivesNoIssue) {
  // The starting point for the other tests: if this one fails, look here first, because the exact
  // lists below would then contain the same extra issues.
  const JourneyValidationReport report = Content().Run();
  EXPECT_TRUE(report.issues.empty()) << All(report);
}

// Each code planted in the clean database: its severity, exact message, fix hint and field.
TEST_F(JourneyValidatorTest, EachPlantedFaultGivesItsCodeWithItsExactTexts) {
  // Places are counted from 1 and carry the title in quotes, as in "'Rise' › Chapter 1 'Market'".
  // Some messages stop at the bare number, for instance the unlock rules and a chapter with an
  // empty title, so their rows spell out the place themselves instead of using these prefixes.
  const std::string c = std::string("'Rise'") + kStep + "Chapter 1 'Market'";
  const std::string e = c + kStep + "Event 1 'First Night'";
  const std::string r = c + kStep + "Reward 1";
  struct Case {
    const char* code;
    // Changes a fresh Content so that the row's code must appear. It may cause other issues too,
    // since the loop only looks for the one code.
    std::function<void(Content&)> plant;
    Sev severity;
    std::string message;
    std::string fixHint;
    std::string field;  // "" for none
  };
  // The lengths lie one above the limit: 201 characters for a description, 181 for a premise, 17
  // for a chapter title. A duplicate id is reported on the later holder, whichever one was
  // changed: giving Rise's event the id "ev_road_fight" puts the issue on Road's event, as Rise is
  // visited first. Blank text counts as missing, but a title of one space is still printed in the
  // place, as the event title row shows.
  const std::vector<Case> cases = {
      {"STORY_REF_BROKEN", [](auto& t) { t.db.stories.push_back(nullptr); }, Sev::Error,
       "Story slot 3 points at a deleted or missing asset.",
       "Remove the empty slot (the editor does this with Repair).", ""},
      {"ID_STORY_MISSING", [](auto& t) { t.Rise().id = "rise"; }, Sev::Error, "Story 'Rise' has no valid ID.",
       "Use Repair IDs (only for unpublished stories).", "id"},
      {"ID_STORY_DUPLICATE", [](auto& t) { t.db.stories[1]->id = "story_rise"; }, Sev::Error,
       "Story 'Road' has the same ID as 'Rise'.", "Use Repair IDs on the copy.", "id"},
      {"STORY_TITLE_MISSING", [](auto& t) { t.Rise().title = "  "; }, Sev::Error, "A story has no title.",
       "Type a title in Basics.", "title"},
      {"STORY_DESC_LONG", [](auto& t) { t.Rise().description = std::string(201, 'a'); }, Sev::Warning,
       "Description of 'Rise' is long (201 chars); the panel shows about 200.", "Shorten it to about three lines.",
       "description"},
      {"STORY_DESC_MISSING", [](auto& t) { t.Rise().description = ""; }, Sev::Warning, "'Rise' has no description.",
       "Add 2-3 short lines in Basics.", "description"},
      {"CAST_PLAYER_FIGHTER", [](auto& t) { t.Rise().castingPolicy = JourneyCastingPolicy::PlayerFighter; }, Sev::Info,
       "'Rise' uses the player's own fighter. This needs the player's save data and requires integration; the "
       "menus show the fallback fighter.",
       "Keep a fallback fighter assigned for previews.", "castingPolicy"},
      {"CAST_MISSING", [](auto& t) { t.Rise().protagonist.source = JourneyCharacterSource::None; }, Sev::Error,
       "'Rise': no story fighter assigned.", "Pick a fighter.", "protagonist"},
      {"CAST_FIGHTER_BROKEN", [](auto& t) { t.Rise().protagonist.fighter = nullptr; }, Sev::Error,
       "'Rise': the story fighter fighter is missing (deleted or never set).", "Pick a fighter.", "protagonist"},
      {"CAST_PLAYER_TEMPLATE", [](auto& t) { t.hero->Your_Customize_Fighter_LW = true; }, Sev::Warning,
       "'Rise': 'Hero' is a player-customisable template; its look comes from player saves.",
       "Pick a regular fighter, or use the Player's fighter casting policy.", "protagonist"},
      {"STORY_CARD_ART", [](auto& t) { t.Rise().cardArt = nullptr; }, Sev::Warning,
       "'Rise' has no card art; the card shows a silhouette.", "Drag artwork into the field or use the picker.",
       "cardArt"},
      {"STORY_DETAIL_ART",
       [](auto& t) {
         // Two pictures are removed, the story's details art and the card art of its only chapter.
         // The second has a code of its own, CHAPTER_CARD_ART, so this plant yields more than one
         // issue.
         t.Rise().detailArt = nullptr;
         t.Chapter().cardArt = nullptr;
       },
       Sev::Warning, "'Rise' has no details artwork.", "Drag artwork into the field or use the picker.", "detailArt"},
      {"PREVIEW_RANGE", [](auto& t) { t.Rise().previewProgress.completedChapters = 2; }, Sev::Warning,
       "Preview progress of 'Rise' is larger than its chapter count; it is clamped.", "Lower the preview value.",
       "previewProgress"},
      {"CHAPTER_NULL", [](auto& t) { t.Rise().chapters.push_back(nullptr); }, Sev::Error,
       "Chapter slot 2 in 'Rise' is empty.", "Delete the empty chapter.", ""},
      {"ID_CHAPTER_MISSING", [](auto& t) { t.Chapter().id = "ch_"; }, Sev::Error, c + " has no valid ID.",
       "Use Repair IDs.", "id"},
      {"ID_CHAPTER_DUPLICATE", [](auto& t) { t.db.stories[1]->chapters[0]->id = "ch_rise"; }, Sev::Error,
       std::string("'Road'") + kStep + "Chapter 1 'Market' repeats an existing ID.", "Use Repair IDs.", "id"},
      {"CHAPTER_TITLE_MISSING", [](auto& t) { t.Chapter().title = ""; }, Sev::Error,
       std::string("'Rise'") + kStep + "Chapter 1 has no title.", "Type a chapter title.", "title"},
      {"CHAPTER_TITLE_LONG", [](auto& t) { t.Chapter().title = "The Closed Gym II"; }, Sev::Warning,
       std::string("'Rise'") + kStep +
           "Chapter 1 'The Closed Gym II' title is 17 characters; chapter cards fit about 16.",
       "Shorten the title.", "title"},
      {"CHAPTER_CATEGORY_MISSING", [](auto& t) { t.Chapter().categoryLabel = ""; }, Sev::Warning,
       c + " has no category label (for example UNDERGROUND FIGHTS).", "Pick a chapter type or type a label.",
       "categoryLabel"},
      {"CHAPTER_SUMMARY_LONG", [](auto& t) { t.Chapter().summary = std::string(181, 'x'); }, Sev::Warning,
       c + " premise is long (181 chars).", "Shorten it to about three lines.", "summary"},
      {"CHAPTER_SUMMARY_MISSING", [](auto& t) { t.Chapter().summary = "\t"; }, Sev::Warning,
       c + " has no premise text.", "Add a short premise.", "summary"},
      {"CHAPTER_CARD_ART", [](auto& t) { t.Chapter().cardArt = nullptr; }, Sev::Warning, c + " has no card art.",
       "Drag artwork into the field or use the picker.", "cardArt"},
      {"CHAPTER_ICON", [](auto& t) { t.Chapter().categoryIcon = nullptr; }, Sev::Info,
       c + " uses the default category icon.", "Optional: pick an icon.", "categoryIcon"},
      {"CAST_MODEL_BROKEN",
       [](auto& t) { t.Chapter().narrativeCharacter.source = JourneyCharacterSource::ModelPrefab; }, Sev::Error,
       "'Rise' chapter: the narrative character model is missing.", "Pick a model or switch to Fighter.",
       "narrativeCharacter"},
      {"CHAPTER_EMPTY", [](auto& t) { t.Chapter().events.clear(); }, Sev::Error, c + " has no events.",
       "Click Add Event.", "events"},
      {"CHAPTER_ONLY_OPTIONAL", [](auto& t) { t.Fight().optional = true; }, Sev::Error,
       c + " has only optional events, so it can never be completed.", "Make at least one event required.", "events"},
      {"EVENT_NULL", [](auto& t) { t.Chapter().events.push_back(nullptr); }, Sev::Error, c + " event slot 2 is empty.",
       "Delete the empty event.", ""},
      {"ID_EVENT_MISSING", [](auto& t) { t.Fight().id = "ev-1"; }, Sev::Error, e + " has no valid ID.",
       "Use Repair IDs.", "id"},
      {"ID_EVENT_DUPLICATE", [](auto& t) { t.Fight().id = "ev_road_fight"; }, Sev::Error,
       std::string("'Road'") + kStep + "Chapter 1 'Market'" + kStep + "Event 1 'First Night' repeats an existing ID.",
       "Use Repair IDs.", "id"},
      {"EVENT_TITLE_MISSING", [](auto& t) { t.Fight().title = " "; }, Sev::Error,
       c + kStep + "Event 1 ' ' has no title.", "Type an event title.", "title"},
      {"EVENT_NO_OPPONENT", [](auto& t) { t.Fight().opponent.fighter = nullptr; }, Sev::Error,
       e + " is a fight without an opponent fighter.", "Pick an opponent in Fight setup.", "opponent"},
      {"CAST_NOT_FIGHTER",
       [](auto& t) {
         // The model is the rival's own object, which does carry FighterStats. The issue still
         // appears, so it is the chosen source that decides and not the components on the object.
         t.Fight().opponent.source = JourneyCharacterSource::ModelPrefab;
         t.Fight().opponent.modelPrefab = &t.rival->GetGameObject();
       },
       Sev::Error, "'Rise' chapter event: the opponent must be a fighter (needs FighterStats to fight).",
       "Pick a fighter from Resources/Fighters.", "opponent"},
      {"EVENT_MIRROR", [](auto& t) { t.Fight().opponent.fighter = t.hero; }, Sev::Warning,
       e + " uses the story fighter as the opponent.", "Pick a different opponent.", "opponent"},
      {"EVENT_NO_ARENA", [](auto& t) { t.Fight().mapId = ""; }, Sev::Error, e + " has no arena / location.",
       "Pick an arena in Fight setup.", "mapId"},
      {"EVENT_ARENA_UNKNOWN", [](auto& t) { t.Fight().mapId = "Moon"; }, Sev::Error,
       e + " uses unknown arena id 'Moon'.", "Pick an arena from the list.", "mapId"},
      {"EVENT_RULESET_MISMATCH", [](auto& t) { t.Fight().mapId = "Brooklyn"; }, Sev::Error,
       e + ": 'Brooklyn' is a Brawling location, but the event uses Boxing rules.",
       "Pick a Boxing arena or change the rule set.", "mapId"},
      {"EVENT_ARENA_UNAVAILABLE", [](auto& t) { t.Fight().mapId = "ToroArena"; }, Sev::Error,
       e + ": 'Toro Arena' cannot be used. No prefab in Resources/Arenas.", "Pick another arena.", "mapId"},
      {"EVENT_SURVIVAL_RULES", [](auto& t) { t.Fight().type = JourneyEventType::Survival; }, Sev::Warning,
       e + ": the game's Survival mode uses Brawling rules (Zirer).", "Set the rule set to Brawling.", "ruleSet"},
      {"EVENT_MODE_UNSUPPORTED", [](auto& t) { t.Fight().type = JourneyEventType::Training; }, Sev::Warning,
       e + " is a Training event. No JOURNEY hook for this mode exists or is verified yet.",
       "Keep it as data, or use a Fight event.", "type"},
      {"EVENT_CINEMATIC_EMPTY", [](auto& t) { t.Fight().type = JourneyEventType::Cinematic; }, Sev::Warning,
       e + " is a cinematic without a scene or clip reference.", "Set the cinematic reference or change the type.",
       "cinematic"},
      {"EVENT_STORY_TEXT", [](auto& t) { t.Fight().type = JourneyEventType::StoryBeat; }, Sev::Warning,
       e + " is a story beat without text.", "Add the narrative text.", "description"},
      {"OBJ_ROUNDS_BRAWLING",
       [](auto& t) {
         // Brooklyn is a Brawling location, so the arena and the rule set are changed together;
         // changing only one would add EVENT_RULESET_MISMATCH. What remains wrong is an objective
         // counted in rounds.
         t.Fight().mapId = "Brooklyn";
         t.Fight().ruleSet = JourneyRuleSet::Brawling;
         t.Fight().objectives.push_back(
             std::make_shared<JourneyObjective>(JourneyObjective{JourneyObjectiveType::SurviveRounds, 2, "", false}));
       },
       Sev::Error, e + ": 'SurviveRounds' needs rounds, but Brawling has no round clock.",
       "Use a non-round objective or Boxing rules.", "objectives"},
      {"OBJ_ROUNDS_RANGE",
       [](auto& t) {
         // The fight has 3 rounds, as the expected message says, so a target of 4 is the smallest
         // that cannot be met.
         t.Fight().objectives.push_back(
             std::make_shared<JourneyObjective>(JourneyObjective{JourneyObjectiveType::WinWithinRounds, 4, "", false}));
       },
       Sev::Error, e + ": objective needs 4 rounds but the fight has 3.", "Lower the target or add rounds.",
       "objectives"},
      {"OBJ_TARGET",
       [](auto& t) {
         // A counted objective with target 0 would have nothing to count, hence the Error. The
         // same 0 is accepted for a knockout objective, as a later test shows.
         t.Fight().objectives.push_back(
             std::make_shared<JourneyObjective>(JourneyObjective{JourneyObjectiveType::LandPunches, 0, "", false}));
       },
       Sev::Error, e + ": objective 'LandPunches' needs a target above 0.", "Set the target.", "objectives"},
      {"OBJ_CUSTOM_TEXT",
       [](auto& t) {
         // The target of 0 does not matter for a custom objective; only its text is checked, and a
         // single space counts as none.
         t.Fight().objectives.push_back(
             std::make_shared<JourneyObjective>(JourneyObjective{JourneyObjectiveType::Custom, 0, " ", false}));
       },
       Sev::Warning, e + ": custom objective without text.", "Describe the objective.", "objectives"},
      {"EVENT_JUMP_MISSING", [](auto& t) { t.Fight().onWin = JourneyOutcomeAction::JumpToEvent; }, Sev::Error,
       e + ": after a win it jumps to an event that does not exist.", "Pick the target event.", "onWin"},
      {"EVENT_JUMP_SELF",
       [](auto& t) {
         // The target is the id of this very event, so it does exist. That separates this row from
         // the one above, where no target is given at all.
         t.Fight().onLose = JourneyOutcomeAction::JumpToEvent;
         t.Fight().onLoseTargetEventId = "ev_rise_fight";
       },
       Sev::Error, e + ": after a loss it jumps to itself.", "Use Retry instead.", "onLose"},
      {"EVENT_REQ_MISSING",
       [](auto& t) {
         // The list holds an empty entry and an id from nowhere. The loop takes the first issue
         // with the code, so this row does not show which of the two raised it.
         t.Fight().requiredEventIds = {"", "ev_elsewhere"};
       },
       Sev::Error, e + " requires an event that is not in this chapter.", "Remove or re-pick the requirement.",
       "requiredEventIds"},
      {"REWARD_NULL", [](auto& t) { t.Chapter().rewards.push_back(nullptr); }, Sev::Error,
       c + kStep + "Reward 2 is empty.", "Delete it.", ""},
      {"ID_REWARD_MISSING", [](auto& t) { t.Chapter().rewards[0]->id = "reward"; }, Sev::Error, r + " has no valid ID.",
       "Use Repair IDs.", "id"},
      {"REWARD_DUPLICATE_CLAIM",
       [](auto& t) {
         // Copying the definition gives a second object with the same id. The check therefore goes
         // by id and not by object, and the issue names the second reward, the one that came
         // later.
         t.Chapter().rewards.push_back(std::make_shared<JourneyRewardDefinition>(*t.Chapter().rewards[0]));
       },
       Sev::Error, c + kStep + "Reward 2 repeats a reward ID that is already used, so it would be claimed twice.",
       "Use Repair IDs on the copy.", "id"},
      {"REWARD_AMOUNT", [](auto& t) { t.Chapter().rewards[0]->amount = 0; }, Sev::Error,
       r + ": Silver amount must be above 0.", "Set the amount.", "amount"},
      {"REWARD_AMOUNT_HIGH", [](auto& t) { t.Chapter().rewards[0]->amount = 100001; }, Sev::Warning,
       r + ": 100001 Silver is unusually large.", "Check the value with the economy owner.", "amount"},
      {"REWARD_REPEAT_GOLD",
       [](auto& t) {
         // An amount of 20 keeps the reward clear of the Gold limit, so the claim rule is the only
         // thing left to complain about.
         t.Chapter().rewards[0]->type = JourneyRewardType::Gold;
         t.Chapter().rewards[0]->amount = 20;
         t.Chapter().rewards[0]->claimRule = JourneyRewardClaimRule::EveryClear;
       },
       Sev::Warning, r + ": repeatable Gold (premium currency) can be farmed.", "Use First clear only.", "claimRule"},
      {"REWARD_ITEM_MISSING", [](auto& t) { t.Chapter().rewards[0]->type = JourneyRewardType::Trophy; }, Sev::Error,
       r + ": Trophy reward needs an item key.", "Type the item key.", "itemId"},
      {"UNLOCK_STORY_MISSING",
       [](auto& t) { t.Rise().unlock = storytest::Unlock(JourneyUnlockType::AfterStory, "story_gone"); }, Sev::Error,
       "'Rise' unlocks after a story that does not exist.", "Pick the required story.", "unlock"},
      {"UNLOCK_STORY_UNAVAILABLE", [](auto& t) { t.Rise().visibility = JourneyStoryVisibility::Hidden; }, Sev::Warning,
       "'Road' waits for 'Rise', which is hidden, so it cannot unlock yet.", "Check the release order.", "unlock"},
      {"UNLOCK_CHAPTER_MISSING",
       [](auto& t) { t.Chapter().unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "", "ch_none"); },
       Sev::Error, std::string("'Rise'") + kStep + "Chapter 1 unlocks after a chapter that does not exist.",
       "Pick the required chapter.", "unlock"},
      {"UNLOCK_LEVEL", [](auto& t) { t.Rise().unlock = storytest::Unlock(JourneyUnlockType::PlayerLevel, "", "", 0); },
       Sev::Error, "'Rise': player level must be 1 or more.", "Set the level.", "unlock"},
      {"UNLOCK_MANUAL", [](auto& t) { t.Chapter().unlock.type = JourneyUnlockType::LockedManually; }, Sev::Info,
       std::string("'Rise'") + kStep + "Chapter 1 is locked manually.", "Change the unlock rule when it should open.",
       "unlock"},
  };
  for (const Case& k : cases) {
    // Each row starts from a new database, so no fault carries over into the next row and the rows
    // can stand in any order.
    Content fresh;
    k.plant(fresh);
    const JourneyValidationReport report = fresh.Run();
    const JourneyValidationIssue* found =
        First(report, [&k](const JourneyValidationIssue& issue) { return issue.code == k.code; });
    // The assertion must stop the test here, because the lines below read through the pointer.
    ASSERT_NE(found, nullptr) << k.code << "\n" << All(report);
    EXPECT_EQ(found->severity, k.severity) << k.code;
    EXPECT_EQ(found->message, k.message) << k.code;
    EXPECT_EQ(found->fixHint, k.fixHint) << k.code;
    // The field is optional; an issue without one reads as the empty string, which is how the
    // table writes it.
    EXPECT_EQ(found->field.value_or(""), k.field) << k.code;
    EXPECT_EQ(found->ToString(),
              "[" + JourneyIssueSeverityName(k.severity) + "] " + std::string(k.code) + ": " + k.message);
  }
}

TEST_F(JourneyValidatorTest, NoDatabaseOrNoStoriesEndTheRunWithOneIssue) {
  // Both arguments may be null. Without a database the run ends at once with a single Error.
  JourneyValidationReport report = JourneyValidator::Validate(nullptr, nullptr);
  ASSERT_EQ(report.issues.size(), 1u);
  EXPECT_EQ(report.issues[0].ToString(), "[Error] DB_MISSING: No JOURNEY database found.");
  EXPECT_EQ(report.issues[0].fixHint, "Open the JOURNEY Editor once; it creates the database.");
  // An empty database is only a Warning, unlike a missing one, and the run ends there too.
  const JourneyDatabase empty;
  report = JourneyValidator::Validate(&empty, nullptr);
  ASSERT_EQ(report.issues.size(), 1u);
  EXPECT_EQ(report.issues[0].ToString(), "[Warning] DB_EMPTY: There are no stories yet.");
  EXPECT_EQ(report.WarningCount(), 1);
}

// Lengths count UTF-16 code units and a length equal to the limit passes.
TEST_F(JourneyValidatorTest, TitleLimitsCountCodeUnitsAndTheLimitItselfPasses) {
  Content t;
  // Exactly 18 letters, the default limit for a story title, so nothing may be reported; 19 below
  // is the first length that is.
  t.Rise().title = std::string(18, 'a');
  EXPECT_TRUE(t.Run().issues.empty());
  t.Rise().title = std::string(19, 'a');
  JourneyValidationReport report = t.Run();
  ASSERT_EQ(report.issues.size(), 1u) << All(report);
  EXPECT_EQ(report.issues[0].message, "Title '" + t.Rise().title + "' is 19 characters; story cards fit about 18.");
  // 17 letters and one character outside the basic plane (two code units): 19 units.
  t.Rise().title = std::string(17, 'a') + "\xF0\x9F\xA5\x8A";
  // The last character takes four bytes in UTF-8 and two units in UTF-16. Counting characters
  // would give 18 and pass; the units give 17 + 2 = 19, one over the limit.
  report = t.Run();
  ASSERT_EQ(report.issues.size(), 1u) << All(report);
  EXPECT_EQ(report.issues[0].code, "STORY_TITLE_LONG");
  JourneyValidationOptions longer;
  // The same title now sits exactly on the raised limit. A count of bytes would give 17 + 4 = 21
  // and still complain, so the empty result rules that out.
  longer.maxStoryTitleChars = 19;
  EXPECT_TRUE(t.Run(&longer).issues.empty());
}

TEST_F(JourneyValidatorTest, RewardAmountsAgainstTheirLimits) {
  struct Case {
    JourneyRewardType type;
    int amount;
    JourneyRewardClaimRule rule;
    // The complete list of codes the whole database must give, in order; an empty list means the
    // amount passes.
    std::vector<std::string> codes;
  };
  const auto every = JourneyRewardClaimRule::EveryClear;
  const auto first = JourneyRewardClaimRule::FirstClearOnly;
  // The limit itself passes and one more does not: 100000 Silver against 100001. The amount and
  // the claim rule are judged separately, so Gold given on every clear is reported along with an
  // amount that is too high or 0. AbilityPoints may repeat without a note.
  const Case cases[] = {
      {JourneyRewardType::Silver, 100000, first, {}},
      {JourneyRewardType::Silver, 100001, first, {"REWARD_AMOUNT_HIGH"}},
      {JourneyRewardType::Gold, 2001, every, {"REWARD_AMOUNT_HIGH", "REWARD_REPEAT_GOLD"}},
      {JourneyRewardType::Gold, 0, every, {"REWARD_AMOUNT", "REWARD_REPEAT_GOLD"}},
      {JourneyRewardType::Boosts, 26, first, {"REWARD_AMOUNT_HIGH"}},
      {JourneyRewardType::AbilityPoints, 200, every, {}},
  };
  for (const Case& c : cases) {
    Content t;
    // Only this one reward in Rise is changed. The reward in Road keeps its defaults and adds
    // nothing to the list.
    JourneyRewardDefinition& reward = *t.Chapter().rewards[0];
    reward.type = c.type;
    reward.amount = c.amount;
    reward.claimRule = c.rule;
    EXPECT_EQ(Codes(t.Run()), c.codes) << JourneyEnumText(c.type) << " " << c.amount;
  }
  // Cosmetics have a limit as well, read here straight from the options since no row above uses
  // them.
  EXPECT_EQ(JourneyValidationOptions::SuspiciousAmount(JourneyRewardType::Cosmetic), 10);
}

// The same item twice in one story names the first grant's place; in another story it passes.
TEST_F(JourneyValidatorTest, AnItemGrantedTwiceInAStoryNamesTheFirstGrant) {
  Content t;
  // Each call makes a separate reward with its own id, so the repeated item key is the only thing
  // the three have in common and no duplicate id gets in the way.
  auto cosmetic = [](const std::string& id) {
    auto r = std::make_shared<JourneyRewardDefinition>();
    r->id = id;
    r->type = JourneyRewardType::Cosmetic;
    r->itemId = "Gloves Gold";
    return r;
  };
  // The constructor has already added a reward to this chapter, so this one is Reward 2 there, the
  // place named at the end of the expected message.
  t.Chapter().rewards.push_back(cosmetic("rw_a"));
  auto third = storytest::Chapter("ch_third", {storytest::Event("ev_third", JourneyEventType::StoryBeat)});
  // A story beat without text would raise EVENT_STORY_TEXT. It and the fields below exist only to
  // keep the added chapter free of other issues.
  third->events[0]->description = "Text.";
  third->title = "Gym";
  third->summary = "S.";
  third->categoryLabel = "Training";
  third->cardArt = Picture();
  third->categoryIcon = Picture();
  third->rewards.push_back(cosmetic("rw_b"));
  t.Rise().chapters.push_back(third);
  // The same item in the other story. The single issue expected below shows that the search for
  // repeats starts anew with each story.
  t.db.stories[1]->chapters[0]->rewards.push_back(cosmetic("rw_c"));
  const JourneyValidationReport report = t.Run();
  ASSERT_EQ(report.issues.size(), 1u) << All(report);
  EXPECT_EQ(report.issues[0].code, "REWARD_ITEM_TWICE");
  EXPECT_EQ(report.issues[0].message, std::string("'Rise'") + kStep + "Chapter 2 'Gym'" + kStep +
                                          "Reward 1: 'Gloves Gold' is already granted at 'Rise'" + kStep +
                                          "Chapter 1 'Market'" + kStep + "Reward 2.");
  // The ids point to the later grant, the one to change, while the earlier grant is named only in
  // the text. The event id stays empty because a reward belongs to the chapter.
  EXPECT_EQ(report.issues[0].rewardId.value_or(""), "rw_b");
  EXPECT_EQ(report.issues[0].chapterId.value_or(""), "ch_third");
  EXPECT_FALSE(report.issues[0].eventId.has_value());
}

// A loop A → B → C → A is reported once, on A, with the titles in walking order; a story D
// before them that waits for A adds nothing.
TEST_F(JourneyValidatorTest, AStoryUnlockLoopIsReportedOnceOnItsFirstMember) {
  Content t;
  auto story = [&](const std::string& id, const std::string& after) {
    // A copy of Road, so it keeps the description, the fighter and the artwork; only what matters
    // for the loop is replaced.
    auto s = std::make_shared<JourneyStoryDefinition>(*t.db.stories[1]);
    s->id = id;
    // Drops the six letters of "story_", so "story_a" gets the title "a" that the loop message
    // prints.
    s->title = id.substr(6);
    // Clearing the copy's list leaves the original's chapters alone. It also avoids repeated
    // chapter ids among the four copies, at the price of a STORY_EMPTY for each.
    s->chapters.clear();
    s->visibility = JourneyStoryVisibility::Hidden;
    s->unlock = storytest::Unlock(JourneyUnlockType::AfterStory, after);
    return s;
  };
  // The four calls run before the list is replaced, so each still finds the original Road at index
  // 1. Afterwards index 1 holds story_a, the first member of the loop in list order; story_d at
  // index 0 leads into the loop without being part of it.
  t.db.stories = {story("story_d", "story_a"), story("story_a", "story_b"), story("story_b", "story_c"),
                  story("story_c", "story_a")};
  const JourneyValidationReport report = t.Run();
  std::vector<JourneyValidationIssue> loops;
  for (const JourneyValidationIssue& issue : report.issues) {
    if (issue.code == "UNLOCK_STORY_CYCLE") loops.push_back(issue);
  }
  ASSERT_EQ(loops.size(), 1u) << All(report);
  // Compares addresses: the issue refers to the story object in the database itself and not to a
  // copy of it.
  EXPECT_EQ(loops[0].story, t.db.stories[1].get());
  EXPECT_EQ(loops[0].ToString(),
            "[Error] UNLOCK_STORY_CYCLE: Stories unlock after each other in a loop: a \xE2\x86\x92 b \xE2\x86\x92 c.");
  std::vector<std::string> onA;
  for (const JourneyValidationIssue& issue : report.For(t.db.stories[1].get())) onA.push_back(issue.code);
  // A is hidden and so is the story it waits for, which gives the first code; its empty chapter
  // list gives the second. The loop comes last among the issues of this story.
  EXPECT_EQ(onA, (std::vector<std::string>{"UNLOCK_STORY_UNAVAILABLE", "STORY_EMPTY", "UNLOCK_STORY_CYCLE"}));
}

// Requirements inside a chapter: an event requiring itself is also a loop; two events requiring
// each other are a loop reported once for the chapter.
TEST_F(JourneyValidatorTest, EventRequirementLoops) {
  Content t;
  // One event requiring itself breaks two rules: the check of the event reports EVENT_REQ_SELF,
  // then the check of the chapter's requirements as a whole finds the loop.
  t.Fight().requiredEventIds = {"ev_rise_fight"};
  JourneyValidationReport report = t.Run();
  EXPECT_EQ(Codes(report), (std::vector<std::string>{"EVENT_REQ_SELF", "EVENT_REQ_CYCLE"}));
  EXPECT_EQ(report.issues[1].message, std::string("'Rise'") + kStep +
                                          "Chapter 1 'Market' has events that require each other (a cycle), so they "
                                          "can never unlock.");
  // The loop belongs to the chapter, so no single event is named.
  EXPECT_FALSE(report.issues[1].eventId.has_value());

  Content u;
  // The copy is taken before the first event gets its requirement, then receives its own id and
  // list. It keeps a valid title, arena and opponent, so the loop is the only thing to report.
  auto second = std::make_shared<JourneyEventDefinition>(u.Fight());
  second->id = "ev_second";
  second->requiredEventIds = {"ev_rise_fight"};
  u.Fight().requiredEventIds = {"ev_second"};
  u.Chapter().events.push_back(second);
  report = u.Run();
  // Each event requires an existing event other than itself, so no issue arises for either one;
  // only the walk over the chapter finds that neither can come first.
  ASSERT_EQ(report.issues.size(), 1u) << All(report);
  EXPECT_EQ(report.issues[0].code, "EVENT_REQ_CYCLE");
}

// The story and chapter unlock rules that point at themselves or forward.
TEST_F(JourneyValidatorTest, UnlockRulesThatCanNeverOpen) {
  struct Case {
    std::function<void(Content&)> plant;
    std::string message, fixHint;
  };
  // Written without the chapter's title, because the unlock messages name only its number.
  const std::string rise1 = std::string("'Rise'") + kStep + "Chapter 1";
  const Case cases[] = {
      {[](Content& t) { t.Rise().unlock = storytest::Unlock(JourneyUnlockType::AfterStory, "story_rise"); },
       "'Rise' can only unlock after itself (impossible).", "Pick another story."},
      {[](Content& t) { t.Chapter().unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "", "ch_rise"); },
       rise1 + " can only unlock after itself (impossible).", "Pick another chapter."},
      {[](Content& t) { t.Rise().unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "", "ch_rise"); },
       "'Rise' can only unlock after one of its own chapters (impossible).", "Point to another story."},
      {[](Content& t) {
         // The copy shares its reward with the first chapter, because the list holds shared
         // pointers. Its own id and the emptied event list avoid two kinds of repeat, but other
         // issues can remain, so the loop below searches by field.
         auto later = std::make_shared<JourneyChapterDefinition>(t.Chapter());
         later->id = "ch_later";
         later->events = {};
         t.Rise().chapters.push_back(later);
         // The first chapter waits for the second, which in turn opens only after the first.
         t.Chapter().unlock = storytest::Unlock(JourneyUnlockType::AfterChapter, "story_rise", "ch_later");
       },
       rise1 + " waits for a later chapter, which itself waits for the earlier ones (a cycle).",
       "Point to an earlier chapter."},
  };
  for (const Case& k : cases) {
    Content t;
    k.plant(t);
    const JourneyValidationReport report = t.Run();
    const JourneyValidationIssue* found =
        First(report, [](const JourneyValidationIssue& issue) { return issue.field == "unlock"; });
    ASSERT_NE(found, nullptr) << k.message << "\n" << All(report);
    EXPECT_EQ(found->message, k.message);
    EXPECT_EQ(found->fixHint, k.fixHint);
    EXPECT_EQ(found->severity, Sev::Error);
  }
}

// Visibility: a coming-soon story gets only the length checks and its art note; a hidden one
// without chapters gets a warning, a visible one an error; required artwork turns the art
// warnings into errors but leaves the coming-soon note an Info.
TEST_F(JourneyValidatorTest, VisibilityAndRequiredArtworkChangeWhatIsChecked) {
  Content t;
  // The reference stays valid for the whole test, as the story object is not replaced; the
  // visibility is changed on it step by step.
  JourneyStoryDefinition& rise = t.Rise();
  rise.visibility = JourneyStoryVisibility::ComingSoon;
  rise.chapters.clear();
  // The missing description shows that the check depends on visibility: it gives no issue while
  // the story is coming soon or hidden, and a Warning once it is visible.
  rise.description = "";
  // Road must not wait for Rise any more, otherwise hiding Rise further down would add
  // UNLOCK_STORY_UNAVAILABLE to the expected lists.
  t.db.stories[1]->unlock = {};
  EXPECT_TRUE(t.Run().issues.empty()) << All(t.Run());
  rise.cardArt = nullptr;
  rise.detailArt = nullptr;
  JourneyValidationOptions strict;
  // Raises missing artwork from Warning to Error for the two runs that use these options.
  strict.requireArtwork = true;
  JourneyValidationReport report = t.Run(&strict);
  // Both pictures are missing, yet a coming-soon story gets one note for them together.
  ASSERT_EQ(report.issues.size(), 1u) << All(report);
  EXPECT_EQ(report.issues[0].ToString(), "[Info] STORY_SOON_NO_ART: 'Rise' uses the default Coming Soon silhouette.");

  rise.visibility = JourneyStoryVisibility::Hidden;
  report = t.Run(&strict);
  std::vector<std::string> seen;
  for (const JourneyValidationIssue& issue : report.issues) {
    seen.push_back(JourneyIssueSeverityName(issue.severity) + " " + issue.code);
  }
  // The two pictures are now reported separately and as Errors, because of the strict options. The
  // missing chapters stay a Warning while the story is hidden.
  EXPECT_EQ(seen, (std::vector<std::string>{"Error STORY_CARD_ART", "Error STORY_DETAIL_ART", "Warning STORY_EMPTY"}));
  rise.visibility = JourneyStoryVisibility::Visible;
  // Run without the strict options, so the artwork drops back to Warning, while the missing
  // chapters rise to Error because players can now see the story.
  report = t.Run();
  seen.clear();
  for (const JourneyValidationIssue& issue : report.issues) {
    seen.push_back(JourneyIssueSeverityName(issue.severity) + " " + issue.code);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Warning STORY_DESC_MISSING", "Warning STORY_CARD_ART",
                                            "Warning STORY_DETAIL_ART", "Error STORY_EMPTY"}));
}

// A story listed twice is checked twice: the second pass finds its ids taken.
TEST_F(JourneyValidatorTest, AStoryListedTwiceIsCheckedTwice) {
  Content t;
  // Adds the same object again and not a copy, which is the difference between being listed twice
  // and being a second story with the same id.
  t.db.stories.push_back(t.db.stories[0]);
  const JourneyValidationReport report = t.Run();
  // The story itself gets STORY_LISTED_TWICE and no ID_STORY_DUPLICATE. Its chapter, event and
  // reward ids were all noted on the first visit, so each counts as a repeat on the second.
  EXPECT_EQ(Codes(report), (std::vector<std::string>{"STORY_LISTED_TWICE", "ID_CHAPTER_DUPLICATE", "ID_EVENT_DUPLICATE",
                                                     "REWARD_DUPLICATE_CLAIM"}));
  EXPECT_EQ(report.issues[0].message, "'Rise' is listed twice.");
}

TEST_F(JourneyValidatorTest, ACategoryLabelOfSpacesIsBothLongAndMissing) {
  Content t;
  // The length check counts the spaces as they stand, and 25 is over its limit; the check for a
  // missing label ignores them and finds nothing left. The two run independently, so both report.
  t.Chapter().categoryLabel = std::string(25, ' ');
  EXPECT_EQ(Codes(t.Run()), (std::vector<std::string>{"CHAPTER_CATEGORY_LONG", "CHAPTER_CATEGORY_MISSING"}));
}

TEST_F(JourneyValidatorTest, ObjectiveTargetsMatterOnlyForCountedObjectives) {
  Content t;
  // A knockout is not counted, so its target of 0 passes. The null entry in the list is skipped
  // without an issue.
  t.Fight().objectives = {
      std::make_shared<JourneyObjective>(JourneyObjective{JourneyObjectiveType::WinByKnockout, 0, "", false}), nullptr};
  EXPECT_TRUE(t.Run().issues.empty()) << All(t.Run());
}

// The shipped stories hold no Error (warnings and notes may remain for the authors).
class JourneyShippedContentTest : public ::testing::Test {
 protected:
  // This fixture stands apart from the one above because the test reads the game's own content; it
  // has to be set up before LoadDatabase is called.
  gametest::GameContentFixture content{"JourneyScene"};
};

TEST_F(JourneyShippedContentTest, TheShippedStoriesGiveNoError) {
  const JourneyDatabase* db = JourneyContent::LoadDatabase();
  // Validate would accept a null database and answer with DB_MISSING; stopping here tells a failed
  // load apart from faults in the stories.
  ASSERT_NE(db, nullptr);
  const JourneyValidationReport report = JourneyValidator::Validate(db, nullptr);
  // Gathers only the Errors for the failure text, so the warnings that are allowed to remain do
  // not bury them.
  std::string errors;
  for (const JourneyValidationIssue& issue : report.issues) {
    if (issue.severity == Sev::Error) errors += issue.ToString() + "\n";
  }
  EXPECT_EQ(report.ErrorCount(), 0) << errors;
}

}  // namespace
