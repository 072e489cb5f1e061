/*
 * Checks two lookups by name: what a fight mode switches on, and the animation speed of a weight
 * class. Names must match exactly, and an unknown or empty one gets the neutral answer.
 */
#include "game/fight/FightModeTraits.h"

#include <gtest/gtest.h>

#include <string>

#include "game/fight/FightValues.h"

using game::FightModeTraits;

namespace {

TEST(FightModeTraitsTest, EachModeBrawlsAndIntroducesAsTheSetUpAndTheDirectorExpect) {
  // The brawling answers are separate because they disagree: Prison_Challenge brawls for the
  // set-up and the opponent but not for the director, while Survival brawls for the opponent and
  // the director but not for the set-up. Replacing them with one flag would break these rows.
  const struct {
    const char* mode;
    bool setUp, opponent, director, bigArena;
  } rows[] = {
      {"QuickBrawl", true, true, true, false},
      {"MW_Challenge", true, true, true, true},
      {"MW_Tournament", true, true, true, true},
      {"CyberLeague", true, true, true, true},
      {"CyberLeague_PlayOffs", true, true, true, true},
      {"Prison_Challenge", true, true, false, true},
      {"Rumble_Challenge", true, true, false, true},
      {"Survival", false, true, true, false},
      {"Career", false, false, false, true},
      {"QuickFight", false, false, false, true},
      {"LW_Tournament", false, false, false, true},
      {"HW_Tournament", false, false, false, true},
      {"Rumble_Tournament", false, false, false, true},
      {"LW_Challenge", false, false, false, true},
      {"HW_Challenge", false, false, false, true},
      {"Multiplayer", false, false, false, false},
      {"League", false, false, false, false},
      {"", false, false, false, false},
      {"quickbrawl", false, false, false, false},
  };
  for (const auto& row : rows) {
    const FightModeTraits traits = FightModeTraits::Of(row.mode);
    EXPECT_EQ(traits.setUpBrawling, row.setUp) << row.mode;
    EXPECT_EQ(traits.OpponentBrawling(), row.opponent) << row.mode;
    EXPECT_EQ(traits.directorBrawling, row.director) << row.mode;
    EXPECT_EQ(traits.bigArenaIntro, row.bigArena) << row.mode;
    // Survival has no column, since one name alone sets it. The std::string makes this a
    // comparison of text and not of pointers.
    EXPECT_EQ(traits.survival, std::string(row.mode) == "Survival") << row.mode;
  }
}

TEST(FightModeTraitsTest, AWeightClassSetsTheAnimationSpeed) {
  EXPECT_FLOAT_EQ(game::FightValues::WeightClassSpeed("Lightweight"), 1.1f);
  EXPECT_FLOAT_EQ(game::FightValues::WeightClassSpeed("Middleweight"), 1.0f);
  EXPECT_FLOAT_EQ(game::FightValues::WeightClassSpeed("Heavyweight"), 0.95f);
  // An empty class name falls back to the middleweight speed.
  EXPECT_FLOAT_EQ(game::FightValues::WeightClassSpeed(""), 1.0f);
}

}  // namespace
