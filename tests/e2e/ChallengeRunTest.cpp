#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "apps/game/RunnerOptions.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Repository;

// The first pop-ups answered, then the script's own lines (times after 0.1 s).
runner::RunResult RunFromMenu(const std::string& data, const std::string& lines, std::uint32_t seed = 3) {
  const std::string script = data + "/script.txt";
  std::ofstream(script) << "clock realtime\n"
                           "0 wait 10 press \"Multiplayer Question/No\"\n"
                           "0 wait 10 press \"Sync Panel/Close\"\n"
                        << lines;
  runner::RunnerOptions o;
  o.dataDir = data + "/data";
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = seed;
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o);
}

struct Stored {
  explicit Stored(const std::string& data) : stores(data + "/data") {}
  engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  engine::OpenStores stores;
  std::string Text(const std::string& address) { return Saves().LoadString(address).ValueOr(""); }
};

// A shipped fighter's strength: its five stats (100 when unset) added and truncated.
int Strength(const std::string& name) {
  std::ifstream in(Repository() + "/content/Fighters/" + name + ".json");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = engine::Json::ParseObject(text.str());
  if (!parsed) return -1;
  const engine::JsonValue& record = parsed.Value().at("FighterStats");
  float sum = 0.0f;
  for (const char* stat : {"Power", "Speed", "Health", "Defense", "Stamina"}) sum += record.value(stat, 100.0f);
  return static_cast<int>(sum);
}

std::vector<std::string> RoadOpponents(Stored& stored, const std::string& file) {
  std::vector<std::string> names;
  for (int i = 0; i < 7; ++i) names.push_back(stored.Text(file + "?tag=Opponent" + std::to_string(i)));
  return names;
}

}  // namespace

// The MW entry on a fresh folder: the picker shows the player's fighter, start enters it and the
// road draws seven distinct real fighters, weakest first, at the six cities and then the world
// tour, all stored; stage 1's button opens the versus screen against the first of them in its
// city. The entry again, with another seed, shows the same road.
TEST(ChallengeRun, TheMiddleweightRoadIsDrawnOnceStoredAndStartsItsFirstStage) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  const std::string lines =
      "0.1 press \"Main Menu/MW Challenge\"\n"
      "0.2 wait 10 press \"Picker/Start\"\n"
      "0.3 wait 10 press \"Road/Stage 1\"\n"
      "4 wait 10 pointer enter \"Controls/Fight\"\n";
  runner::RunResult r = RunFromMenu(data, lines);
  ASSERT_EQ(r.exitCode, 0) << e2e::All(r.transcript);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int picker = e2e::Find(r.transcript, "Picker: Rookie Player (My_LW_Fighter)");
  const int road = e2e::Find(r.transcript, "Road: MW_Challenge 1/7, opponents ");
  const int versus = e2e::Find(r.transcript, "Scene: Ch_Show_Fighter");
  ASSERT_GE(picker, 0) << e2e::All(r.transcript);
  ASSERT_GT(road, picker) << e2e::All(r.transcript);
  ASSERT_GT(versus, road) << e2e::All(r.transcript);
  const std::string roadLine = r.transcript[static_cast<std::size_t>(road)];

  std::vector<std::string> opponents;
  {
    Stored stored(data);
    EXPECT_EQ(stored.Text("MY_Challange_Middleweight.txt?tag=Name"), "My_LW_Fighter");
    opponents = RoadOpponents(stored, "MY_Challenge_MW_Opponents.txt");
    EXPECT_EQ(std::set<std::string>(opponents.begin(), opponents.end()).size(), 7u);
    for (std::size_t i = 1; i < opponents.size(); ++i) {
      EXPECT_LE(Strength(opponents[i - 1]), Strength(opponents[i])) << opponents[i - 1] << " " << opponents[i];
    }
    std::set<std::string> cities;
    for (int i = 0; i < 6; ++i) cities.insert(stored.Text("Challenge_Brawling_Rings.txt?tag=" + std::to_string(i)));
    EXPECT_EQ(cities, (std::set<std::string>{"Beijing", "Brooklyn", "Dubai", "Favela", "Mexico", "Moscow"}));
    EXPECT_EQ(stored.Text("Challenge_Brawling_Rings.txt?tag=6"), "Brawling_WorldTour");
    // Stage 1 against road opponent 0, in the road's first city.
    EXPECT_EQ(stored.Text("MY_Challange_Middleweight.txt?tag=MyOpponent"), opponents[0]);
    EXPECT_EQ(stored.Prefs().GetInt("My_Slected_Opponent_Stage", -1), 0);
    EXPECT_EQ(stored.Prefs().GetString("Map"), stored.Text("Challenge_Brawling_Rings.txt?tag=0"));
  }
  const int start = e2e::Find(r.transcript, "Hub: MW_Challenge stage 0 starts against " + opponents[0], road);
  EXPECT_GT(start, road) << e2e::All(r.transcript);
  EXPECT_LT(start, versus);
  EXPECT_TRUE(e2e::Has(r.transcript, "Selection: opponent ") &&
              e2e::Find(r.transcript, "(" + opponents[0] + ")", versus) > versus)
      << e2e::All(r.transcript);

  // Entered again: the router opens the stored road.
  r = RunFromMenu(data, "0.1 press \"Main Menu/MW Challenge\"\n0.2 wait 10 pointer enter \"Road/Stage 1\"\n", 11);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  EXPECT_FALSE(e2e::Has(r.transcript, "Scene: Ch_Fighter_Selection"));
  const int again = e2e::Find(r.transcript, "Road: MW_Challenge");
  ASSERT_GE(again, 0) << e2e::All(r.transcript);
  EXPECT_EQ(r.transcript[static_cast<std::size_t>(again)].substr(10), roadLine.substr(10));
}

// A Rumble road at stage 3 with 250 stored Gold: its take-the-gold button is shown; pressing it
// pays the Gold, deletes the entry, stage and opponents but keeps the rings, and opens the
// tournament picker (offline, so also without the cloud push going through).
TEST(ChallengeRun, TakingTheGoldOfARumbleRoadPaysItAndLeavesTheRoad) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  {
    Stored stored(data);
    stored.Saves().Save("MY_Challange_Rumble.txt?tag=Name", std::string("My_LW_Fighter"));
    stored.Saves().Save("Challenge_Stage_Rumble.txt?tag=Stage", 3);
    stored.Prefs().SetInt("Rumble_Challenge_StoredGold", 250);
    stored.Prefs().SetInt("_ChangedData", 1);
  }
  const runner::RunResult r = RunFromMenu(data,
                                          "0.1 press \"Main Menu/Rumble Challenge\"\n"
                                          "0.2 wait 10 press \"Road/Take The Gold\"\n"
                                          "1 wait 30 pointer enter \"Picker/Start\"\n");
  ASSERT_EQ(r.exitCode, 0) << e2e::All(r.transcript);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int road = e2e::Find(r.transcript, "Road: Rumble_Challenge 4/7, opponents HalHolloway IkeIvers");
  ASSERT_GE(road, 0) << e2e::All(r.transcript);
  EXPECT_NE(r.transcript[static_cast<std::size_t>(road)].find("stored gold 250, take-the-gold shown"),
            std::string::npos);
  const int took = e2e::Find(r.transcript, "Hub: took 250 Gold from the Rumble_Challenge road", road);
  EXPECT_GT(took, road) << e2e::All(r.transcript);
  EXPECT_GT(e2e::Find(r.transcript, "Scene: TournamentSelection", took), took) << e2e::All(r.transcript);
  Stored stored(data);
  EXPECT_EQ(stored.Prefs().GetInt("Gold"), 100 + 250);
  EXPECT_FALSE(stored.Prefs().HasKey("Rumble_Challenge_StoredGold"));
  EXPECT_FALSE(stored.Saves().Exists("MY_Challange_Rumble.txt?tag=Name"));
  EXPECT_FALSE(stored.Saves().Exists("Challenge_Stage_Rumble.txt"));
  EXPECT_FALSE(stored.Saves().Exists("MY_Challenge_Rumble_Opponents.txt"));
  EXPECT_TRUE(stored.Saves().Exists("Challenge_Standard_Rings.txt?tag=0"));
}

// The LW tournament from the menu: its picker enters the fighter and stores seven distinct
// opponents of the pool; the tree shows them. At stage 1 the semi-finals carry names; the reset
// deletes the entry and the stage.
TEST(ChallengeRun, TheLightweightTournamentStoresItsOpponentsShowsTheTreeAndResets) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  runner::RunResult r = RunFromMenu(data,
                                    "0.1 press \"Main Menu/LW Tournament\"\n"
                                    "0.2 wait 10 press \"Picker/Start\"\n"
                                    "0.3 wait 10 pointer enter \"Tree/Fight\"\n");
  ASSERT_EQ(r.exitCode, 0) << e2e::All(r.transcript);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  EXPECT_TRUE(e2e::Has(r.transcript, "Scene: Tournament_Fighter")) << e2e::All(r.transcript);
  EXPECT_TRUE(e2e::Has(r.transcript, "Tree: LW_Tournament stage 0; quarter-finals ")) << e2e::All(r.transcript);
  std::set<std::string> names;
  {
    Stored stored(data);
    EXPECT_EQ(stored.Text("MY_Tournament_Lightweight.txt?tag=Name"), "My_LW_Fighter");
    for (int i = 1; i <= 7; ++i)
      names.insert(stored.Text("MY_Tournament_Lightweight_Opponents.txt?tag=Name" + std::to_string(i)));
    EXPECT_EQ(names.size(), 7u);
    EXPECT_EQ(names.count(""), 0u);
    EXPECT_FALSE(stored.Saves().Exists("MY_Tournament_Lightweight_Opponents.txt?tag=Name8"));
    stored.Saves().Save("Tournament_Stage_LW.txt?tag=Stage", 1);
  }
  r = RunFromMenu(data,
                  "0.1 press \"Main Menu/LW Tournament\"\n"
                  "0.2 wait 10 press \"Hub/Reset\"\n"
                  "0.3 wait 10 pointer enter \"Tree/Fight\"\n");
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int tree = e2e::Find(r.transcript, "Tree: LW_Tournament stage 1; quarter-finals ");
  ASSERT_GE(tree, 0) << e2e::All(r.transcript);
  const std::string line = r.transcript[static_cast<std::size_t>(tree)];
  const std::string semis = line.substr(line.find("; semi-finals ") + 14);
  EXPECT_EQ(semis.find("-"), semis.find("; final ") + 8) << line;  // semi-finals named, final not yet
  EXPECT_GT(e2e::Find(r.transcript, "Hub: LW_Tournament reset", tree), tree) << e2e::All(r.transcript);
  Stored stored(data);
  EXPECT_FALSE(stored.Saves().Exists("MY_Tournament_Lightweight.txt?tag=Name"));
  EXPECT_FALSE(stored.Saves().Exists("Tournament_Stage_LW.txt?tag=Stage"));
}

// The survival lobby from the menu: it shows the career fighter with a new record at full
// health; start opens the survival fight of that fighter.
TEST(ChallengeRun, TheSurvivalLobbyCreatesTheRecordAndStartsItsFight) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  const runner::RunResult r = RunFromMenu(data,
                                          "0.1 press \"Main Menu/Survival\"\n"
                                          "0.2 wait 10 press \"Survival/Start\"\n");
  ASSERT_EQ(r.exitCode, 0) << e2e::All(r.transcript);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int lobby = e2e::Find(r.transcript, "Survival: My_LW_Fighter, wave 0 (best 0), survived 0");
  ASSERT_GE(lobby, 0) << e2e::All(r.transcript);
  const int fight = e2e::Find(r.transcript, "Scene: MMA_GameScene", lobby);
  ASSERT_GT(fight, lobby) << e2e::All(r.transcript);
  EXPECT_GT(e2e::Find(r.transcript, "Fight: Rookie Player", fight), fight) << e2e::All(r.transcript);
  Stored stored(data);
  EXPECT_EQ(stored.Text("Current_GameMode.txt?tag=Name"), "Survival");
  EXPECT_EQ(stored.Prefs().GetString("Player1"), "My_LW_Fighter");
  EXPECT_EQ(stored.Prefs().GetString("Current_Career_Fighter"), "My_LW_Fighter");
  EXPECT_GT(stored.Saves().LoadFloat("My_LW_Fighter-Zirer.txt?tag=MaxHealth").ValueOr(0.0f), 0.0f);
  EXPECT_EQ(stored.Saves().LoadInt("My_LW_Fighter-Zirer.txt?tag=CurrentWave").ValueOr(-1), 0);
}

// On "Career" at stage 10 with a second own fighter: the ability panel's first notice shows and a
// tier-1 pick is stored; the hub's right arrow makes the other fighter the career fighter and
// reloads the screen, which draws that fighter's ladder.
TEST(ChallengeRun, TheCareerHubStoresATierOnePickAndSwitchesTheCareerFighter) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  RunFromMenu(data, "0.1 press \"Main Menu/Career\"\n0.2 wait 10 pointer enter \"Career Hub/Right\"\n");
  {
    Stored stored(data);
    ASSERT_TRUE(stored.Saves().Exists("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage0"));
    stored.Saves().Save("My_LW_FighterCareer.txt?tag=CareerStage", 10);
    stored.Saves().Save("ALL_MY_FIGHTERS.txt?tag=RickyValdez", std::string("RickyValdez"));
  }
  const std::string script = data + "/hub.txt";
  std::ofstream(script) << "clock realtime\n"
                           "0 wait 10 press \"Main Menu/Career\"\n"
                           "0.1 wait 10 press \"Career Hub/Abilities\"\n"
                           "0.2 wait 10 press \"First Ability/Close\"\n"
                           "0.3 press \"Abilities/Pick 1\"\n"
                           "0.4 press \"Abilities/Pick 2\"\n"
                           "0.5 press \"Abilities/Pick 4\"\n"
                           "0.6 press \"Abilities/Close\"\n"
                           "0.7 press \"Career Hub/Right\"\n"
                           "1 wait 10 pointer enter \"Career Hub/Right\"\n";
  runner::RunnerOptions o;
  o.dataDir = data + "/data";
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = 4;
  o.logLevel = engine::LogLevel::Error;
  const runner::RunResult r = runner::RunGame(o);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  // Pick 4 is of the locked second tier: its button does not take the press.
  ASSERT_EQ(r.scriptFailures.size(), 1u) << e2e::All(r.scriptFailures);
  EXPECT_NE(r.scriptFailures[0].find("Pick 4"), std::string::npos) << r.scriptFailures[0];
  const int mine = e2e::Find(r.transcript, "Career hub: My_LW_Fighter (career fighter My_LW_Fighter)");
  ASSERT_GE(mine, 0) << e2e::All(r.transcript);
  EXPECT_GT(e2e::Find(r.transcript, "Career hub: RickyValdez (career fighter RickyValdez)", mine), mine)
      << e2e::All(r.transcript);
  const int first = e2e::Find(r.transcript, "Career ability: tier 1 pick ", mine);
  ASSERT_GT(first, mine) << e2e::All(r.transcript);
  EXPECT_GT(e2e::Find(r.transcript, "Career ability: tier 1 pick StaminaBoostOnCombo_Bool", first), first)
      << e2e::All(r.transcript);
  EXPECT_LT(e2e::Find(r.transcript, "Career ability: tier 2"), 0) << "the locked tier takes no pick";
  Stored stored(data);
  EXPECT_EQ(stored.Prefs().GetInt("ExtraTimeBlock_Bool", -1), 0);
  EXPECT_EQ(stored.Prefs().GetInt("StaminaBoostOnCombo_Bool", -1), 1);
  EXPECT_EQ(stored.Prefs().GetInt("ReducedStaminaCoost_Bool", -1), 0);
  EXPECT_FALSE(stored.Prefs().HasKey("ExtraTimeOnClinch_Bool"));
  EXPECT_EQ(stored.Prefs().GetInt("FirstTimeSpecialAbillity1", 0), 1);
  EXPECT_EQ(stored.Prefs().GetString("Current_Career_Fighter"), "RickyValdez");
  EXPECT_TRUE(stored.Saves().Exists("RickyValdezCareer.txt?tag=Career_Opponent_Stage0"));
}
