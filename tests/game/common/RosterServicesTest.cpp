/*
 * Covers the rules for which fighters appear in the player's roster, the strength factors of
 * play-off and tournament stages, and the template path of a fighting style. The roster test first
 * saves names as owned and then asks about records built by hand, so the answer depends on both
 * the save file and the record's own fields. The other two tests are simple lookups.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "tests/game/support/TempStores.h"

using game::FighterStats;
using game::RosterServices;

namespace {

TEST(RosterServices, TheOwnedRosterLeavesOutHeavyweightsTheOnlineFighterAndTheUnowned) {
  engine::Engine engine;
  gametest::TempStores stores;
  for (const char* name : {"Light", "Heavy", "Online", "Middle"}) EXPECT_TRUE(RosterServices::AddOwned(name));
  EXPECT_TRUE(RosterServices::AddOwned("Light"));  // already owned: kept
  EXPECT_FALSE(RosterServices::AddOwned(""));
  // Five successful calls leave four tags, as the repeated name adds none and the empty one is
  // refused.
  EXPECT_EQ(game::Stores::Saves().Tags(RosterServices::OwnershipFile).Value().size(), 4u);

  struct Row {
    const char* name;
    FighterStats::WeightClass weight;
    bool online;
    bool listed;
  };
  // Heavy and Online are owned and still left out, each for its own reason; Stranger would qualify
  // by its record but was never added.
  const Row rows[] = {{"Light", FighterStats::WeightClass::Lightweight, false, true},
                      {"Middle", FighterStats::WeightClass::Middleweight, false, true},
                      {"Heavy", FighterStats::WeightClass::Heavyweight, false, false},
                      {"Online", FighterStats::WeightClass::Lightweight, true, false},
                      {"Stranger", FighterStats::WeightClass::Lightweight, false, false}};
  for (const Row& row : rows) {
    FighterStats record;
    record.Name = row.name;
    record.weightclass = row.weight;  // content sets the class, never the class string
    record.Your_Customize_Fighter_Multiplayer = row.online;
    EXPECT_EQ(RosterServices::InOwnedRoster(record), row.listed) << row.name;
  }
}

TEST(RosterServices, PlayOffAndTournamentFactorsByStage) {
  // The stage is held between 1 and 3 and adds 0.001 each to 1.05, so -1 gives 1.051 and 7 gives
  // 1.053.
  const std::pair<int, float> playOffs[] = {{-1, 1.051f}, {0, 1.051f}, {1, 1.051f}, {2, 1.052f},
                                            {3, 1.053f},  {4, 1.053f}, {7, 1.053f}};
  for (const auto& [stage, factor] : playOffs) EXPECT_FLOAT_EQ(RosterServices::PlayOffFactor(stage), factor) << stage;
  // Here the stage counts from 0 and is held between 0 and 2: the factor is 1.1 + 0.1 * stage, so
  // 9 gives 1.3.
  const std::pair<int, float> tournaments[] = {{-2, 1.1f}, {0, 1.1f}, {1, 1.2f}, {2, 1.3f}, {3, 1.3f}, {9, 1.3f}};
  for (const auto& [stage, factor] : tournaments) {
    EXPECT_FLOAT_EQ(RosterServices::TournamentFactor(stage), factor) << stage;
  }
}

TEST(Fighting_Styles, TheEighthStyleHasOneTemplateUnderItsThreeSpellings) {
  for (const char* name : {"OLD SCHOOL", "OLD_SCHOOL", "OLD_SCHOOLD"}) {
    EXPECT_EQ(game::Fighting_Styles::PathOf(name), "Styles/OLD SCHOOL") << name;
  }
  EXPECT_EQ(game::Fighting_Styles::PathOf("STANDARD"), "Styles/STANDARD");
  // Only the whole name is matched; one that merely begins with a known spelling keeps its own
  // path.
  EXPECT_EQ(game::Fighting_Styles::PathOf("OLD_SCHOOLDX"), "Styles/OLD_SCHOOLDX");
}

}  // namespace
