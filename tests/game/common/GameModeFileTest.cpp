/*
 * Checks that the current game mode survives a trip through the save store, and that an absent
 * mode reads as an empty string instead of failing. The last test drives the LoadLevel component,
 * whose mode goes to the same save file while the map and the panel flags go to the preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/stores/Stores.h"
#include "game/common/GameModeFile.h"
#include "game/shell/LoadLevel.h"
#include "tests/game/support/TempStores.h"

using game::GameModeFile;

TEST(GameModeFile, MissingFileOrTagReadsAsTheEmptyMode) {
  gametest::TempStores stores;
  EXPECT_FALSE(GameModeFile::Exists());
  EXPECT_EQ(GameModeFile::Read(), "");
  // The file without its tag exists but names no mode.
  engine::Stores::SaveFiles().Save("Current_GameMode.txt?tag=Other", std::string("x"));
  // Exists looks for the file alone, so a different tag is enough to make it true while Read still
  // finds no mode.
  EXPECT_TRUE(GameModeFile::Exists());
  EXPECT_EQ(GameModeFile::Read(), "");
}

TEST(GameModeFile, WriteThenRead) {
  gametest::TempStores stores;
  for (const char* mode : {"QuickFight", "MW_Tournament", "CyberLeague_PlayOffs"}) {
    ASSERT_TRUE(GameModeFile::Write(mode));
    EXPECT_TRUE(GameModeFile::Exists());
    EXPECT_EQ(GameModeFile::Read(), mode);
  }
  EXPECT_TRUE(engine::Stores::SaveFiles().Exists("Current_GameMode.txt?tag=Name"));
}

TEST(LoadLevel, WritesTheModeTheMapAndPanelFlags) {
  engine::Engine engine;
  gametest::TempStores stores;
  auto* router = engine::GameObject::Create("Router")->AddComponent<game::LoadLevel>();
  router->SaveGameMode("Training");
  EXPECT_EQ(GameModeFile::Read(), "Training");
  router->SetLocation("BRAWLING Garage");
  EXPECT_EQ(engine::Stores::Prefs().GetString("Map"), "BRAWLING Garage");
  router->OpenPanel("OptionsFirstTime");
  // The panel name itself is the preference key.
  EXPECT_EQ(engine::Stores::Prefs().GetInt("OptionsFirstTime"), 1);
  EXPECT_FALSE(router->DoNotCalcLooseBool);
}
