#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/GameModeFile.h"
#include "game/common/Transcript.h"
#include "game/modes/ChallengeScript.h"
#include "game/modes/ChallengeSelection.h"
#include "game/modes/LeagueSorting.h"
#include "game/scenes/ChallengeScenes.h"
#include "game/scenes/CharacterScene.h"
#include "game/scenes/GameSetup.h"
#include "tests/game/support/TempStores.h"

using engine::GameObject;
using game::ChallengeScenes;
using game::ChallengeScript;
using game::ChallengeSelection;

namespace {

std::string ShippedContent() {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  return std::string(root != nullptr ? root : ".") + "/content";
}

// The shipped challenge screens on fresh stores, the player owning "My_LW_Fighter".
class ChallengeScenesTest : public ::testing::Test {
 protected:
  ChallengeScenesTest() : driver(engine, 0.02f) {
    engine::Resources::SetContentRoot(ShippedContent());
    game::GameSetup::RegisterContent();
    ChallengeScenes::Register();
    game::CharacterScene::Register();
    engine::SceneManager::RegisterScene("MainMenu", [] {});
    engine::SceneManager::RegisterScene("MMA_GameScene", [] {});
    Saves().Save("ALL_MY_FIGHTERS.txt?tag=My_LW_Fighter", std::string("My_LW_Fighter"));
    engine::Random::InitState(7);
  }

  // Opens a scene in a mode and lets its start and its 0 s routine run.
  void Open(const std::string& scene, const std::string& mode) {
    game::GameModeFile::Write(mode);
    engine::SceneManager::LoadScene(scene);
    driver.StepFrames(3);
  }
  void Road(const std::string& mode, const std::string& entry, int stage = -1) {
    Saves().Save(entry + "?tag=Name", std::string("My_LW_Fighter"));
    if (stage >= 0) Saves().Save(game::ChallengeScript::FindMode(mode)->StageFile() + "?tag=Stage", stage);
    Open(ChallengeScenes::Road, mode);
  }
  static ChallengeScript* Hub() {
    GameObject* object = GameObject::Find(ChallengeScenes::HubObject);
    return object != nullptr ? object->GetComponent<ChallengeScript>() : nullptr;
  }
  static std::vector<std::string> Order(const ChallengeScript& hub) {
    std::vector<std::string> names;
    for (const auto& o : hub.ChallengeSorted_List)
      names.push_back(o ? o->GetComponent<game::FighterStats>()->Name : "");
    return names;
  }
  static std::vector<std::string> Stored(const std::string& file, const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i)
      names.push_back(Saves().LoadString(file + "?tag=" + prefix + std::to_string(i)).ValueOr(""));
    return names;
  }
  static int Strength(const std::string& name) {
    return game::LeagueSorting::StrengthOf(
        *game::GameContent::LoadTemplate("Fighters/" + name)->GetComponent<game::FighterStats>());
  }
  static std::string Text(const engine::Ref<engine::Text>& label) { return label ? label->GetText() : ""; }
  static engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  engine::Engine engine;
  gametest::TempStores stores;
  engine::HeadlessDriver driver;
};

}  // namespace

// Every shipped pool holds seven or more distinct fighters, each a template under Fighters/; the
// locations are the seven of the MW road in id order.
TEST_F(ChallengeScenesTest, TheShippedPoolsAndLocationsAreComplete) {
  ChallengeScenes::Values v;
  std::string error;
  ASSERT_TRUE(ChallengeScenes::Parse(*engine::Resources::ReadText("Scenes/ChallengeHub.json"), v, error)) << error;
  for (const auto* pool : {&v.challengeLW, &v.challengeHW, &v.challengeRumble, &v.challengePrison, &v.tournamentLW,
                           &v.tournamentMW, &v.tournamentHW, &v.tournamentRumble}) {
    EXPECT_GE(std::set<std::string>(pool->begin(), pool->end()).size(), 7u);
    for (const std::string& name : *pool) EXPECT_TRUE(engine::Resources::TemplateExists("Fighters/" + name)) << name;
  }
  for (const std::string& dummy : {v.dummyLW, v.dummyMW, v.dummyHW, v.dummyRumble}) {
    EXPECT_TRUE(engine::Resources::TemplateExists("Fighters/" + dummy)) << dummy;
  }
  EXPECT_EQ(v.locations, (std::vector<std::string>{"Beijing", "Brooklyn", "Dubai", "Favela", "Mexico", "Moscow",
                                                   "Brawling_WorldTour"}));
  EXPECT_FALSE(ChallengeScenes::Parse(R"({"challengeLW": ["../x"]})", v, error));
  EXPECT_FALSE(ChallengeScenes::Parse(R"({"roadFillSpeed": -1})", v, error));
}

// The roads by mode, with their files missing: the LW and HW ladders sorted by strength, the
// Rumble and Prison roads in editor order and stored with their rings, the MW road a seeded
// draw; the stage text and the take-the-gold button follow the stage.
TEST_F(ChallengeScenesTest, EachRoadIsBuiltAndStoredByItsMode) {
  struct Case {
    const char* mode;
    const char* entry;
    int stage;
    bool sorted, stored, gold;
    std::vector<std::string> firstTwo;
  } cases[] = {
      {"LW_Challenge", "MY_Challange_Lightweight.txt", 0, true, false, false, {"JonahKrell", "LioSantanez"}},
      {"HW_Challenge", "MY_Challange_Heavyweight.txt", 2, true, false, false, {"GenericJay", "BrockHarlan"}},
      {"Rumble_Challenge", "MY_Challange_Rumble.txt", 3, false, true, true, {"HalHolloway", "IkeIvers"}},
      {"Prison_Challenge", "MY_Challange_Prison.txt", 4, false, true, false, {"OttoOrsini", "PimPryce"}},
      {"MW_Challenge", "MY_Challange_Middleweight.txt", 6, true, true, true, {}},
  };
  for (const Case& c : cases) {
    Road(c.mode, c.entry, c.stage);
    ChallengeScript* hub = Hub();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->Built()) << c.mode;
    const std::vector<std::string> order = Order(*hub);
    ASSERT_EQ(order.size(), 7u) << c.mode;
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 7u) << c.mode;
    if (!c.firstTwo.empty()) {
      EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 2), c.firstTwo) << c.mode;
    }
    for (std::size_t i = 1; c.sorted && i < order.size(); ++i) {
      EXPECT_LE(Strength(order[i - 1]), Strength(order[i])) << c.mode;
    }
    EXPECT_EQ(Text(hub->stageText), std::to_string(c.stage + 1) + "/7") << c.mode;
    const std::string opponents = ChallengeScript::FindMode(c.mode)->OpponentsFile();
    if (c.stored) {
      EXPECT_EQ(Stored(opponents, "Opponent", 0, 6), order) << c.mode;
      EXPECT_TRUE(Saves().Exists(ChallengeScript::FindMode(c.mode)->RingFile() + "?tag=0")) << c.mode;
    } else {
      EXPECT_TRUE(opponents.empty()) << c.mode;
    }
    if (ChallengeScript::FindMode(c.mode)->OwnRoad()) {
      EXPECT_EQ(hub->goldCase->ActiveSelf(), c.gold) << c.mode;
    }
  }
}

// A stored road is read back: reopened with another seed, the MW road keeps its opponents and
// locations; a Rumble opponents file other than the editor order is the road.
TEST_F(ChallengeScenesTest, AStoredRoadIsReadBackAtTheNextVisit) {
  Road("MW_Challenge", "MY_Challange_Middleweight.txt");
  const std::vector<std::string> first = Order(*Hub());
  const std::vector<std::int32_t> locations = Hub()->locationIDs;
  EXPECT_EQ(locations.back(), 6);
  EXPECT_EQ(std::set<std::int32_t>(locations.begin(), locations.end() - 1).size(), 6u);
  engine::Random::InitState(99);
  Open(ChallengeScenes::Road, "MW_Challenge");
  EXPECT_EQ(Order(*Hub()), first);
  EXPECT_EQ(Hub()->locationIDs, locations);

  const std::vector<std::string> mine{"ZedZamora", "YuriYardley", "XanXiong", "WesWhitlock",
                                      "VanVance",  "UgoUlrich",   "TyThorne"};
  for (int i = 0; i < 7; ++i)
    Saves().Save("MY_Challenge_Rumble_Opponents.txt?tag=Opponent" + std::to_string(i),
                 mine[static_cast<std::size_t>(i)]);
  Road("Rumble_Challenge", "MY_Challange_Rumble.txt");
  EXPECT_EQ(Order(*Hub()), mine);
}

// Damaged files: the mode starts afresh (entry, stage and opponents gone, stored gold kept) and
// its picker opens.
TEST_F(ChallengeScenesTest, DamagedRoadFilesResetTheModeAndOpenThePicker) {
  struct Case {
    const char* what;
    const char* address;
    const char* text;
    int number;
  } cases[] = {
      {"an entry naming no fighter", "MY_Challange_Rumble.txt?tag=Name", "Nobody", 0},
      {"an opponents file short of seven", "MY_Challenge_Rumble_Opponents.txt?tag=Opponent0", "IkeIvers", 0},
      {"a negative stage", "Challenge_Stage_Rumble.txt?tag=Stage", nullptr, -2},
  };
  for (const Case& c : cases) {
    Saves().DeleteAll();
    Saves().Save("ALL_MY_FIGHTERS.txt?tag=My_LW_Fighter", std::string("My_LW_Fighter"));
    Saves().Save("MY_Challange_Rumble.txt?tag=Name", std::string("My_LW_Fighter"));
    Prefs().SetInt("Rumble_Challenge_StoredGold", 40);
    if (c.text != nullptr) {
      Saves().Save(c.address, std::string(c.text));
    } else {
      Saves().Save(c.address, c.number);
    }
    game::Transcript::Current().Clear();
    Open(ChallengeScenes::Road, "Rumble_Challenge");
    const auto& lines = game::Transcript::Current().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
      return l.find("Hub: the Rumble_Challenge files are damaged (") != std::string::npos &&
             l.find("); the mode starts afresh") != std::string::npos;
    })) << c.what;
    EXPECT_FALSE(Saves().Exists("MY_Challange_Rumble.txt")) << c.what;
    EXPECT_FALSE(Saves().Exists("MY_Challenge_Rumble_Opponents.txt")) << c.what;
    EXPECT_FALSE(Saves().Exists("Challenge_Stage_Rumble.txt")) << c.what;
    EXPECT_EQ(Prefs().GetInt("Rumble_Challenge_StoredGold", 0), 40) << c.what;
    driver.StepSeconds(3.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Ch_Fighter_Selection") << c.what;
  }
}

// Take-the-gold does nothing without a stored-gold key; the reset deletes by mode and keeps the
// rings and the locations.
TEST_F(ChallengeScenesTest, TakeTheGoldNeedsItsKeyAndTheResetDeletesByMode) {
  Road("Prison_Challenge", "MY_Challange_Prison.txt", 3);
  Hub()->TakeTheGold();
  driver.StepSeconds(1.0f);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), ChallengeScenes::Road);
  EXPECT_TRUE(Saves().Exists("MY_Challange_Prison.txt?tag=Name"));

  struct Case {
    const char* mode;
    const char* entry;
    const char* keptFile;  // the rings or locations, else a file that keeps its other tags
  } cases[] = {
      {"Prison_Challenge", "MY_Challange_Prison.txt", "Challenge_Prison_Rings.txt"},
      {"MW_Challenge", "MY_Challange_Middleweight.txt", "Challenge_Brawling_Rings.txt"},
      {"Rumble_Challenge", "MY_Challange_Rumble.txt", "Challenge_Standard_Rings.txt"},
      {"LW_Challenge", "MY_Challange_Lightweight.txt", "MY_Challange_Lightweight.txt"},
  };
  for (const Case& c : cases) {
    const ChallengeScript::Mode* m = ChallengeScript::FindMode(c.mode);
    Road(c.mode, c.entry, 2);
    Saves().Save(std::string(c.entry) + "?tag=MyOpponent", std::string("IkeIvers"));
    if (!m->StoredGoldKey().empty()) Prefs().SetInt(m->StoredGoldKey(), 10);
    Hub()->Reset_Challenge();
    EXPECT_FALSE(Saves().Exists(std::string(c.entry) + "?tag=Name")) << c.mode;
    EXPECT_FALSE(Saves().Exists(m->StageFile() + "?tag=Stage")) << c.mode;
    EXPECT_TRUE(Saves().Exists(c.keptFile)) << c.mode;
    if (!m->StoredGoldKey().empty()) {
      EXPECT_FALSE(Prefs().HasKey(m->StoredGoldKey())) << c.mode;
      EXPECT_FALSE(Saves().Exists(m->OpponentsFile())) << c.mode;
    }
    // The screen is not rebuilt, and its stage start now opens the picker.
    Hub()->StartChallenge(0);
    driver.StepSeconds(4.0f);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Ch_Fighter_Selection") << c.mode;
  }
}

// A mode tab to a run whose stage has passed the last one follows the router: the stage tag
// goes (its file's other tags stay) and the menu opens; one stage short, the tab builds it.
TEST_F(ChallengeScenesTest, ATabToAFinishedRunClearsItsStageAndOpensTheMenu) {
  struct Case {
    const char* mode;
    const char* entry;
    const char* stageTag;
    int stage;
    bool finished;
  } cases[] = {
      {"MW_Challenge", "MY_Challange_Middleweight.txt", "Challenge_Stage_MW.txt?tag=Stage", 7, true},
      {"MW_Challenge", "MY_Challange_Middleweight.txt", "Challenge_Stage_MW.txt?tag=Stage", 6, false},
      {"LW_Tournament", "MY_Tournament_Lightweight.txt", "Tournament_Stage_LW.txt?tag=Stage", 3, true},
      {"CyberLeague_PlayOffs", "MY_Cyber_League.txt", "My_Cyber_League.txt?tag=PlayOffStage", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.stage));
    Road("LW_Challenge", "MY_Challange_Lightweight.txt");
    ASSERT_TRUE(Hub()->Built());
    Saves().Save(std::string(c.entry) + "?tag=Name", std::string("My_LW_Fighter"));
    Saves().Save(c.stageTag, c.stage);
    Hub()->ChangeGameMode(c.mode);
    driver.StepSeconds(1.0f);
    EXPECT_EQ(Saves().Exists(c.stageTag), !c.finished);
    EXPECT_TRUE(Saves().Exists(std::string(c.entry) + "?tag=Name"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), c.finished ? "MainMenu" : ChallengeScenes::Road);
    if (!c.finished) {
      EXPECT_EQ(game::GameModeFile::Read(), c.mode);
      EXPECT_EQ(Hub()->YourStageInt, c.stage);
    }
    Saves().DeleteAll();
    Saves().Save("ALL_MY_FIGHTERS.txt?tag=My_LW_Fighter", std::string("My_LW_Fighter"));
  }
}

// A tree: the stronger of a computer pair goes on, the second on equal strength; an opponent
// that is the player's own fighter gives way to the dummy, placed last.
TEST_F(ChallengeScenesTest, ATreeSeedsItsPairsByStrengthAndReplacesThePlayersOwnFighter) {
  Saves().Save("MY_Tournament_Lightweight.txt?tag=Name", std::string("My_LW_Fighter"));
  // o1 and o2 have equal strength (3400); o3 is weaker than o4.
  const std::vector<std::string> names{"RickyValdez", "JinHayashi",    "IvoBrankov", "EliCastro",
                                       "AbeOkafor",   "My_LW_Fighter", "NikoPetrak"};
  for (int i = 1; i <= 7; ++i) {
    Saves().Save("MY_Tournament_Lightweight_Opponents.txt?tag=Name" + std::to_string(i),
                 names[static_cast<std::size_t>(i - 1)]);
  }
  Saves().Save("Tournament_Stage_LW.txt?tag=Stage", 1);
  Open(ChallengeScenes::Tree, "LW_Tournament");
  ChallengeScript* hub = Hub();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->Built());
  auto name = [](const engine::Ref<GameObject>& o) { return o->GetComponent<game::FighterStats>()->Name; };
  ASSERT_EQ(hub->Tournament_Stage1_List.size(), 8u);
  EXPECT_EQ(name(hub->Tournament_Stage1_List[7]), "StandInLight");
  EXPECT_EQ(name(hub->Tournament_Stage1_List[6]), "NikoPetrak");
  ASSERT_EQ(hub->Tournament_Stage2_List.size(), 4u);
  EXPECT_EQ(name(hub->Tournament_Stage2_List[1]), "IvoBrankov");  // equal strength: the second
  EXPECT_EQ(name(hub->Tournament_Stage2_List[2]), "AbeOkafor");
  EXPECT_EQ(Text(hub->Tournament_Stage2_Names[1]), "Brankov");
  EXPECT_EQ(Text(hub->Tournament_Stage3_Names[0]), "-");
  // A stage start writes the opponent the shown stage names.
  hub->StartChallenge(0);
  driver.StepSeconds(3.0f);
  EXPECT_EQ(Saves().LoadString("MY_Tournament_Lightweight.txt?tag=MyOpponent").ValueOr(""), "IvoBrankov");
  EXPECT_EQ(Prefs().GetInt("My_Slected_Opponent_Stage_Tournament", -1), 0);
}

// Play-offs with the player third among the finalists: the finals file is rewritten with the
// player first, and the seeding follows the rewritten order.
TEST_F(ChallengeScenesTest, PlayOffsPutThePlayerFirstAndSeedTheRest) {
  Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  Saves().Save("My_Cyber_League_Opponents.txt?tag=Opponent15", std::string("My_LW_Fighter"));
  const std::vector<std::string> finals{"AbeOkafor", "CalRenshaw", "My_LW_Fighter", "DaleStroud",
                                        "EliCastro", "JinHayashi", "LukaVrana",     "MateoRuiz"};
  for (int i = 0; i < 8; ++i)
    Saves().Save("My_CyberLeague_PlayOffs_Finals.txt?tag=Opponent" + std::to_string(i),
                 finals[static_cast<std::size_t>(i)]);
  Open(ChallengeScenes::Tree, "CyberLeague_PlayOffs");
  ChallengeScript* hub = Hub();
  ASSERT_TRUE(hub->Built());
  EXPECT_EQ(Stored("My_CyberLeague_PlayOffs_Finals.txt", "Opponent", 0, 7),
            (std::vector<std::string>{"My_LW_Fighter", "CalRenshaw", "AbeOkafor", "DaleStroud", "EliCastro",
                                      "JinHayashi", "LukaVrana", "MateoRuiz"}));
  // Entrants e0..e6 are finalists 1..7; the opponents are e6, e2, e3, e1, e4, e0, e5.
  std::vector<std::string> seeded;
  for (const auto& o : hub->sortedPlayOffFighters) seeded.push_back(o->GetComponent<game::FighterStats>()->Name);
  EXPECT_EQ(seeded, (std::vector<std::string>{"MateoRuiz", "DaleStroud", "EliCastro", "AbeOkafor", "JinHayashi",
                                              "CalRenshaw", "LukaVrana"}));
}

// The picker: the own fighters in roster order, the first display the last of them, wrapping
// both ways; the boosted stats; nobody in the heavyweight modes.
TEST_F(ChallengeScenesTest, ThePickerCarouselShowsBoostedStatsAndOffersNobodyInHeavyweightModes) {
  for (const char* owned : {"RickyValdez", "JonahKrell"})
    Saves().Save(std::string("ALL_MY_FIGHTERS.txt?tag=") + owned, std::string(owned));
  Open("Ch_Fighter_Selection", "LW_Challenge");
  GameObject* object = GameObject::Find(ChallengeScenes::PickerObject);
  ASSERT_NE(object, nullptr);
  ChallengeSelection* picker = object->GetComponent<ChallengeSelection>();
  ASSERT_EQ(picker->All_Avaible_In_This_Category.size(), 3u);
  auto shown = [picker] { return picker->Script_Prefab_Player1->Name; };
  const std::string last = shown();
  EXPECT_EQ(Prefs().GetString("Player1"), last);
  picker->Player1SwipeR();
  const std::string first = shown();
  EXPECT_NE(first, last);
  picker->Player1SwipeL();
  EXPECT_EQ(shown(), last);

  GameObject* fighter = GameObject::Create("Boosted");
  auto* record = fighter->AddComponent<game::FighterStats>();
  record->Name = "Boosted";
  record->Health = 160;
  for (int boost : {0, 5}) {
    Prefs().SetInt("PermanentBoostBoosted", boost);
    picker->CreatePlayer1(fighter, picker->Player1GO.Get());
    EXPECT_EQ(Text(picker->Player1Health), boost == 0 ? "160" : "168");
  }

  Open("Ch_Fighter_Selection", "HW_Challenge");
  picker = GameObject::Find(ChallengeScenes::PickerObject)->GetComponent<ChallengeSelection>();
  EXPECT_TRUE(picker->All_Avaible_In_This_Category.empty());
  EXPECT_FALSE(picker->Script_Prefab_Player1);
  picker->Save_Player_When_Click_On_Start();
  EXPECT_FALSE(Saves().Exists("MY_Challange_Heavyweight.txt"));
}

// Start in a tournament with a pool of 12 over a file holding ten names: ten deleted, seven
// written from the shuffled pool, no eighth left; the league's start writes only its entry.
TEST_F(ChallengeScenesTest, StartWritesSevenOpponentsOverOlderNames) {
  Open("TournamentSelection", "LW_Tournament");
  ChallengeSelection* picker = GameObject::Find(ChallengeScenes::PickerObject)->GetComponent<ChallengeSelection>();
  picker->TournamentFighters_LW.clear();
  for (const char* name : {"AbeOkafor", "CalRenshaw", "DaleStroud", "EliCastro", "JinHayashi", "JonahKrell",
                           "KenjiMorrow", "LioSantanez", "LukaVrana", "MateoRuiz", "NikoPetrak", "RuiFontes"}) {
    picker->TournamentFighters_LW.emplace_back(game::GameContent::LoadTemplate(std::string("Fighters/") + name));
  }
  for (int i = 1; i <= 10; ++i)
    Saves().Save("MY_Tournament_Lightweight_Opponents.txt?tag=Name" + std::to_string(i), std::string("Old"));
  picker->Save_Player_When_Click_On_Start();
  EXPECT_EQ(Saves().LoadString("MY_Tournament_Lightweight.txt?tag=Name").ValueOr(""), "My_LW_Fighter");
  const std::vector<std::string> written = Stored("MY_Tournament_Lightweight_Opponents.txt", "Name", 1, 7);
  EXPECT_EQ(std::set<std::string>(written.begin(), written.end()).size(), 7u);
  EXPECT_EQ(std::set<std::string>(written.begin(), written.end()).count("Old"), 0u);
  for (int i = 8; i <= 10; ++i)
    EXPECT_FALSE(Saves().Exists("MY_Tournament_Lightweight_Opponents.txt?tag=Name" + std::to_string(i)));
  for (std::size_t i = 0; i < 7; ++i)
    EXPECT_EQ(written[i], picker->TournamentFighters_LW[i]->GetComponent<game::FighterStats>()->Name);

  game::GameModeFile::Write("CyberLeague");
  picker->Save_Player_When_Click_On_Start();
  EXPECT_EQ(Saves().LoadString("MY_Cyber_League.txt?tag=Name").ValueOr(""), "My_LW_Fighter");
  EXPECT_FALSE(Saves().Exists("MY_Tournament_Rumble_Opponents.txt"));
}
