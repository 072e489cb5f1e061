/*
 * Checks the numbers a fighter panel shows for the player and the opponent. Each panel test fills
 * the preferences, and where needed a save file and a mode file, before calling Start, which reads
 * them once and turns them into text fields. The player's values get a percentage and boosts on
 * top, while the opponent's come straight from the fighter template.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/stores/Stores.h"
#include "game/common/FighterInfo.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "tests/game/support/GameContentFixture.h"

using engine::GameObject;
using game::FighterInfo;
using game::FighterStats;

TEST(FighterInfo, ShownPlayerValueAddsAPercentAndTheBoosts) {
  // One percent is added for free and one more for each boost: 200 + 2 + 10 * 2 = 222. Both parts
  // scale with the value, so 0 stays 0 whatever the boosts.
  EXPECT_FLOAT_EQ(FighterInfo::ShownPlayerValue(200, 10), 222.0f);
  EXPECT_FLOAT_EQ(FighterInfo::ShownPlayerValue(200, 0), 202.0f);
  EXPECT_FLOAT_EQ(FighterInfo::ShownPlayerValue(0, 50), 0.0f);
}

TEST(FighterInfo, PanelShowsTheSavedPlayerAndTheRawOpponent) {
  gametest::GameContentFixture content("CharacterScene");
  auto& prefs = engine::Stores::Prefs();
  prefs.SetString("Player1", "TomasArdeni");
  prefs.SetString("Player2", "JonahKrell");
  // The player's save file: Power 200, other stats 100, and 10 boosts.
  FighterStats saved;
  saved.Name = "TomasArdeni";
  saved.Power = 200;
  ASSERT_TRUE(game::FighterSaveFile::Write(saved, "TomasArdeni", true));
  // The boost count sits in the fighter's own save file under a separate tag, so it is written
  // apart from the stats.
  engine::Stores::SaveFiles().Save("TomasArdeni.txt?tag=Boosts", std::int32_t{10});
  game::GameModeFile::Write("QuickFight");

  auto* panel = GameObject::Create("Panel")->AddComponent<FighterInfo>();
  panel->Start();
  EXPECT_EQ(panel->player1, "TomasArdeni");
  EXPECT_EQ(panel->Load_All_Boosts, 10);
  EXPECT_EQ(panel->playerPower, "222");
  // A stat of 100 becomes 100 + 1 + 10.
  EXPECT_EQ(panel->playerHealth, "111");
  EXPECT_EQ(panel->playerTotal, "666");  // 600 + 6 + 60
  EXPECT_EQ(engine::Stores::SaveFiles().LoadInt("TomasArdeni.txt?tag=Boosts").Value(), 10) << "not consumed";

  const FighterStats* enemy = engine::Resources::Load<FighterStats>("Fighters/JonahKrell");
  EXPECT_EQ(panel->enemyPower, std::to_string(static_cast<int>(enemy->Power)));
  EXPECT_EQ(panel->enemyTotal, std::to_string(static_cast<int>(enemy->Strength())));
}

TEST(FighterInfo, CareerTakesTheCareerFighter) {
  gametest::GameContentFixture content("CareerShow");
  auto& prefs = engine::Stores::Prefs();
  // Both names are set to different fighters, so the result shows which key the career mode reads.
  prefs.SetString("Current_Career_Fighter", "KenjiMorrow");
  prefs.SetString("Player1", "TomasArdeni");
  game::GameModeFile::Write("Career");
  auto* panel = GameObject::Create("Panel")->AddComponent<FighterInfo>();
  panel->Start();
  EXPECT_EQ(panel->player1, "KenjiMorrow");
  // No save file: the template's own stats, without boosts.
  const FighterStats* kenji = engine::Resources::Load<FighterStats>("Fighters/KenjiMorrow");
  // The free percent still applies without boosts, and the cast drops the fraction just as the
  // panel's text does.
  EXPECT_EQ(panel->playerPower, std::to_string(static_cast<int>(kenji->Power + kenji->Power / 100.0f)));
}

TEST(FighterInfo, NothingWithoutAModeFile) {
  gametest::GameContentFixture content("CharacterScene");
  engine::Stores::Prefs().SetString("Player1", "TomasArdeni");
  auto* panel = GameObject::Create("Panel")->AddComponent<FighterInfo>();
  panel->Start();
  // A player is chosen, but without a mode Start leaves the fields empty.
  EXPECT_EQ(panel->player1, "");
  EXPECT_EQ(panel->playerPower, "");
}
