/*
 * Checks that purchases survive the sudden death of the process making them. A separate buyer
 * process works on a data folder and is killed; this process then opens the same folder and adds
 * up Gold and owned items. The steps must not overlap: seed and close the stores, run and kill the
 * buyer, and only then look.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/scenes/GameSetup.h"
#include "tests/engine/core/support/ChildProcess.h"
#include "tests/engine/core/support/TempDirectory.h"

namespace {

// Being short of Gold can therefore not stop the buyer, and a run left alone ends with everything
// owned.
constexpr std::int32_t kStartGold = 1000000;  // more than every item on sale costs

std::string Content() {
  const char* root = std::getenv("PROJECT_SOURCE_DIR");
  return std::string(root != nullptr ? root : ".") + "/content";
}

// Starts the buyer, lets it run a random while after it is ready (or, unhurried, until it owns
// everything), and kills it.
void RunAndKill(const std::string& folder, std::mt19937& random, bool unhurried = false) {
  engine::ChildProcess buyer({PURCHASE_WRITER, folder, Content()});
  ASSERT_TRUE(buyer.Started());
  // A non-fatal check, so that a buyer that failed to report is still killed below.
  EXPECT_TRUE(buyer.WaitForOutput("ready\n", std::chrono::seconds(20))) << "the buyer did not start";
  if (unhurried) {
    buyer.WaitForOutput("all owned\n", std::chrono::seconds(60));
  } else {
    // The delay lies between 0 and 0.4 s, so the kill can fall before, inside or between
    // purchases.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 400000)(random)));
  }
  buyer.Kill();
}

// Gold plus the prices of what is owned, and whether every owned fighter's file is whole.
struct Holdings {
  std::int64_t worth = 0;
  int owned = 0;
  bool filesWhole = true;
  int items = 0;
};

// Rebuilds the holdings from what the dead buyer left in the folder, using an engine and stores
// opened for this call alone. Ownership is read from the save entries and prices from the content.
Holdings Look(const std::string& folder) {
  engine::Engine engine;
  engine::Resources::SetContentRoot(Content());
  game::GameSetup::RegisterContent();
  engine::Stores::Open(folder);
  auto& saves = engine::Stores::SaveFiles();
  Holdings h;
  h.worth = engine::Stores::Prefs().GetInt("Gold");
  for (engine::GameObject* style : engine::Resources::LoadAll<engine::GameObject>("Styles")) {
    const auto* record = style->GetComponent<game::Fighting_Styles>();
    // Styles without a positive price are not on sale. They must stay out of the item count, or
    // owned could never reach it.
    if (record == nullptr || record->SilverPrice <= 0) continue;
    ++h.items;
    if (saves.Exists("ALL_MY_COACHES.txt?tag=" + style->Name())) {
      h.worth += record->SilverPrice;
      ++h.owned;
    }
  }
  for (engine::GameObject* fighter : engine::Resources::LoadAll<engine::GameObject>("Fighters")) {
    const auto* record = fighter->GetComponent<game::FighterStats>();
    if (record == nullptr || !record->Avaible_Store) continue;
    ++h.items;
    if (!saves.Exists("ALL_MY_FIGHTERS.txt?tag=" + record->Name)) continue;
    h.worth += record->Price;
    ++h.owned;
    // Whole means no tag is missing and the stored health is a tenth of the template's: 85 is
    // saved as 8.5. An unreadable value becomes 0 and fails the comparison.
    const bool whole =
        game::FighterSaveFile::MissingTags(record->Name).empty() &&
        saves.LoadFloat(game::FighterSaveFile::Address(record->Name, "Health")).ValueOr(0.0f) == record->Health / 10.0f;
    h.filesWhole = h.filesWhole && whole;
  }
  engine::Stores::Close();
  return h;
}

// Puts the folder back to full Gold and nothing owned. Flushing and closing come last so that the
// buyer process finds these values on disk.
void Seed(const std::string& folder) {
  engine::Engine engine;
  engine::Stores::Open(folder);
  engine::Stores::SaveFiles().DeleteAll();
  engine::Stores::Prefs().SetInt("Gold", kStartGold);
  engine::Stores::Prefs().SetInt("VeryFirstTime", 1);
  engine::Stores::FlushAll();
  engine::Stores::Close();
}

TEST(PurchaseDurabilityTest, AKilledBuyerNeverLosesGoldNorLeavesAnOwnedFighterPartlyWritten) {
  engine::TempDirectory data;
  const std::string folder = data.Path().string();
  // A fixed seed repeats the same delays in each run, though the purchase a delay hits still
  // depends on the machine's speed.
  std::mt19937 random(2027);
  Seed(folder);
  for (int round = 0; round < 24; ++round) {
    RunAndKill(folder, random);
    const Holdings h = Look(folder);
    // More than the start is allowed: a kill after a 500 Gold item is recorded but before it is
    // paid for leaves 1000500. The reverse order would leave 999500 and fail.
    EXPECT_GE(h.worth, kStartGold) << "round " << round << ": Gold was lost";
    EXPECT_TRUE(h.filesWhole) << "round " << round << ": an owned fighter's file is not whole";
    // Otherwise the remaining rounds would kill a buyer with nothing left to buy.
    if (h.owned == h.items) Seed(folder);  // all bought: start over
  }
  // Left to finish, the buyer owns everything for exactly the start's Gold.
  Seed(folder);
  RunAndKill(folder, random, true);
  const Holdings h = Look(folder);
  EXPECT_EQ(h.owned, h.items);
  // Without an interruption both halves of each purchase are complete, so the sum must match
  // exactly.
  EXPECT_EQ(h.worth, kStartGold);
  EXPECT_TRUE(h.filesWhole);
}

}  // namespace
