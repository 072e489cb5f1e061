#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Repository;

runner::RunResult RunFromTheMenu(const std::string& data, const std::string& script) {
  runner::RunnerOptions o;
  o.dataDir = data;
  o.scene = "MainMenu";
  o.contentDir = Repository() + "/content";
  o.inputFile = script;
  o.seed = 1;
  o.logLevel = engine::LogLevel::Error;
  return runner::RunGame(o);
}

// The text after "] " of each line, in order.
std::vector<std::string> Events(const runner::RunResult& r) {
  std::vector<std::string> events;
  for (const std::string& line : r.transcript) {
    const auto at = line.find("] ");
    events.push_back(at == std::string::npos ? line : line.substr(at + 2));
  }
  return events;
}

std::vector<std::string> Scenes(const runner::RunResult& r) {
  std::vector<std::string> scenes;
  for (const std::string& e : Events(r)) {
    if (e.rfind("Scene: ", 0) == 0) scenes.push_back(e.substr(7));
  }
  return scenes;
}

// What a counter showed last after the last scene load.
std::string LastCounter(const runner::RunResult& r, const std::string& wallet) {
  std::string shown;
  for (const std::string& e : Events(r)) {
    if (e.rfind("Scene: ", 0) == 0) shown.clear();
    const std::string prefix = "Counter " + wallet + ": ";
    if (e.rfind(prefix, 0) == 0) shown = e.substr(prefix.size());
  }
  return shown;
}

// The sum of the board's "Reward: N <what>" lines and, for Gold, its missions' pay.
int Rewarded(const runner::RunResult& r, const std::string& what) {
  int sum = 0;
  for (const std::string& e : Events(r)) {
    int n = 0;
    char unit[32] = {};
    if (std::sscanf(e.c_str(), "Reward: %d %31s", &n, unit) == 2 && what == unit) sum += n;
    // A completed mission pays its Gold too.
    if (what == "Gold" && std::sscanf(e.c_str(), "Mission paid: %*s %d Gold", &n) == 1) sum += n;
  }
  return sum;
}

bool Has(const runner::RunResult& r, const std::string& text) {
  return e2e::Has(Events(r), text);
}

std::string Failures(const runner::RunResult& r) {
  return e2e::All(r.scriptFailures);
}

// From the main menu on a fresh data folder, through the fighter selection to a fight and back,
// played once for the suite; the later runs start the menu again on the same folder.
class SelectionRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = std::make_unique<engine::TempDirectory>();
    // The shipped SelectionFight.txt, for a fresh folder: its first pop-ups are the online
    // question and the sync panel (after the first launch they are the online question and the
    // tutorial offer).
    const std::string script = (data_->Path() / "fresh-menu.txt").string();
    std::ofstream(script) << "clock realtime\n"
                             "0    wait 10 press \"Multiplayer Question/No\"\n"
                             "0    wait 10 press \"Sync Panel/Close\"\n"
                             "0    wait 10 press \"Main Menu/Play\"\n"
                             "0    wait 5 press \"Main Menu/Quick Fight\"\n"
                             "0    wait 10 pointer enter \"Controls/Player1 Left\"\n"
                             "0.5  press \"Controls/Player1 Left\"\n"
                             "1    press \"Controls/Player2 Right\"\n"
                             "1.5  press \"Controls/Fight\"\n"
                             "1.5  wait 120 press \"OptionsPanel/CloseButton\"\n"
                             "1.5  every 0.35 for 440 press \"Attacks/Jab\"\n"
                             "1.7  every 0.9 for 440 press \"Attacks/Hook\"\n"
                             "2    every 7 for 440 press \"Attacks/Block\"\n"
                             "2.4  wait 900 press \"ReplayPanel/EndReplay\"\n"
                             "2.5  wait 300 press \"RematchGO/Leave\"\n"
                             "2.5  wait 30 pointer enter \"Controls/Back\"\n"
                             "3.5  press \"Controls/Back\"\n";
    first_ = std::make_unique<runner::RunResult>(RunFromTheMenu(data_->Path().string(), script));
  }
  static void TearDownTestSuite() {
    first_.reset();
    data_.reset();
  }
  // A later visit of the menu, once it is up.
  static runner::RunResult Visit() {
    const std::string script = (data_->Path() / "visit.txt").string();
    std::ofstream(script) << "clock realtime\n0 wait 30 pointer enter \"Main Menu/Play\"\n";
    return RunFromTheMenu(data_->Path().string(), script);
  }
  static std::string Folder() { return data_->Path().string(); }

  static std::unique_ptr<engine::TempDirectory> data_;
  static std::unique_ptr<runner::RunResult> first_;
};

std::unique_ptr<engine::TempDirectory> SelectionRunTest::data_;
std::unique_ptr<runner::RunResult> SelectionRunTest::first_;

}  // namespace

TEST_F(SelectionRunTest, TheMenuLeadsThroughTheSelectionToAFightAndBack) {
  const runner::RunResult& r = *first_;
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_FALSE(r.timedOut);
  EXPECT_TRUE(r.scriptFailures.empty()) << Failures(r);
  EXPECT_EQ(Scenes(r),
            (std::vector<std::string>{"MainMenu", "CharacterScene", "MMA_GameScene", "CharacterScene", "MainMenu"}));
  EXPECT_TRUE(r.menuReached);
  EXPECT_TRUE(r.boardShown);
  // The first visit shows the first run's pair, then each swipe its new fighter.
  EXPECT_TRUE(Has(r, "Selection: fighter Ricky Valdez (RickyValdez), total 2430"));
  EXPECT_TRUE(Has(r, "Selection: opponent Jonah Krell (JonahKrell), total 1480"));
  EXPECT_TRUE(Has(r, "Selection: fighter Oren Hale (OrenHale), total"));
  EXPECT_TRUE(Has(r, "Selection: opponent Kenji Morrow (KenjiMorrow), total 2180"));
  EXPECT_TRUE(Has(r, "Board: exit buttons shown"));
}

// Back in the menu, the counters show the first run's grant plus what the board paid, grouped.
// The board pays the fight's points cut to a whole number and keeps them rounded in
// "AdPoints_Silver" (the doubled reward's base), so the two differ by at most one.
TEST_F(SelectionRunTest, TheMenusCountersShowTheGrantPlusTheFightsPay) {
  engine::OpenStores stores(Folder());
  engine::PreferenceStore& prefs = engine::Stores::Prefs();
  const int adPoints = prefs.GetInt("AdPoints_Silver", -1);
  const int silver = prefs.GetInt("Silver", -1);
  const int gold = prefs.GetInt("Gold", -1);
  EXPECT_EQ(prefs.GetString("Player1"), "OrenHale");
  EXPECT_EQ(prefs.GetString("Player2"), "KenjiMorrow");
  const int paidSilver = Rewarded(*first_, "Silver");
  ASSERT_GT(paidSilver, 0);
  EXPECT_LE(std::abs(adPoints - paidSilver), 1) << adPoints << " / " << paidSilver;
  EXPECT_EQ(silver, 2500 + paidSilver);
  EXPECT_EQ(gold, 100 + Rewarded(*first_, "Gold"));
  EXPECT_EQ(LastCounter(*first_, "Silver"), engine::NumberFormat::GroupThousands(silver));
  EXPECT_EQ(LastCounter(*first_, "Gold"), engine::NumberFormat::GroupThousands(gold));
  EXPECT_NE(LastCounter(*first_, "Silver").find('.'), std::string::npos) << "thousands are grouped";
}

// The folder holds both custom fighters' files, with their default stats, and their ownership.
TEST_F(SelectionRunTest, TheFolderHoldsBothCustomFightersAndTheirTags) {
  engine::OpenStores stores(Folder());
  engine::SaveFileStore& saves = engine::Stores::SaveFiles();
  for (const std::string name : {"My_LW_Fighter", "My_Multiplayer_Fighter"}) {
    EXPECT_EQ(saves.LoadString(name + ".txt?tag=Name").ValueOr(""), name);
    EXPECT_EQ(saves.LoadString("ALL_MY_FIGHTERS.txt?tag=" + name).ValueOr(""), name);
    for (const char* tag : {"Tattoo_Name", "Afro", "Chinese", "Health", "fightingStyle", "weightclass"}) {
      EXPECT_TRUE(saves.Exists(name + ".txt?tag=" + tag)) << name << " " << tag;
    }
  }
  EXPECT_FLOAT_EQ(saves.LoadFloat("My_LW_Fighter.txt?tag=Health").ValueOr(0), 160.0f);
}

// A later visit restores the look tags taken from the custom fighter's file, keeping what the
// file holds; a file cut short is written again with the defaults.
TEST_F(SelectionRunTest, ALaterVisitRepairsTheCustomFightersFile) {
  {
    engine::OpenStores stores(Folder());
    engine::SaveFileStore& saves = engine::Stores::SaveFiles();
    for (const char* tag : {"Tattoo_Name", "Afro", "Chinese"})
      saves.DeleteTag(std::string("My_LW_Fighter.txt?tag=") + tag);
    saves.Save("My_LW_Fighter.txt?tag=Health", 321.0f);
  }

  const runner::RunResult visit = Visit();
  ASSERT_EQ(visit.exitCode, 0);
  EXPECT_TRUE(visit.scriptFailures.empty()) << Failures(visit);
  {
    engine::OpenStores stores(Folder());
    EXPECT_EQ(engine::Stores::SaveFiles().LoadString("My_LW_Fighter.txt?tag=Tattoo_Name").ValueOr(""), "Tattoo 0");
    EXPECT_FLOAT_EQ(engine::Stores::SaveFiles().LoadFloat("My_LW_Fighter.txt?tag=Afro").ValueOr(-1), 0.0f);
    EXPECT_FLOAT_EQ(engine::Stores::SaveFiles().LoadFloat("My_LW_Fighter.txt?tag=Chinese").ValueOr(-1), 0.0f);
    EXPECT_FLOAT_EQ(engine::Stores::SaveFiles().LoadFloat("My_LW_Fighter.txt?tag=Health").ValueOr(0), 321.0f)
        << "the repair adds, it never rewrites";
  }

  // Cut the file short: the store sets it aside, and the visit writes the defaults again.
  std::filesystem::path file;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
    if (entry.path().filename() == "My_LW_Fighter.txt") file = entry.path();
  }
  ASSERT_FALSE(file.empty());
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  const runner::RunResult again = Visit();
  ASSERT_EQ(again.exitCode, 0);
  engine::OpenStores stores(Folder());
  EXPECT_EQ(engine::Stores::SaveFiles().LoadString("My_LW_Fighter.txt?tag=Name").ValueOr(""), "My_LW_Fighter");
  EXPECT_FLOAT_EQ(engine::Stores::SaveFiles().LoadFloat("My_LW_Fighter.txt?tag=Health").ValueOr(0), 160.0f);
  for (const char* tag : {"Tattoo_Name", "Afro", "Chinese", "fightingStyle"}) {
    EXPECT_TRUE(engine::Stores::SaveFiles().Exists(std::string("My_LW_Fighter.txt?tag=") + tag)) << tag;
  }
}
