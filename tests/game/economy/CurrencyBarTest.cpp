/*
 * Checks the bar that carries the wallet displays: finding a display by object name, writing a
 * balance into its text, and linking the boost counter to a fighter screen. GlobalPointsBar builds
 * the bar on a canvas, and a stepped frame starts the counters, which draw from the preference
 * store. CurrencyBar maps wallet keys to object names and looks them up, either below the bar or
 * in the whole scene. BoostsDisplay then ties the bar's boost counter to a button, a screen and
 * its stat labels.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/SaveFileStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/economy/Boosts.h"
#include "game/economy/CurrencyBar.h"
#include "game/economy/GlobalExpScript.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/roster/SelectionScene.h"
#include "game/scenes/BoostsDisplay.h"
#include "game/scenes/GlobalPointsBar.h"
#include "game/scenes/SceneUi.h"
#include "tests/game/economy/EconomyFixture.h"

namespace {

using engine::GameObject;
using game::CurrencyBar;

class CurrencyBarTest : public gametest::EconomyTest {};

TEST_F(CurrencyBarTest, EveryWalletDisplayIsFoundByItsObjectName) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("Gold", 100);
  prefs.SetInt("Silver", 2500);
  prefs.SetInt("Boosts", 3);
  GameObject* bar = game::GlobalPointsBar::Build(game::SceneUi::Canvas());
  StepFrame();
  EXPECT_EQ(bar->Name(), "All_GlobalPoints_Prefab");
  // Goes through the table itself, so an added display is covered as well. For each one the two
  // look-ups must agree, and the wallet key must lead back to the same object name.
  for (const CurrencyBar::Display& display : CurrencyBar::Displays()) {
    SCOPED_TRACE(display.objectName);
    GameObject* onBar = CurrencyBar::FindOnBar(display.objectName);
    // Stops the test here, since the checks below dereference the object.
    ASSERT_NE(onBar, nullptr);
    EXPECT_EQ(CurrencyBar::Find(display.objectName), onBar);
    EXPECT_NE(onBar->GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(CurrencyBar::ObjectNameOf(display.wallet), display.objectName);
  }
  EXPECT_NE(CurrencyBar::FindOnBar("Gold")->GetComponent<game::GlobalGoldScript>(), nullptr);
  // Object names and wallet keys differ: the object "Coins" shows the wallet "Silver". That is why
  // looking up "Coins" as a wallet key further down gives an empty name.
  EXPECT_NE(CurrencyBar::FindOnBar("Coins")->GetComponent<game::GlobalExpScript>(), nullptr);
  EXPECT_NE(CurrencyBar::FindOnBar("Boost")->GetComponent<game::Boosts>(), nullptr);
  EXPECT_EQ(CurrencyBar::FindOnBar("Gold")->GetComponent<engine::Text>()->GetText(), "100");
  EXPECT_EQ(CurrencyBar::FindOnBar("Coins")->GetComponent<engine::Text>()->GetText(), "2.500");
  EXPECT_EQ(CurrencyBar::FindOnBar("Boost")->GetComponent<engine::Text>()->GetText(), "3");
  EXPECT_EQ(CurrencyBar::ObjectNameOf("Coins"), "") << "the old currency has no display";
  EXPECT_EQ(CurrencyBar::ObjectNameOf("TrainingTickets"), "");
}

TEST_F(CurrencyBarTest, APlainBalanceWrittenByNameIsGroupedAgainByTheNextRedraw) {
  GameObject* bar = game::GlobalPointsBar::Build(game::SceneUi::Canvas());
  StepFrame();
  GameObject* coins = CurrencyBar::FindOnBar("Coins");
  auto* text = coins->GetComponent<engine::Text>();
  // The store is set separately because the redraw by CalcSilver(0) takes its balance from there
  // and not from the text.
  engine::Stores::Prefs().SetInt("Silver", 12345);
  EXPECT_TRUE(CurrencyBar::Write(coins, 12345, false));
  EXPECT_EQ(text->GetText(), "12345");
  coins->GetComponent<game::GlobalExpScript>()->CalcSilver(0);
  EXPECT_EQ(text->GetText(), "12.345");
  // The last argument asks for separators. The text follows the number passed in, whatever the
  // store holds, and the sign stays in front of the grouped digits.
  EXPECT_TRUE(CurrencyBar::Write(coins, -1234, true));
  EXPECT_EQ(text->GetText(), "-1.234");

  // The bar's children are found below it even while hidden; a direct look-up needs them shown.
  coins->SetActive(false);
  EXPECT_EQ(CurrencyBar::FindOnBar("Coins"), coins);
  EXPECT_EQ(CurrencyBar::Find("Coins"), nullptr);
  EXPECT_FALSE(CurrencyBar::Write(bar, 1, false)) << "the bar itself carries no text";
  EXPECT_FALSE(CurrencyBar::Write(nullptr, 1, false));
  // Once the bar is gone, the look-up must answer with null instead of an object that was
  // destroyed with it.
  GameObject::DestroyImmediate(bar);
  EXPECT_EQ(CurrencyBar::FindOnBar("Gold"), nullptr);
}

TEST_F(CurrencyBarTest, TheBoostsDisplayAppliesTheBarsBoostsToTheShownFighter) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetString("Player1", "TomasArdeni");
  prefs.SetInt("Boosts", 1);
  GameObject* canvas = game::SceneUi::Canvas();
  GameObject* bar = game::GlobalPointsBar::Build(canvas);
  GameObject* screen = GameObject::Create("Selection");
  auto* record = GameObject::Create("TomasArdeni")->AddComponent<game::FighterStats>();
  record->Name = "TomasArdeni";
  screen->AddComponent<game::SelectionScene>()->Script_Prefab_Player1 = record;
  // Two labels are filled and the rest left unset, so the display has to work with a partial set.
  game::BoostsDisplay::StatLabels labels;
  labels.health = game::SceneUi::Label("Player1Health", canvas, {0, 0}, "100");
  labels.total = game::SceneUi::Label("Player1TotalStrength", canvas, {0, 40}, "500");
  game::Boosts* boosts = game::BoostsDisplay::Build(canvas, bar, screen, labels);
  // Build hands back the counter already on the bar. A second counter would draw the same wallet
  // twice.
  ASSERT_EQ(boosts, CurrencyBar::FindOnBar("Boost")->GetComponent<game::Boosts>());
  StepFrame();

  // Button and panels are found by name, so finding them also proves that they are shown.
  GameObject* button = CurrencyBar::Find("Boost Button");
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::Button>()->Press();
  // The address is spelled out here instead of built with FighterSaveFile::Address, so a change in
  // file or tag naming is noticed.
  EXPECT_EQ(engine::Stores::SaveFiles().LoadInt("TomasArdeni.txt?tag=Boosts").Value(), 1);
  EXPECT_EQ(CurrencyBar::FindOnBar("Boost")->GetComponent<engine::Text>()->GetText(), "0");
  EXPECT_EQ(labels.health->GetText(), "101");
  EXPECT_EQ(labels.total->GetText(), "505");
  // Without this wait the second press would fall into the lock and be ignored, and the panel for
  // the empty wallet would not open.
  StepSeconds(1.2f);
  button->GetComponent<engine::Button>()->Press();
  EXPECT_NE(CurrencyBar::Find("Get More Boosts"), nullptr) << "the wallet is empty";
}

TEST_F(CurrencyBarTest, ABarWithoutABoostCounterGivesNoDisplay) {
  GameObject* canvas = game::SceneUi::Canvas();
  EXPECT_EQ(game::BoostsDisplay::Build(canvas, nullptr, nullptr, {}), nullptr);
  // The canvas stands in for a bar that exists but has no boost counter below it; the line above
  // covers no bar at all.
  EXPECT_EQ(game::BoostsDisplay::Build(canvas, canvas, nullptr, {}), nullptr);
}

}  // namespace
