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

// A runner run from the menu on the data folder, played by the script's text.
runner::RunResult RunScript(const std::string& data, const std::string& text, std::uint32_t seed) {
  const std::string script = data + "/script.txt";
  std::ofstream(script) << text;
  runner::RunnerOptions o;
  o.dataDir = data + "/data";
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = seed;
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o);
}

// From the menu on the data folder: answer the first pop-ups, then press the menu entry.
runner::RunResult RunEntry(const std::string& data, const std::string& entry, std::uint32_t seed = 5) {
  return RunScript(data,
                   "clock realtime\n"
                   "0 wait 10 press \"Multiplayer Question/No\"\n"
                   "0 wait 10 press \"Sync Panel/Close\"\n"
                   "0 wait 5 press \"Main Menu/" +
                       entry + "\"\n",
                   seed);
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
  const runner::RunResult r = RunScript(data,
                                        "clock realtime\n"
                                        "0 wait 10 press \"Multiplayer Question/No\"\n"
                                        "0 wait 10 press \"Sync Panel/Close\"\n"
                                        "0 wait 5 press \"Main Menu/Career\"\n"
                                        "0 wait 20 pointer enter \"Ladder/Simulate\"\n"
                                        "1 press \"Ladder/Simulate\"\n"
                                        "2 press \"Ladder/Reward Box\"\n"
                                        "5 press \"Reward/Collect\"\n",
                                        2);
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

// The league screen at round 0 shows fighter 14's icon in the first slot and the others locked,
// the detail stats and the baked icon, and leaves no studio behind; once the round is won (saved
// as the fight's end saves it) the reopened screen marks the first slot won in green and shows
// fighter 1 in the next, after round 0's seven bouts.
TEST(CareerLeagueRun, TheLeagueStripShowsTheRoundsOpponentsAndResults) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  {
    Stored stored(data);
    stored.Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  }
  runner::RunResult r = RunEntry(data, "League", 6);
  EXPECT_TRUE(r.scriptFailures.empty()) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  std::string first, second;
  {
    Stored stored(data);
    first = stored.Saves().LoadString("My_Cyber_League_Opponents.txt?tag=Opponent14").ValueOr("?");
    second = stored.Saves().LoadString("My_Cyber_League_Opponents.txt?tag=Opponent1").ValueOr("?");
    game::League::SavePlayerFight(true);
  }
  std::string locked;
  for (int i = 1; i < 15; ++i) locked += " " + std::to_string(i) + ".locked";
  EXPECT_TRUE(e2e::Has(r.transcript, "League strip: 0." + first + locked)) << e2e::All(r.transcript);
  EXPECT_TRUE(
      e2e::Has(r.transcript, "League fighter: Rookie Player, CA, STANDARD, 800; detail 160 160 160 160 160 = 800"))
      << e2e::All(r.transcript);
  const int icon = e2e::Find(r.transcript, "League icon: 512x512 from PlayerIconCaptureRig/IconCamera, drawn ");
  ASSERT_GE(icon, 0) << e2e::All(r.transcript);
  const std::string& line = r.transcript[static_cast<std::size_t>(icon)];
  EXPECT_NE(line.find("PlayerIconCaptureRig/FighterAnchor/IconFighter/Mesh"), std::string::npos) << line;
  EXPECT_NE(line.find("lit by PlayerIconCaptureRig/Key Light, PlayerIconCaptureRig/Fill Light; studio gone, "
                      "scene lights back"),
            std::string::npos)
      << line;

  r = RunEntry(data, "League", 6);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int bouts = e2e::Find(r.transcript, "League bouts of round 0: ");
  ASSERT_GE(bouts, 0) << e2e::All(r.transcript);
  const std::string& played = r.transcript[static_cast<std::size_t>(bouts)];
  int beaten = 0;
  for (auto at = played.find(" beat "); at != std::string::npos; at = played.find(" beat ", at + 1)) ++beaten;
  EXPECT_EQ(beaten, 7) << played;
  EXPECT_TRUE(e2e::Has(r.transcript, "League strip: 0." + first + " W green 1." + second + " 2.locked"))
      << e2e::All(r.transcript);
  Stored stored(data);
  EXPECT_EQ(stored.Saves().LoadInt("MY_Cyber_League.txt?tag=Result0").ValueOr(-1), 1);
  EXPECT_EQ(stored.Saves().LoadInt("MY_Cyber_League.txt?tag=Stage").ValueOr(-1), 1);
}
