/*
 * Checks how the 150-stage career list is drawn, stored, extended and repaired. Most tests write a
 * roster of fighter files into a temporary folder, start an engine on it, run the ladder component
 * and read the names back from the save file; the last one uses the shipped roster. The strengths
 * rise with the number in the name, so R0 and L0 are the weakest of their groups and an expected
 * stage can be worked out with plain arithmetic. The save file is the link between runs: a test
 * for an old list has to store that list before it calls Load_On_Start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/modes/CareerStageSwiping.h"
#include "game/modes/LeagueSorting.h"
#include "tests/game/modes/CareerFixture.h"

using engine::GameObject;
using game::CareerStageSwiping;
using game::FighterStats;
using game::LeagueSorting;
using gametest::ContentEngine;
using gametest::RosterFolder;
using gametest::StoredList;

namespace {

constexpr const char* kFighter = "My_LW_Fighter";
// Must stay the fighter's name followed by Career.txt, since StoredList builds the same file name
// from the fighter it is given.
constexpr const char* kFile = "My_LW_FighterCareer.txt";

std::string Tag(const std::string& tag) {
  return std::string(kFile) + "?tag=" + tag;
}

// Needs a ContentEngine that is already running, because the ladder object is created in the scene
// it loads.
CareerStageSwiping* Ladder() {
  return GameObject::Create("CareerLadder")->AddComponent<CareerStageSwiping>();
}

std::string Real(int i) {
  return "R" + std::to_string(i);
}

// n real fighters R0.. (ascending strength), 30 legendary L0.., three generics G0...
void StandardRoster(RosterFolder& roster, int n, int generics = 3) {
  roster.AddCareerFighter();
  // The three groups do not overlap in strength. With ten real fighters they run from 1000 to
  // 1450, the legendary ones from 3000 to 4450, and three generics from 500 to 520.
  roster.AddMany("R", n, "Lightweight", 1000, 50, {"Avaible_Store"});
  roster.AddMany("L", 30, "Middleweight", 3000, 50, {"Avaible_Store"});
  roster.AddMany("G", generics, "Heavyweight", 500, 10, {"generic"});
}

}  // namespace

TEST(LeagueSorting, ComparesByDifferenceAndTruncatesTheFloatSum) {
  const LeagueSorting weak(100);
  const LeagueSorting strong(250);
  // The result is the difference itself, 100 - 250 = -150, and not just its sign. A null partner
  // counts as smaller.
  EXPECT_EQ(weak.CompareTo(&strong), -150);
  EXPECT_EQ(strong.CompareTo(&weak), 150);
  EXPECT_EQ(weak.CompareTo(nullptr), 1);
  FighterStats fighter;
  // The stats are added first and cut afterwards: 5 x 100.7 = 503.5 becomes 503. Cutting each stat
  // first would give 500.
  fighter.Power = 100.7f;
  fighter.Speed = 100.7f;
  fighter.Health = 100.7f;
  fighter.Defense = 100.7f;
  fighter.Stamina = 100.7f;
  EXPECT_EQ(LeagueSorting::StrengthOf(fighter), 503) << "503.5 truncates toward zero";
}

// With ten real fighters: the first block's real stages run from the third-weakest, then once
// more from the weakest; the second block cycles from the weakest; the legendary block is the 27
// weakest legendary fighters in ascending order.
TEST(CareerList, TenRealFightersPlaceTheThreeBlocks) {
  // The roster is declared before the engine that reads it. Destruction runs the other way, so the
  // folder is still there when the engine goes.
  RosterFolder roster;
  StandardRoster(roster, 10);
  ContentEngine content(roster.Root());
  CareerStageSwiping* ladder = Ladder();
  ASSERT_TRUE(ladder->First_Time_Career(kFighter));
  const auto list = StoredList(kFighter);
  std::vector<std::string> firstBlockReal;
  // Every fifth stage of the first block, 4, 9 and so on to 89, holds a real fighter, which makes
  // 18 of them.
  for (int j = 4; j < 90; j += 5) firstBlockReal.push_back(list[j]);
  std::vector<std::string> expected;
  // The 18 stages are filled by R2 to R9, eight names, and then R0 to R9, ten names. The block
  // thus ends on the strongest.
  for (int i = 2; i < 10; ++i) expected.push_back(Real(i));
  for (int i = 0; i < 10; ++i) expected.push_back(Real(i));
  EXPECT_EQ(firstBlockReal, expected);
  for (int j = 0; j < 90; ++j) {
    if ((j + 1) % 5 != 0) {
      EXPECT_EQ(list[j][0], 'G') << "stage " << j;
    }
  }
  // The 33 stages start again at R0 every ten: stage 100 is R0 and stage 122 is R2.
  for (int j = 90; j <= 122; ++j) EXPECT_EQ(list[j], Real((j - 90) % 10)) << "stage " << j;
  // Stages 123 to 149 take 27 of the 30 legendary fighters; L27 to L29 are left out as the
  // strongest.
  for (int j = 123; j < 150; ++j) EXPECT_EQ(list[j], "L" + std::to_string(j - 123)) << "stage " << j;
  EXPECT_EQ(ContentEngine::Saves().LoadInt(Tag("Career_Max_Stages")).ValueOr(0), 150);
  EXPECT_EQ(ContentEngine::Saves().LoadInt(Tag("CareerStage")).ValueOr(-1), 0) << "created with 0";
}

TEST(CareerList, TheFirstBlocksRealCursorStartsAtTheWeakestForNineAndForSixteen) {
  for (int n : {9, 16}) {
    RosterFolder roster;
    StandardRoster(roster, n);
    ContentEngine content(roster.Root());
    ASSERT_TRUE(Ladder()->First_Time_Career(kFighter));
    const auto list = StoredList(kFighter);
    EXPECT_EQ(list[4], Real(0)) << n << " real fighters";
    EXPECT_EQ(list[9], Real(1)) << n << " real fighters";
    // The start of the second block moves with the number of real fighters. It is stage 90 for
    // ten, 91 for nine and 84 for sixteen.
    EXPECT_EQ(list[100 - n], Real(0)) << "the second block starts at the weakest";
  }
}

TEST(CareerList, OneGenericFillsEveryOtherStageOfTheFirstBlock) {
  RosterFolder roster;
  StandardRoster(roster, 10, 1);
  ContentEngine content(roster.Root());
  ASSERT_TRUE(Ladder()->First_Time_Career(kFighter));
  const auto list = StoredList(kFighter);
  for (int j = 0; j < 90; ++j) {
    // Stages 4, 9, 14 and so on belong to the real fighters. The other 72 all fall to the single
    // generic.
    if ((j + 1) % 5 != 0) {
      EXPECT_EQ(list[j], "G0") << "stage " << j;
    }
  }
}

TEST(CareerList, GenericPassesShuffleTheTierAndTakeEachOncePerPass) {
  RosterFolder roster;
  StandardRoster(roster, 10, 4);
  ContentEngine content(roster.Root());
  ASSERT_TRUE(Ladder()->First_Time_Career(kFighter));
  const auto list = StoredList(kFighter);
  std::vector<std::string> generics;
  for (int j = 0; j < 90; ++j) {
    if ((j + 1) % 5 != 0) generics.push_back(list[j]);
  }
  // The 72 generic stages form 18 passes of four. A fighter may end one pass and open the next, so
  // repeats are looked for inside a pass only.
  for (std::size_t pass = 0; pass + 4 <= generics.size(); pass += 4) {
    std::set<std::string> once(generics.begin() + static_cast<long>(pass),
                               generics.begin() + static_cast<long>(pass) + 4);
    EXPECT_EQ(once.size(), 4u) << "pass from entry " << pass;
  }
}

TEST(CareerList, EqualStrengthsKeepTheRosterOrder) {
  RosterFolder roster;
  roster.AddCareerFighter();
  // Written strongest first; "Tie_A" and "Tie_B" share an integer strength (the fractions differ).
  roster.AddMany("R", 8, "Lightweight", 2000, 50, {"Avaible_Store"});
  // Both sum to 1500, at 300 a stat. Tie_B is written first, so Tie_A coming out ahead cannot be
  // due to the order of writing.
  roster.Add({"Tie_B", "Lightweight", 1500, {"Avaible_Store"}});
  roster.Add({"Tie_A", "Lightweight", 1500, {"Avaible_Store"}});
  // The legendary block has 27 stages, so this is just enough to fill it without a repeat.
  roster.AddMany("L", 27, "Middleweight", 3000, 50, {"Avaible_Store"});
  roster.AddMany("G", 2, "Heavyweight", 500, 10, {"generic"});
  ContentEngine content(roster.Root());
  CareerStageSwiping* ladder = Ladder();
  ASSERT_TRUE(ladder->First_Time_Career(kFighter));
  const auto list = StoredList(kFighter);
  // The second block (stages 90..) starts at the weakest: the two tied, in enumeration order.
  EXPECT_EQ(list[90], "Tie_A");
  EXPECT_EQ(list[91], "Tie_B");
  EXPECT_EQ(list[92], "R0");
  EXPECT_TRUE(ladder->All_Real_Guys.empty()) << "the sort empties its input";
  EXPECT_EQ(ladder->All_Real_Guys_Sorted.size(), 10u);
}

TEST(CareerList, ARealTierCareerFighterNeverMeetsItself) {
  RosterFolder roster;
  StandardRoster(roster, 11);
  roster.Add({"StandIn", "Lightweight", 800, {"Not_In_Career"}});
  ContentEngine content(roster.Root());
  // The preference and the argument below name the same fighter, so the ladder sees one career
  // fighter throughout.
  game::Stores::Prefs().SetString("Current_Career_Fighter", "R3");
  CareerStageSwiping* ladder = Ladder();
  ladder->DummyFighter_LW = game::GameContent::LoadTemplate("Fighters/StandIn");
  ASSERT_TRUE(ladder->First_Time_Career("R3"));
  const auto list = StoredList("R3");
  EXPECT_EQ(std::count(list.begin(), list.end(), "R3"), 0);
  // Eleven real fighters without R3 leave ten.
  EXPECT_EQ(ladder->All_Real_Guys_Sorted.size(), 10u);
}

TEST(CareerList, RegeneratingKeepsTheStageAndWritesTheListInOneRewrite) {
  RosterFolder roster;
  StandardRoster(roster, 10);
  ContentEngine content(roster.Root());
  // Stored before any list exists, so a career already under way meets a new draw. Generating must
  // keep the 37 and not reset it to 0.
  ContentEngine::Saves().Save(Tag("CareerStage"), 37);
  const auto writesBefore = ContentEngine::Saves().WriteCount(kFile);
  CareerStageSwiping* ladder = Ladder();
  ASSERT_TRUE(ladder->First_Time_Career(kFighter));
  // The 151 tags are the 150 opponents and the list length. The counter is read after the stage
  // was saved, so that save is not counted.
  EXPECT_EQ(ContentEngine::Saves().WriteCount(kFile), writesBefore + 1) << "151 tags, one rewrite";
  const auto first = StoredList(kFighter);
  ladder->RefreshCareer();
  const auto second = StoredList(kFighter);
  EXPECT_EQ(ContentEngine::Saves().LoadInt(Tag("CareerStage")).ValueOr(0), 37);
  EXPECT_EQ(ladder->CurrentStageCounter, 37);
  // Only the generics are shuffled, so only the first block can differ. The fixture's fixed seed
  // makes the outcome the same on every run.
  EXPECT_NE(first, second) << "a new draw of the generics";
  // No random choice is made from stage 90 on, so both lists must agree there.
  for (int j = 90; j < 150; ++j) EXPECT_EQ(first[j], second[j]) << "same shape at stage " << j;
  for (const std::string& name : second) EXPECT_FALSE(name.empty());
}

namespace {

// A stored 26-stage list of the first 26 names of a generated list, with or without its length.
std::vector<std::string> StoreOldList(bool withLength) {
  Ladder()->First_Time_Career(kFighter);
  auto list = StoredList(kFighter);
  auto& saves = ContentEngine::Saves();
  // The full list must go first, or the tags from stage 26 on would remain and the list would not
  // be short.
  saves.DeleteFile(kFile);
  auto batch = saves.BeginBatch(kFile);
  for (int i = 0; i < 26; ++i) batch.Save("Career_Opponent_Stage" + std::to_string(i), list[i]);
  batch.Save("CareerStage", 12);
  // Without this tag the length has to be found by counting the stored stages.
  if (withLength) batch.Save("Career_Max_Stages", 26);
  EXPECT_TRUE(batch.Commit());
  list.resize(26);
  return list;
}

}  // namespace

TEST(CareerList, AnOldShortListIsExtendedWithAndWithoutItsLengthTag) {
  for (bool withLength : {true, false}) {
    RosterFolder roster;
    StandardRoster(roster, 10);
    // Kept out of the tiers by its flag, so it can only appear in the list through
    // END_Career_Fight_LW, which must be set before loading.
    roster.Add({"FinalBoss", "Middleweight", 9000, {"Not_In_Career"}});
    ContentEngine content(roster.Root());
    const auto old = StoreOldList(withLength);
    CareerStageSwiping* ladder = Ladder();
    ladder->END_Career_Fight_LW = game::GameContent::LoadTemplate("Fighters/FinalBoss");
    ladder->Load_On_Start();
    EXPECT_EQ(ladder->LoadMaxStages, 26) << (withLength ? "stored" : "counted from the stage tags");
    const auto list = StoredList(kFighter);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(list[i], old[i]) << "kept stage " << i;
    // The added stages cycle through the real fighters from the weakest: stage 26 is R0, stage 36
    // is R0 again, and stage 148 is R2. The last stage is kept for the final fighter.
    for (int j = 26; j < 149; ++j) EXPECT_EQ(list[j], Real((j - 26) % 10)) << "stage " << j;
    EXPECT_EQ(list[149], "FinalBoss");
    EXPECT_EQ(ContentEngine::Saves().LoadInt(Tag("Career_Max_Stages")).ValueOr(0), 150);
    EXPECT_EQ(ContentEngine::Saves().LoadInt(Tag("CareerStage")).ValueOr(0), 12);
  }
}

TEST(CareerList, AnOldEntryNamingNoTemplateBecomesARealFighter) {
  RosterFolder roster;
  StandardRoster(roster, 10);
  ContentEngine content(roster.Root());
  StoreOldList(true);
  // The name has no fighter file behind it. Only this entry is to be replaced, and the warning has
  // to name it.
  ContentEngine::Saves().Save(Tag("Career_Opponent_Stage3"), std::string("Retired"));
  engine::LogCapture log;
  CareerStageSwiping* ladder = Ladder();
  ladder->Load_On_Start();
  EXPECT_EQ(StoredList(kFighter)[3], "R0");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Retired"));
}

TEST(CareerList, AShortRosterStillNamesATemplateAtEveryStage) {
  RosterFolder roster;
  roster.AddCareerFighter();
  // Three real and five legendary fighters with no generics cannot fill the blocks in the normal
  // way, so names must be reused across them.
  roster.AddMany("R", 3, "Lightweight", 1000, 50, {"Avaible_Store"});
  roster.AddMany("L", 5, "Middleweight", 3000, 50, {"Avaible_Store"});
  ContentEngine content(roster.Root());
  engine::LogCapture log;
  ASSERT_TRUE(Ladder()->First_Time_Career(kFighter));
  const auto list = StoredList(kFighter);
  EXPECT_EQ(list[4], "R0") << "fewer than nine real fighters: the cursor starts at the weakest";
  for (int j = 0; j < 150; ++j) {
    // Stops at an empty name, because the path built from it would name no fighter.
    ASSERT_FALSE(list[j].empty()) << "stage " << j;
    EXPECT_TRUE(engine::Resources::TemplateExists("Fighters/" + list[j])) << list[j];
  }
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "short"));
}

TEST(CareerList, NoTierIsAnErrorAndWritesNoList) {
  RosterFolder roster;
  roster.AddCareerFighter();
  // Both fighters in this roster are flagged out of the career, so the three tiers are empty and
  // there is nothing to draw from.
  roster.Add({"Monster", "Heavyweight", 900, {"Not_In_Career", "monster"}});
  ContentEngine content(roster.Root());
  engine::LogCapture log;
  EXPECT_FALSE(Ladder()->First_Time_Career(kFighter));
  EXPECT_FALSE(ContentEngine::Saves().Exists(Tag("Career_Opponent_Stage0")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no career fighters"));
}

// The list is one rewrite: when that rewrite dies (here: its temporary file cannot be made),
// the old shorter list stays whole with its own length, never half a new list.
TEST(CareerList, AListWriteKilledMidListLeavesTheOldListWhole) {
  RosterFolder roster;
  StandardRoster(roster, 10);
  ContentEngine content(roster.Root());
  // The old list must be stored before the temporary name is blocked below, or its own write would
  // fail too.
  const auto old = StoreOldList(true);
  const std::filesystem::path folder = std::filesystem::path(content.stores.Folder()) / "SaveFiles";
  // A folder now holds the name the store uses for its temporary file, so that file cannot be
  // opened for writing. The name must follow the store's own naming, or the write would succeed
  // and the test would check nothing.
  std::filesystem::create_directory(folder / (std::string("..") + kFile + ".tmp"));
  engine::LogCapture log;
  Ladder()->Load_On_Start();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "was not stored"));
  // Drops what is held in memory, so the list below is read from the file on disk.
  ContentEngine::Saves().ClearCache();
  const auto list = StoredList(kFighter);
  for (int i = 0; i < 26; ++i) EXPECT_EQ(list[i], old[i]);
  for (int i = 26; i < 150; ++i) EXPECT_TRUE(list[i].empty()) << "stage " << i;
  EXPECT_EQ(ContentEngine::Saves().LoadInt(Tag("Career_Max_Stages")).ValueOr(0), 26);
}

// On the shipped roster: the three tiers and a full list of loadable templates, and no custom,
// online, monster or stand-by template among them.
TEST(CareerList, TheShippedRosterGivesFullTiers) {
  // Depends on the real content folder, so a change to the fighter files can change the counts
  // expected here.
  ContentEngine content(gametest::ShippedContent());
  CareerStageSwiping* ladder = Ladder();
  ASSERT_TRUE(ladder->First_Time_Career(kFighter));
  EXPECT_EQ(ladder->All_Real_Guys_Sorted.size(), 10u);
  EXPECT_EQ(ladder->All_Legendary_Guys_Sorted.size(), 27u);
  EXPECT_GE(ladder->ALL_Generic_Fighters.size(), 3u);
  auto excluded = [](const FighterStats& f) {
    return f.YourFighter || f.Your_Customize_Fighter_LW || f.Your_Customize_Fighter_MW || f.Your_Customize_Fighter_HW ||
           f.Your_Customize_Fighter_Multiplayer || f.monster || f.Name == "MultiplayerOpponent" || f.Not_In_Career;
  };
  for (const auto* tier :
       {&ladder->All_Real_Guys_Sorted, &ladder->All_Legendary_Guys_Sorted, &ladder->ALL_Generic_Fighters}) {
    for (const auto& entry : *tier) {
      const FighterStats* record = entry->GetComponent<FighterStats>();
      ASSERT_NE(record, nullptr);
      EXPECT_FALSE(excluded(*record)) << record->Name;
    }
  }
  // Two real fighters share an integer strength.
  std::map<int, int> strengths;
  for (const auto& entry : ladder->All_Real_Guys_Sorted)
    ++strengths[LeagueSorting::StrengthOf(*entry->GetComponent<FighterStats>())];
  // A tie in the shipped data means that the rule for equal strengths matters in the real game and
  // not only in the made-up rosters.
  EXPECT_TRUE(std::any_of(strengths.begin(), strengths.end(), [](const auto& s) { return s.second > 1; }));
  // The stored names are checked as well as the tiers, since the list is what a later session
  // loads its opponents from.
  for (const std::string& name : StoredList(kFighter)) {
    const FighterStats* record = engine::Resources::Load<FighterStats>("Fighters/" + name);
    ASSERT_NE(record, nullptr) << name;
    EXPECT_FALSE(excluded(*record)) << name;
  }
}
