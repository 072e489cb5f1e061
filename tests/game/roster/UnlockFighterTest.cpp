/*
 * Buys a fighter in a small scene built by hand. The selection object shows a fighter priced 300,
 * and a button carries the UnlockFighter under test. Each test stores a coin balance, calls
 * UnlockFighterFunc once, then reads back the balance, the label, the ownership and the object
 * that a purchase shows.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/RosterServices.h"
#include "game/common/ShowObjects.h"
#include "game/common/Stores.h"
#include "game/roster/SelectionScene.h"
#include "game/roster/UnlockFighter.h"
#include "tests/game/support/TempStores.h"

using game::Stores;

namespace {

class UnlockFighterTest : public ::testing::Test {
 protected:
  UnlockFighterTest() {
    engine::GameObject* selection = engine::GameObject::Create("Selection");
    shown = engine::GameObject::Create("Shown")->AddComponent<game::FighterStats>();
    shown->Name = "KenjiMorrow";
    shown->Price = 300;
    selection->AddComponent<game::SelectionScene>()->Script_Prefab_Player1 = shown;
    engine::GameObject* button = engine::GameObject::Create("Unlock");
    button->AddComponent<engine::AudioSource>();
    unlock = button->AddComponent<game::UnlockFighter>();
    unlock->Selection_GO = selection;
    unlock->Coins_Text = engine::GameObject::Create("Coins")->AddComponent<engine::Text>();
    // A text no purchase would write, so an untouched label can be told from a rewritten one.
    unlock->Coins_Text->SetText("old");
    bought = engine::GameObject::Create("Bought");
    bought->SetActive(false);
    button->AddComponent<game::ShowObjects>()->ShowObjectsGO.push_back(bought);
  }

  // Members are built before the constructor body runs, so the engine and the temporary stores
  // exist when it creates objects.
  engine::Engine engine;
  gametest::TempStores stores;
  game::FighterStats* shown = nullptr;
  game::UnlockFighter* unlock = nullptr;
  engine::GameObject* bought = nullptr;
};

TEST_F(UnlockFighterTest, CoinsEqualToThePriceBuyTheFighter) {
  Stores::Prefs().SetInt("Coins", 300);
  unlock->UnlockFighterFunc();
  // The default of -1 tells a stored balance of 0 from a missing key.
  EXPECT_EQ(Stores::Prefs().GetInt("Coins", -1), 0);
  EXPECT_EQ(unlock->Coins_Text->GetText(), "0");
  EXPECT_TRUE(game::RosterServices::OwnsFighter("KenjiMorrow"));
  EXPECT_FALSE(Stores::Saves().Exists("KenjiMorrow.txt"));  // owned with its roster values
  EXPECT_TRUE(bought->ActiveSelf());
}

TEST_F(UnlockFighterTest, TooFewCoinsWriteNothing) {
  // One coin below the price of 300, the other side of the boundary tested above.
  Stores::Prefs().SetInt("Coins", 299);
  unlock->UnlockFighterFunc();
  EXPECT_EQ(Stores::Prefs().GetInt("Coins"), 299);
  EXPECT_EQ(unlock->Coins_Text->GetText(), "old");
  EXPECT_FALSE(game::RosterServices::OwnsFighter("KenjiMorrow"));
  EXPECT_FALSE(bought->ActiveSelf());
}

}  // namespace
