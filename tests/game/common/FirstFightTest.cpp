/*
 * Takes the first fight through its states, which live in the preferences, with a new temporary
 * store for each test. Begin writes the game mode file and the preferences that set up the fight;
 * Finish ends it and sets the key that offers the tutorial.
 */
#include <gtest/gtest.h>

#include "engine/stores/Stores.h"
#include "game/common/FirstFight.h"
#include "game/common/GameModeFile.h"
#include "tests/game/support/TempStores.h"

using game::FirstFight;

TEST(FirstFight, FreshInstallStartsAndBeginWritesTheFight) {
  gametest::TempStores stores;
  EXPECT_TRUE(FirstFight::ShouldStart());
  EXPECT_FALSE(FirstFight::IsRunning());
  FirstFight::Begin();
  EXPECT_TRUE(FirstFight::IsRunning());
  EXPECT_EQ(game::GameModeFile::Read(), "QuickFight");
  auto& prefs = engine::Stores::Prefs();
  EXPECT_EQ(prefs.GetString("Map"), "MegaArena");
  EXPECT_EQ(prefs.GetString("Player1"), FirstFight::PlayerFighter);
  EXPECT_EQ(prefs.GetString("Player2"), FirstFight::OpponentFighter);
  EXPECT_FALSE(prefs.Dirty()) << "Begin flushes the preferences";
}

TEST(FirstFight, FinishEndsTheFlowAndOffersTheTutorial) {
  gametest::TempStores stores;
  FirstFight::Begin();
  FirstFight::Finish();
  EXPECT_FALSE(FirstFight::IsRunning());
  EXPECT_FALSE(FirstFight::ShouldStart());
  EXPECT_EQ(engine::Stores::Prefs().GetInt(FirstFight::TutorialPanelKey), 1);
}

// A visited tutorial is enough to rule the fight out, even if it was never played.
TEST(FirstFight, VisitedTutorialNeverStartsIt) {
  gametest::TempStores stores;
  engine::Stores::Prefs().SetInt("TutorialVisited", 1);
  EXPECT_FALSE(FirstFight::ShouldStart());
}

TEST(FirstFight, AnInterruptedFightStartsAgain) {
  gametest::TempStores stores;
  // This state means begun but not finished.
  engine::Stores::Prefs().SetInt(FirstFight::StateKey, 1);
  EXPECT_TRUE(FirstFight::ShouldStart());
}
