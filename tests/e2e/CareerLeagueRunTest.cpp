#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "apps/game/RunnerOptions.h"
#include "engine/core/Log.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/league/League.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Repository;

// A runner run from the menu on the data folder, played by the input script at the path.
runner::RunResult RunFile(const std::string& data, const std::string& script, std::uint32_t seed) {
  runner::RunnerOptions o;
  o.dataDir = data + "/data";
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = seed;
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o);
}

// The same, played by the script's text.
runner::RunResult RunScript(const std::string& data, const std::string& text, std::uint32_t seed) {
  const std::string script = data + "/script.txt";
  std::ofstream(script) << text;
  return RunFile(data, script, seed);
}

// The same, played by a shipped input script.
runner::RunResult RunShipped(const std::string& data, const std::string& script, std::uint32_t seed) {
  return RunFile(data, Repository() + "/content/InputScripts/" + script, seed);
}

// A line's time stamp ("[  12.50] ...") in seconds.
double Stamp(const std::vector<std::string>& lines, int at) {
  return std::stod(lines[static_cast<std::size_t>(at)].substr(1));
}

// How many lines hold the text.
int Count(const std::vector<std::string>& lines, const std::string& text) {
  int n = 0;
  for (int at = e2e::Find(lines, text); at >= 0; at = e2e::Find(lines, text, at + 1)) ++n;
  return n;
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
  explicit Stored(const std::string& data) : stores(data + "/data") {}
  engine::SaveFileStore& Saves() { return engine::Stores::SaveFiles(); }
  engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }
  engine::OpenStores stores;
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

// The season's two files, tag by tag.
std::string LeagueFiles(engine::SaveFileStore& saves) {
  return Dump(saves, "My_Cyber_League_Opponents.txt") + Dump(saves, "MY_Cyber_League.txt");
}

// The matches played by the season's 16 fighters, summed.
int MatchesPlayed(engine::SaveFileStore& saves) {
  int played = 0;
  for (int id = 0; id < 16; ++id) {
    played += saves.LoadInt("My_Cyber_League_Opponents.txt?tag=MatchesPlayed" + std::to_string(id)).ValueOr(0);
  }
  return played;
}

// The bouts of a "League bouts of round" line.
int Bouts(const std::string& played) {
  int beaten = 0;
  for (auto at = played.find(" beat "); at != std::string::npos; at = played.find(" beat ", at + 1)) ++beaten;
  return beaten;
}

// The first page's box paid once after the fifth stage's win: stage 5 stored, the box counted,
// 125 Gold (on the first grant's 100), 100 ability points and 5 boosts added.
void ExpectFirstBoxPaid(const std::string& data, int abilityPointsBefore) {
  Stored stored(data);
  EXPECT_EQ(stored.Saves().LoadInt("My_LW_FighterCareer.txt?tag=CareerStage").ValueOr(0), 5);
  EXPECT_EQ(stored.Saves().LoadInt("My_LW_FighterCareerRewards.txt?tag=CareerBoxStage").ValueOr(0), 1);
  EXPECT_EQ(stored.Prefs().GetInt("Gold"), 100 + 125);
  EXPECT_EQ(stored.Prefs().GetInt("AbillityPoints"), abilityPointsBefore + 100);
  EXPECT_EQ(stored.Prefs().GetInt("Boosts"), 5);
}

// The versus screen after the scene line shows both fighters, dressed, in the screen's poses:
// the career fighter first, then the opponent.
void ExpectShown(const std::vector<std::string>& lines, int scene, const std::string& pose1, const std::string& pose2) {
  const int shown = e2e::Find(lines, "Shown fighters: My_LW_Fighter in " + pose1 + " (skin Skin_", scene);
  ASSERT_GT(shown, scene) << e2e::All(lines);
  const std::string& line = lines[static_cast<std::size_t>(shown)];
  const auto second = line.find(" in " + pose2 + " (skin Skin_");
  EXPECT_NE(second, std::string::npos) << line;
  EXPECT_NE(line.find("gloves Gloves_"), std::string::npos) << line;
  EXPECT_NE(line.find(", scale 1.00, head ["), std::string::npos) << line;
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
    EXPECT_EQ(MatchesPlayed(stored.Saves()), 16);
    afterBouts = LeagueFiles(stored.Saves());
  }
  RunEntry(data, "League", 9);
  Stored stored(data);
  EXPECT_EQ(LeagueFiles(stored.Saves()), afterBouts);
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
  ExpectFirstBoxPaid(data, 0);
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
  EXPECT_EQ(Bouts(played), 7) << played;
  EXPECT_TRUE(e2e::Has(r.transcript, "League strip: 0." + first + " W green 1." + second + " 2.locked"))
      << e2e::All(r.transcript);
  Stored stored(data);
  EXPECT_EQ(stored.Saves().LoadInt("MY_Cyber_League.txt?tag=Result0").ValueOr(-1), 1);
  EXPECT_EQ(stored.Saves().LoadInt("MY_Cyber_League.txt?tag=Stage").ValueOr(-1), 1);
}

// The career's first stage fought in the ring from the versus screen on a fresh data folder
// (CareerFight.txt, seed 3: won on points, no cheat): the ladder first shows page 1 with stage 1
// lit, and the board's exit comes back to it with stage 2 lit; the win is stored.
TEST(CareerLeagueRun, AWonFightFromTheVersusScreenLightsTheNextStage) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  const runner::RunResult r = RunShipped(data, "CareerFight.txt", 3);
  ASSERT_EQ(r.exitCode, 0) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int ladder = e2e::Find(r.transcript, "Career: page 1/30, stages L...., box closed");
  ASSERT_GE(ladder, 0) << e2e::All(r.transcript);
  const int show = e2e::Find(r.transcript, "Scene: CareerShow", ladder);
  ASSERT_GT(show, ladder) << e2e::All(r.transcript);
  ExpectShown(r.transcript, show, "SelectionAnimP1", "SelectionAnimP2");
  // The fight follows the fight button at once (the ready pause), not a script's later wait.
  const int fight = e2e::Find(r.transcript, "Scene: MMA_GameScene", show);
  ASSERT_GT(fight, show);
  EXPECT_LT(Stamp(r.transcript, fight) - Stamp(r.transcript, show), 3.0) << e2e::All(r.transcript);
  const int won = e2e::Find(r.transcript, "Verdict: the player wins", fight);
  ASSERT_GT(won, fight) << e2e::All(r.transcript);
  EXPECT_GT(e2e::Find(r.transcript, "Career: page 1/30, stages oL..., box closed", won), won) << e2e::All(r.transcript);
  Stored stored(data);
  EXPECT_EQ(stored.Saves().LoadInt("My_LW_FighterCareer.txt?tag=CareerStage").ValueOr(0), 1);
  EXPECT_EQ(stored.Saves().LoadInt("My_LW_Fighter.txt?tag=Career_Wins").ValueOr(0), 1);
}

// At stage 4 the fifth stage fought in the ring from the press conference (CareerPress.txt,
// seed 3: won on points, no cheat): the stage buttons go off with the box to open; the box pays
// 125 Gold, 100 ability points and 5 boosts once, and the ladder moves to page 2, stage 1 lit.
TEST(CareerLeagueRun, TheFifthStageWonFromThePressConferencePaysTheBoxOnce) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  {
    Stored stored(data);
    stored.Saves().Save("My_LW_FighterCareer.txt?tag=CareerStage", 4);
  }
  const runner::RunResult r = RunShipped(data, "CareerPress.txt", 3);
  ASSERT_EQ(r.exitCode, 0) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int press = e2e::Find(r.transcript, "Scene: CareerPress");
  ASSERT_GE(press, 0) << e2e::All(r.transcript);
  EXPECT_LT(e2e::Find(r.transcript, "Career: page 1/30, stages ooooL, box closed"), press);
  ExpectShown(r.transcript, press, "Taunts Press P1", "Taunts Press P2");
  const int won = e2e::Find(r.transcript, "Verdict: the player wins", press);
  ASSERT_GT(won, press) << e2e::All(r.transcript);
  const int off = e2e::Find(r.transcript, "Career: page 1/30, stages ....., box to open", won);
  ASSERT_GT(off, won) << e2e::All(r.transcript);
  EXPECT_EQ(Count(r.transcript, "Reward box paid: 100 ability points, 125 Gold, 5 boosts"), 1)
      << e2e::All(r.transcript);
  EXPECT_GT(e2e::Find(r.transcript, "Career: page 2/30, stages L...., box closed", off), off);
  // The ability points as the ladder came back (the fight's own paid), before the box.
  const int back = e2e::Find(r.transcript, "Counter AbillityPoints: ", won);
  ASSERT_GT(back, won);
  const std::string& points = r.transcript[static_cast<std::size_t>(back)];
  ExpectFirstBoxPaid(data, std::stoi(points.substr(points.find(": ", 10) + 2)));
}

// The league's round 0 fought in the ring (LeagueFight.txt, seed 3): a brawl in a brawling
// place won by knock-out, no cheat; the board's "CONTINUE" records the win, plays round 0's
// other seven bouts once and ranks the table; a further opening changes nothing stored.
TEST(CareerLeagueRun, TheLeaguesWonFightAndContinueRecordTheRoundAndPlayItsBoutsOnce) {
  engine::TempDirectory dir;
  const std::string data = dir.Path().string();
  {
    Stored stored(data);
    stored.Saves().Save("MY_Cyber_League.txt?tag=Name", std::string("My_LW_Fighter"));
  }
  const runner::RunResult r = RunShipped(data, "LeagueFight.txt", 3);
  ASSERT_EQ(r.exitCode, 0) << e2e::All(r.scriptFailures);
  EXPECT_EQ(r.errorsLogged, 0) << e2e::All(r.transcript);
  const int round0 = e2e::Find(r.transcript, "League: round 0, opponent");
  ASSERT_GE(round0, 0) << e2e::All(r.transcript);
  const int fight = e2e::Find(r.transcript, "Scene: MMA_GameScene", round0);
  ASSERT_GT(fight, round0);
  // A brawling place: the league's random draw of the eight brawling maps.
  const int arena = e2e::Find(r.transcript, "Arena: ", fight);
  ASSERT_GT(arena, fight);
  const std::string place = r.transcript[static_cast<std::size_t>(arena)];
  bool brawling = false;
  for (const char* map : {"Mexico", "Favela", "Brooklyn", "Moscow", "Beijing", "Dubai", "Dublin", "Belgrade"}) {
    brawling = brawling || place.ends_with(std::string("Arena: ") + map);
  }
  EXPECT_TRUE(brawling) << place;
  const int won = e2e::Find(r.transcript, "Fight over: the player wins by knock-out", fight);
  ASSERT_GT(won, fight) << e2e::All(r.transcript);
  const int back = e2e::Find(r.transcript, "Scene: League", won);
  ASSERT_GT(back, won) << e2e::All(r.transcript);
  EXPECT_EQ(Count(r.transcript, "League bouts of round "), 1) << e2e::All(r.transcript);
  const int bouts = e2e::Find(r.transcript, "League bouts of round 0: ", back);
  ASSERT_GT(bouts, back);
  const std::string& played = r.transcript[static_cast<std::size_t>(bouts)];
  EXPECT_EQ(Bouts(played), 7) << played;
  // The table after the round: ranked by points, the player among the winners.
  const int round1 = e2e::Find(r.transcript, "League: round 1, opponent", back);
  ASSERT_GT(round1, back) << e2e::All(r.transcript);
  const std::string& line = r.transcript[static_cast<std::size_t>(round1)];
  std::istringstream table(line.substr(line.find("; table ") + 8));
  int last = 1 << 30;
  int rows = 0;
  for (std::string name; table >> name;) {
    int points = 0;
    ASSERT_TRUE(table >> points) << line;
    EXPECT_LE(points, last) << line;
    last = points;
    if (name.ends_with(".My_LW_Fighter")) {
      EXPECT_EQ(points, 2) << line;
    }
    ++rows;
  }
  EXPECT_EQ(rows, 16) << line;
  std::string afterRound;
  {
    Stored stored(data);
    EXPECT_EQ(stored.Saves().LoadString("My_Cyber_League_Opponents.txt?tag=Opponent15").ValueOr(""), "My_LW_Fighter");
    EXPECT_EQ(stored.Saves().LoadInt("MY_Cyber_League.txt?tag=Result0").ValueOr(-1), 1);
    EXPECT_EQ(stored.Saves().LoadInt("MY_Cyber_League.txt?tag=Stage").ValueOr(-1), 1);
    EXPECT_EQ(MatchesPlayed(stored.Saves()), 16);
    afterRound = LeagueFiles(stored.Saves());
  }
  const runner::RunResult again = RunEntry(data, "League", 9);
  EXPECT_EQ(again.errorsLogged, 0) << e2e::All(again.transcript);
  EXPECT_FALSE(e2e::Has(again.transcript, "League bouts of round ")) << e2e::All(again.transcript);
  Stored stored(data);
  EXPECT_EQ(LeagueFiles(stored.Saves()), afterRound);
}
