#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/game/GameRunner.h"
#include "apps/game/RunnerOptions.h"
#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/league/League.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

using e2e::Repository;

// From the menu on the data folder: answer the first pop-ups, then press the menu entry.
runner::RunResult RunEntry(const std::string& data, const std::string& entry, std::uint32_t seed = 5) {
  const std::string script = data + "/entry.txt";
  std::ofstream(script) << "clock realtime\n"
                           "0 wait 10 press \"Multiplayer Question/No\"\n"
                           "0 wait 10 press \"Sync Panel/Close\"\n"
                           "0 wait 5 press \"Main Menu/"
                        << entry << "\"\n";
  runner::RunnerOptions o;
  o.dataDir = data + "/data";
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = seed;
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o);
}

// The run's stored files, opened after the run.
struct Stored {
  explicit Stored(const std::string& data) { engine::Stores::Open(data + "/data"); }
  ~Stored() { engine::Stores::Close(); }
  engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
};

std::string Dump(engine::SaveFileStore& saves, const std::string& file) {
  std::string all;
  auto tags = saves.Tags(file);
  if (!tags) return all;
  for (const std::string& tag : tags.Value()) {
    all += tag + "=" + saves.LoadString(file + "?tag=" + tag).ValueOr("") +
           std::to_string(saves.LoadInt(file + "?tag=" + tag).ValueOr(-99)) + "\n";
  }
  return all;
}

}  // namespace

TEST(CareerLeagueRun, TheCareerEntryStoresTheLadderAndLightsTheFirstStage) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  const runner::RunResult r = RunEntry(data, "Career");
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.scriptFailures.empty());
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  EXPECT_TRUE(e2e::Has(r.transcript, "Scene: Career"));
  EXPECT_TRUE(e2e::Has(r.transcript, "Career: page 1/30, stages L...., box closed")) << e2e::All(r.transcript);
  Stored stored(data);
  for (int i = 0; i < 150; ++i) {
    EXPECT_TRUE(stored.Saves().Exists("My_LW_FighterCareer.txt?tag=Career_Opponent_Stage" + std::to_string(i))) << i;
  }
  EXPECT_EQ(stored.Saves().LoadInt("My_LW_FighterCareer.txt?tag=Career_Max_Stages").ValueOr(0), 150);
}

// A seeded season with the player as id 15 facing id 14; the player's won round and the next
// opening play round 0's bouts once and rank the table; a further opening changes nothing.
TEST(CareerLeagueRun, TheLeagueEntryDrawsASeasonAndPlaysEachRoundsBoutsOnce) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  {
    Stored stored(data);
    stored.Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  }
  runner::RunResult r = RunEntry(data, "League");
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  EXPECT_TRUE(e2e::Has(r.transcript, "Scene: League"));
  EXPECT_TRUE(e2e::Has(r.transcript, "League: round 0, opponent")) << e2e::All(r.transcript);
  std::string opponent14;
  {
    Stored stored(data);
    EXPECT_EQ(stored.Saves().LoadString("My_Cyber_League_Opponents.txt?tag=Opponent15").ValueOr(""), "My_LW_Fighter");
    opponent14 = stored.Saves().LoadString("My_Cyber_League_Opponents.txt?tag=Opponent14").ValueOr("");
    EXPECT_EQ(stored.Prefs().GetInt("League_OpponnentID", -1), 14);
    EXPECT_EQ(stored.Prefs().GetString("Player2"), opponent14);
    // The fight's end saves the won round as the ending does.
    game::League::SavePlayerFight(true);
  }
  r = RunEntry(data, "League");
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  EXPECT_TRUE(e2e::Has(r.transcript, "League: round 1, opponent")) << e2e::All(r.transcript);
  std::string afterBouts;
  {
    Stored stored(data);
    EXPECT_EQ(stored.Saves().LoadInt("MY_Cyber_League.txt?tag=Result0").ValueOr(-1), 1);
    EXPECT_EQ(stored.Saves().LoadInt("MY_Cyber_League.txt?tag=Stage").ValueOr(-1), 1);
    int played = 0;
    for (int id = 0; id < 16; ++id) {
      played +=
          stored.Saves().LoadInt("My_Cyber_League_Opponents.txt?tag=MatchesPlayed" + std::to_string(id)).ValueOr(0);
    }
    EXPECT_EQ(played, 16);
    afterBouts = Dump(stored.Saves(), "My_Cyber_League_Opponents.txt") + Dump(stored.Saves(), "MY_Cyber_League.txt");
  }
  RunEntry(data, "League", 9);
  Stored stored(data);
  EXPECT_EQ(Dump(stored.Saves(), "My_Cyber_League_Opponents.txt") + Dump(stored.Saves(), "MY_Cyber_League.txt"),
            afterBouts);
}

// At stage 4 a won fifth stage (booked by the development builds' simulate button) leaves the
// stage buttons off and the box pending; the box pays 125 Gold, 100 ability points and 5 boosts
// once, and the ladder moves to page 2 with its first stage lit.
TEST(CareerLeagueRun, TheFifthWonStageGivesTheBoxThatPaysOnce) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  {
    Stored stored(data);
    stored.Saves().Save("My_LW_FighterCareer.txt?tag=CareerStage", 4);
    stored.Prefs().SetInt("My_Selected_Opponent_Career_Stage", 4);
  }
  const std::string script = data + "/box.txt";
  std::ofstream(script) << "clock realtime\n"
                           "0 wait 10 press \"Multiplayer Question/No\"\n"
                           "0 wait 10 press \"Sync Panel/Close\"\n"
                           "0 wait 5 press \"Main Menu/Career\"\n"
                           "0 wait 20 pointer enter \"Ladder/Simulate\"\n"
                           "1 press \"Ladder/Simulate\"\n"
                           "2 press \"Ladder/Reward Box\"\n"
                           "5 press \"Reward/Collect\"\n";
  runner::RunnerOptions o;
  o.dataDir = data + "/data";
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = 2;
  o.logLevel = engine::LogLevel::Error;
  const runner::RunResult r = runner::RunGame(o);
  EXPECT_TRUE(r.scriptFailures.empty()) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int before = e2e::Find(r.transcript, "Career: page 1/30, stages ....., box to open");
  EXPECT_GE(before, 0) << e2e::All(r.transcript);
  EXPECT_TRUE(e2e::Has(r.transcript, "Career box: 125 Gold, 100 ability points, 5 boosts")) << e2e::All(r.transcript);
  EXPECT_GT(e2e::Find(r.transcript, "Career: page 2/30, stages L...., box closed", before), before);
  Stored stored(data);
  EXPECT_EQ(stored.Saves().LoadInt("My_LW_FighterCareer.txt?tag=CareerStage").ValueOr(0), 5);
  EXPECT_EQ(stored.Saves().LoadInt("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage").ValueOr(0), 1);
  EXPECT_EQ(stored.Prefs().GetInt("Gold"), 100 + 125);
  EXPECT_EQ(stored.Prefs().GetInt("AbillityPoints"), 100);
  EXPECT_EQ(stored.Prefs().GetInt("Boosts"), 5);
}
