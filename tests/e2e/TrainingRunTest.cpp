/*
 * Follows one fighter through four runs of the game: the main menu, the training screen, the club
 * and the celebration. The runs share a data folder, so what one saves is what the next one loads.
 * Between them the test opens the stores to seed wallets and flags or to read back the stats. The
 * expected texts of the club and the celebration are built from the stats saved after training, so
 * the steps can't be reordered, and a script failure stops the test at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apps/game/GameRunner.h"
#include "engine/core/Log.h"
#include "engine/data/NumberFormat.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "tests/e2e/support/RunnerTranscript.h"
#include "tests/engine/core/support/TempDirectory.h"
#include "tests/engine/stores/support/OpenStores.h"

namespace {

using e2e::Find;
using e2e::Has;
using e2e::Repository;

constexpr const char* kFighter = "My_LW_Fighter.txt";
// The order fixes the indices used below: 0 health, 1 power, 2 stamina, 3 speed, 4 defence. The
// arrays shown and before must keep it. These are the save file's tags; the transcript writes
// "defence".
constexpr const char* kStats[] = {"Health", "Power", "Stamina", "Speed", "Defense"};

// The fighter screens played through the runner on one data folder, after a first visit to
// the menu, with the wallets seeded as a player's earlier sessions would have left them.
class TrainingRunTest : public ::testing::Test {
 protected:
  runner::RunResult Run(const std::string& scene, const std::string& script) {
    const std::string file = (data_.Path() / "input.txt").string();
    // The stream is a temporary, so the file is closed at the end of this statement, before the
    // runner reads it. Each run overwrites the script of the one before.
    std::ofstream(file) << "clock realtime\n" << script;
    runner::RunnerOptions o;
    o.dataDir = data_.Path().string();
    o.scene = scene;
    o.contentDir = Repository() + "/content";
    o.inputFile = file;
    o.seed = 7;
    o.logLevel = engine::LogLevel::Error;
    return runner::RunGame(o);
  }
  // Opens the stores for the length of one call, so the test's stores are out of scope again
  // before the next run. The references handed to the callback must not be kept after it returns.
  void WithStores(const std::function<void(engine::PreferenceStore&, engine::SaveFileStore&)>& use) {
    engine::OpenStores stores(data_.Path().string());
    use(engine::Stores::Prefs(), engine::Stores::SaveFiles());
  }
  std::vector<float> SavedStats() {
    std::vector<float> stats;
    WithStores([&](engine::PreferenceStore&, engine::SaveFileStore& saves) {
      for (const char* stat : kStats) {
        // The key is the file name with the stat as its tag, as in "My_LW_Fighter.txt?tag=Health".
        // A stat that can't be loaded becomes -1, which keeps the other indices in place.
        stats.push_back(saves.LoadFloat(std::string(kFighter) + "?tag=" + stat).ValueOr(-1.0f));
      }
    });
    return stats;
  }
  std::int32_t Pref(const char* key) {
    std::int32_t value = 0;
    // A missing key gives -1, so a check for 0 also proves that the value was stored.
    WithStores([&](engine::PreferenceStore& prefs, engine::SaveFileStore&) { value = prefs.GetInt(key, -1); });
    return value;
  }
  static std::string Failures(const runner::RunResult& r) { return e2e::All(r.scriptFailures); }
  // The number after "<name> " in a line ("power 4, stamina 6").
  static int NumberAfter(const std::string& line, const std::string& name) {
    // In "power 4, stamina 6" the name "stamina" is found at 9, and 9 + 7 + 1 = 17 is where the 6
    // stands; stoi stops at the first character that is no digit. A missing name gives -1, which
    // fails the range check in the test.
    const auto at = line.find(name + " ");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + name.size() + 1));
  }
  static std::string Whole(float v) { return engine::NumberFormat::FormatInvariant(v, "0"); }

  engine::TempDirectory data_;
};

TEST_F(TrainingRunTest, PointsAndATicketTrainTheFighterTheClubBoostsItAndTheCelebrationShowsIt) {
  const runner::RunResult first = Run("MainMenu",
                                      "0.3 press \"Multiplayer Question/No\"\n"
                                      "0.4 press \"Sync Panel/Close\"\n"
                                      "0.6 press \"Main Menu/Training\"\n");
  ASSERT_TRUE(first.scriptFailures.empty()) << Failures(first);
  EXPECT_TRUE(Has(first.transcript, "Scene: Training")) << "the main menu leads to the training screen";
  // Seeded after the first visit, so these values replace whatever it stored. 600 points cover
  // three presses at 25 each, and the single ticket makes the second start a refusal.
  WithStores([](engine::PreferenceStore& prefs, engine::SaveFileStore&) {
    prefs.SetInt("AbillityPoints", 600);
    prefs.SetInt("TrainingTickets", 1);
    prefs.SetInt("PermanentBoosts", 1);
  });

  // Three presses on health, then the ticket, collected once its results are shown.
  const runner::RunResult training = Run("Training",
                                         "0.5 press \"Train Health\"\n"
                                         "0.7 press \"Train Health\"\n"
                                         "0.9 press \"Train Health\"\n"
                                         "1.1 press \"Train\"\n"
                                         "1.2 wait 10 press \"Training Panel/Collect\"\n"
                                         "4.5 press \"Train\"\n");
  ASSERT_TRUE(training.scriptFailures.empty()) << Failures(training);
  const std::vector<std::string>& t = training.transcript;
  EXPECT_TRUE(Has(t, "Training shows: My_LW_Fighter, health 160.0")) << e2e::All(t);
  EXPECT_TRUE(Has(t, "Training: Health 160.0 to 185.0 for 25 points, 575 left"));
  EXPECT_TRUE(Has(t, "Training: Health 185.0 to 210.0 for 25 points, 550 left"));
  // The third press adds 0.91 * 25 = 22.75, not 25. The line shows one decimal, so the 232.75
  // reached here reads 232.8.
  EXPECT_TRUE(Has(t, "Training: Health 210.0 to 232.8 for 25 points, 525 left"));
  EXPECT_TRUE(Has(t, "Ticket training started: 0 tickets left"));
  EXPECT_TRUE(Has(t, "Ticket training refused: no tickets")) << "the second start finds no ticket";
  const int results = Find(t, "Ticket training results: ");
  ASSERT_GE(results, 0) << e2e::All(t);
  const std::string& line = t[static_cast<std::size_t>(results)];
  const int shown[] = {NumberAfter(line, "health"), NumberAfter(line, "power"), NumberAfter(line, "stamina"),
                       NumberAfter(line, "speed"), NumberAfter(line, "defence")};
  // The stats just before the ticket: health after the three presses, unrounded, and the others
  // still at their start.
  const float before[] = {232.75f, 160.0f, 160.0f, 160.0f, 160.0f};
  const std::vector<float> after = SavedStats();
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(kStats[i]);
    EXPECT_GE(shown[i], 1);
    EXPECT_LE(shown[i], 7);
    // Health goes through the gain table (232.75 uses 0.91); the others rise by what was shown.
    const float offered = static_cast<float>(shown[i]);
    const float expected = i == 0 ? 0.91f * offered : offered;
    // The shown gain is a whole number, so the true one may lie up to 0.5 away; for health that is
    // 0.91 * 0.5 = 0.455. Both limits add a little for float error. A shown 4 allows health 3.18
    // to 4.10 and the others 3.49 to 4.51.
    EXPECT_NEAR(after[i] - before[i], expected, i == 0 ? 0.46f : 0.51f);
  }
  EXPECT_EQ(Pref("AbillityPoints"), 525);
  EXPECT_EQ(Pref("TrainingTickets"), 0);

  // The club shows those stats as whole numbers, then each 1 % more after the permanent boost.
  const runner::RunResult club = Run("Club", "0.5 press \"Permanent Boost\"\n");
  ASSERT_TRUE(club.scriptFailures.empty()) << Failures(club);
  const std::string plain = "Club shows: My_LW_Fighter, health " + Whole(after[0]) + ", power " + Whole(after[1]) +
                            ", stamina " + Whole(after[2]) + ", speed " + Whole(after[3]);
  // Adds one percent to the unrounded stat, so 200 becomes 202; Whole is applied only afterwards.
  auto boosted = [](float v) { return v + v * 1.0f / 100.0f; };
  const std::string more = "Club shows: My_LW_Fighter, health " + Whole(boosted(after[0])) + ", power " +
                           Whole(boosted(after[1])) + ", stamina " + Whole(boosted(after[2])) + ", speed " +
                           Whole(boosted(after[3]));
  // A text that isn't found has a negative index, so this line alone would pass without the plain
  // one; the next check closes that gap. Stats of 160 and more gain at least 1.6, so the two texts
  // differ.
  EXPECT_LT(Find(club.transcript, plain), Find(club.transcript, more)) << e2e::All(club.transcript);
  EXPECT_GE(Find(club.transcript, plain), 0);
  EXPECT_TRUE(Has(club.transcript, "Permanent boost: My_LW_Fighter at 1 %, 0 left"));
  EXPECT_EQ(Pref("PermanentBoosts"), 0);
  // The boost is kept under a key ending in the fighter's name, and the value is its percentage.
  EXPECT_EQ(Pref("PermanentBoostMy_LW_Fighter"), 1);

  // A quick fight's celebration with a belt won: the trained fighter arms up with the belt.
  WithStores([](engine::PreferenceStore& prefs, engine::SaveFileStore& saves) {
    prefs.SetInt("Career_IsBelt", 1);
    prefs.SetInt("FinalStageMatch", 1);
    saves.Save("Current_GameMode.txt?tag=Name", std::string("QuickFight"));
  });
  const runner::RunResult celebration = Run("CelebrationScene", "0.5 press \"MainMenu\"\n");
  ASSERT_TRUE(celebration.scriptFailures.empty()) << Failures(celebration);
  float total = 0.0f;
  // Float sums depend on their order, and a changed last bit could tip the whole number shown. The
  // boost is taken on the total, not on rounded stats: a total of 800 would show as 808.
  for (float v : {after[0], after[2], after[1], after[4], after[3]}) total += v;
  EXPECT_TRUE(Has(celebration.transcript, "Versus: My_LW_Fighter " + Whole(boosted(total))))
      << e2e::All(celebration.transcript);
  EXPECT_TRUE(Has(celebration.transcript, "Celebration: My_LW_Fighter arms up, with the belt"));
  EXPECT_TRUE(celebration.menuReached);
  // Both flags were set to 1 before this run, so the 0 shows that the run itself cleared them.
  EXPECT_EQ(Pref("Career_IsBelt"), 0);
  EXPECT_EQ(Pref("FinalStageMatch"), 0);
}

}  // namespace
