/*
 * Checks the menu after the first fight: which pop-ups it opens, how answers are stored, and when
 * the sync panel may appear. Menu() builds two pop-ups, the sync prompt and the menu component,
 * which decides from the stored keys what to show. Closing a pop-up through a button records its
 * answer, and the last answer lets the sync panel through. HoldPopups is the shared flag that
 * keeps the sync panel back until then.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Button.h"
#include "game/common/FirstFight.h"
#include "game/shell/FirstFightMenu.h"
#include "game/shell/SyncPanel.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using game::FirstFight;
using game::FirstFightMenu;

namespace {

class FirstFightMenuTest : public gametest::ShellSceneTest {
 protected:
  static engine::PreferenceStore& Prefs() { return engine::Stores::Prefs(); }

  // A pop-up whose buttons close it, one of them on a hidden sub-panel.
  static GameObject* Popup(const char* name) {
    GameObject* panel = GameObject::Create(name);
    panel->SetActive(false);
    GameObject* more = GameObject::Create("More");
    more->GetTransform().SetParent(&panel->GetTransform(), false);
    more->SetActive(false);
    for (GameObject* parent : {panel, more}) {
      GameObject* go = GameObject::Create("Button");
      go->GetTransform().SetParent(&parent->GetTransform(), false);
      // The listener holds a Ref and not a plain pointer, because it can be called at a time when
      // the panel may be gone.
      engine::Ref<GameObject> target = panel;
      go->AddComponent<engine::Button>()->OnClick().AddListener([target] { target->SetActive(false); });
    }
    return panel;
  }
  // Presses the button shown on the panel.
  static void PressShown(GameObject* panel) {
    // Passing true also lists buttons on inactive objects, so the check below picks the one on
    // show. Its listener closes the panel, after which no other button in the list counts as
    // shown.
    for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true)) {
      if (button->GetGameObject().ActiveInHierarchy()) {
        ASSERT_TRUE(button->Press());
      }
    }
  }
  // Clicks the button on the panel's hidden part, as a scene's own code may.
  static void ClickHidden(GameObject* panel) {
    for (engine::Button* button : panel->GetComponentsInChildren<engine::Button>(true)) {
      // Invokes the click event directly, without Press, because this button is not on show.
      if (!button->GetGameObject().ActiveInHierarchy()) button->OnClick().Invoke();
    }
  }

  // The menu with both pop-ups and the sync prompt, built like a scene.
  FirstFightMenu* Menu() {
    // Panels are handed to the components only after AddComponent, so the whole set is built in
    // one scope that lasts until the return.
    engine::Engine::BuildScope scope;
    tutorial_ = Popup("Tutorial");
    multiplayer_ = Popup("Multiplayer");
    sync_ = GameObject::Create("SyncPanel");
    sync_->SetActive(false);
    GameObject* go = GameObject::Create("Menu");
    auto* prompt = go->AddComponent<game::SyncPanel>();
    prompt->syncPanel = sync_;
    auto* menu = go->AddComponent<FirstFightMenu>();
    menu->tutorialPanel = tutorial_;
    menu->multiplayerPanel = multiplayer_;
    menu->syncPrompt = prompt;
    return menu;
  }

  GameObject* tutorial_ = nullptr;
  GameObject* multiplayer_ = nullptr;
  GameObject* sync_ = nullptr;
};

TEST_F(FirstFightMenuTest, AfterTheFirstFightTheMenuOffersTheTutorialAndHoldsPopups) {
  // Begin followed by Finish leaves the tutorial marked as to be offered. The multiplayer question
  // has no stored answer yet, so both pop-ups open.
  FirstFight::Begin();
  FirstFight::Finish();
  Menu();
  EXPECT_TRUE(FirstFightMenu::HoldPopups());
  EXPECT_TRUE(tutorial_->ActiveSelf());
  EXPECT_TRUE(multiplayer_->ActiveSelf());
  StepFrame();
  EXPECT_FALSE(sync_->ActiveSelf()) << "the sync panel waits while pop-ups are held";
}

TEST_F(FirstFightMenuTest, TheSyncPanelFollowsTheLastAnswerOnceEver) {
  Prefs().SetInt(FirstFight::TutorialPanelKey, 1);
  Menu();
  StepFrame();
  ClickHidden(tutorial_);  // a button of a hidden sub-panel answers too
  // The default of -1 keeps a missing key from passing as the stored answer 0.
  EXPECT_EQ(Prefs().GetInt(FirstFight::TutorialPanelKey, -1), 0);
  EXPECT_FALSE(Prefs().Dirty()) << "answers are flushed";
  EXPECT_FALSE(sync_->ActiveSelf()) << "the multiplayer question is still open";
  PressShown(multiplayer_);
  EXPECT_EQ(Prefs().GetInt(FirstFight::MultiplayerPanelAnsweredKey), 1);
  EXPECT_TRUE(sync_->ActiveSelf());
  EXPECT_EQ(Prefs().GetInt("!SyncPanel"), 1);
  EXPECT_TRUE(FirstFightMenu::HoldPopups()) << "held until the menu ends";

  sync_->SetActive(false);
  // Loading another scene ends the menu, and that releases the hold on pop-ups.
  engine::SceneManager::LoadScene("Stand");
  EXPECT_FALSE(FirstFightMenu::HoldPopups());
  // The tutorial is offered once more to get another last answer. The multiplayer answer is still
  // stored, so pressing this one button settles everything, yet "!SyncPanel" keeps the prompt
  // closed.
  Prefs().SetInt(FirstFight::TutorialPanelKey, 1);
  Menu();
  PressShown(tutorial_);
  EXPECT_FALSE(sync_->ActiveSelf()) << "shown once ever";
}

TEST_F(FirstFightMenuTest, AllAnsweredShowsNothingAndLetsTheOtherPopupsRun) {
  Prefs().SetInt(FirstFight::MultiplayerPanelAnsweredKey, 1);
  Prefs().SetInt(FirstFight::TutorialPanelKey, 0);
  Menu();
  EXPECT_FALSE(FirstFightMenu::HoldPopups());
  EXPECT_FALSE(tutorial_->ActiveSelf());
  EXPECT_FALSE(multiplayer_->ActiveSelf());
  StepFrame();
  EXPECT_TRUE(sync_->ActiveSelf()) << "the sync panel shows on its own";
}

TEST(FirstFightMenuState, HoldPopupsIsKeptPerEngine) {
  {
    engine::Engine first;
    FirstFightMenu::SetHoldPopups(true);
    EXPECT_TRUE(FirstFightMenu::HoldPopups());
  }
  engine::Engine second;
  EXPECT_FALSE(FirstFightMenu::HoldPopups());
}

}  // namespace
