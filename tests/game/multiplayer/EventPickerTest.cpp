/*
 * Steps a lobby scene frame by frame and checks how the event picker preselects a card, snaps its
 * scroll bar, takes the entry fee and leads on to the search. The fixture builds the bar inactive,
 * so a test writes its preferences first and then calls Open, which activates the bar and runs a
 * frame. Results are read from the bar's value, the cards' BigBool flags and the preference store.
 * Pref yields -1 for a key that is not stored, which is how a test shows that nothing was written.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/stores/Stores.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/common/PlaySingleAudio.h"
#include "game/common/ShowObjects.h"
#include "game/economy/GlobalGoldScript.h"
#include "game/multiplayer/ScrollScript.h"
#include "game/multiplayer/SendIfClickMultiplayer.h"
#include "game/multiplayer/StartMultiplayer.h"
#include "game/shell/LoadLevel.h"
#include "tests/game/shell/ShellSceneFixture.h"

using engine::GameObject;
using game::ScrollScript;

namespace {

// One layer with one state is enough, because the tests only read the BigBool parameter back. The
// eight cards share this controller, yet each Animator must hold its own flag: one test expects
// card 1 set while card 0 is not.
engine::AnimatorControllerPtr CardController() {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"BigBool", engine::AnimatorParameterType::Bool});
  engine::AnimatorLayerData layer;
  layer.name = "Base Layer";
  engine::AnimatorStateData card;
  card.name = "Card";
  layer.states.push_back(card);
  controller->layers.push_back(layer);
  EXPECT_EQ(controller->Resolve(), "");
  return controller;
}

// The lobby's picker with eight cards on its scroll bar, the Gold counter and the start button.
class EventPickerTest : public gametest::ShellSceneTest {
 protected:
  EventPickerTest() {
    // Starting a fight ends in this scene, so it has to be registered before a test follows the
    // load.
    engine::SceneManager::RegisterScene("EmptyScene", [] { GameObject::Create("Scene EmptyScene"); });
    Enter("Multiplayer");
    auto& prefs = engine::Stores::Prefs();
    prefs.SetInt("Gold", 1000);
    const auto controller = CardController();
    bar = GameObject::Create("Scrollbar");
    bar->SetActive(false);
    bar->AddComponent<engine::Scrollbar>();
    router = bar->AddComponent<game::LoadLevel>();
    picker = bar->AddComponent<ScrollScript>();
    // The three lists run parallel to the cards and are indexed from zero: card 3 costs 200 to
    // enter.
    picker->EntyFee_Int = {50, 100, 150, 200, 250, 300, 350, 400};
    picker->Gold_Prices_Int = {100, 150, 300, 400, 500, 600, 700, 800};
    picker->Abillity_Int = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 8; ++i) {
      GameObject* card = GameObject::Create("Card" + std::to_string(i));
      card->AddComponent<engine::Animator>()->SetController(controller);
      picker->ScrollrectObjects.emplace_back(card);
      picker->EntyFee.emplace_back(GameObject::Create("Fee")->AddComponent<engine::Text>());
    }
    gold = GameObject::Create("Gold")->AddComponent<game::GlobalGoldScript>();
    picker->GlobalGoldScript = &gold->GetGameObject();
    picker->BeepSoundGO = GameObject::Create("Beep");
    picker->BeepSoundGO->AddComponent<game::PlaySingleAudio>();
  }

  void Open() {
    bar->SetActive(true);
    StepFrame();
  }
  // Reads the flag that marks the chosen card; the index is zero-based and must be below eight.
  bool Big(int card) {
    return picker->ScrollrectObjects[static_cast<std::size_t>(card)]->GetComponent<engine::Animator>()->GetBool(
        "BigBool");
  }
  float Value() { return bar->GetComponent<engine::Scrollbar>()->Value(); }
  static int Pref(const char* key) { return engine::Stores::Prefs().GetInt(key, -1); }

  GameObject* bar = nullptr;
  game::LoadLevel* router = nullptr;
  ScrollScript* picker = nullptr;
  game::GlobalGoldScript* gold = nullptr;
};

TEST_F(EventPickerTest, CardsSitAtSeventhsShowTheirFeesAndPreselectTheStoredEvent) {
  engine::Stores::Prefs().SetInt("MultiplayerEvent", 7);
  Open();
  ASSERT_EQ(picker->ALL_Pos.size(), 8u);
  // Card i sits at i / (count - 1), so eight cards are 1/7 apart and the last one lands exactly on
  // 1.
  EXPECT_FLOAT_EQ(picker->ALL_Pos[1], 1.0f / 7.0f);
  EXPECT_FLOAT_EQ(picker->ALL_Pos[7], 1.0f);
  EXPECT_EQ(picker->EntyFee[2]->GetText(), "150");
  EXPECT_FLOAT_EQ(Value(), 1.0f);
  EXPECT_TRUE(Big(7)) << "after a belt fight the eighth card is chosen";
}

TEST_F(EventPickerTest, AValueInACardsWindowSnapsToItThreeQuartersOfASecondAfterTheLastMove) {
  Open();
  StepSeconds(0.6f);  // past the delayed re-show
  // Touch, drag the bar to 0.2 and let go.
  engine::Input::State().QueueTouch(0, engine::TouchPhase::Began, {10, 10});
  StepFrame();
  engine::Input::State().QueueTouch(0, engine::TouchPhase::Moved, {20, 10});
  // Card 1 sits at about 0.143 and card 2 at about 0.286, so 0.2 is 0.057 from the first and 0.086
  // from the second.
  bar->GetComponent<engine::Scrollbar>()->SetValue(0.2f);
  StepFrame();
  EXPECT_TRUE(Big(1)) << "0.2 lies within the window of 1/7";
  EXPECT_FALSE(Big(0));
  engine::Input::State().QueueTouch(0, engine::TouchPhase::Ended, {20, 10});
  StepFrame();
  // The release frame and 0.7 s together stay under the 0.75 s wait, so the bar must still be
  // where the finger left it.
  StepSeconds(0.7f);
  EXPECT_FLOAT_EQ(Value(), 0.2f) << "no glide before 0.75 s";
  StepSeconds(6.0f);
  // The finger stopped the list: the glide starts at rest and ends on the card it rests in.
  EXPECT_NEAR(Value(), 1.0f / 7.0f, 1e-3f);
  EXPECT_EQ(picker->Samecounter, 1);
}

TEST_F(EventPickerTest, ATapWithoutADragKeepsThePreselectedCard) {
  engine::Stores::Prefs().SetInt("MultiplayerEvent", 3);
  Open();
  StepSeconds(0.6f);
  engine::Input::State().QueueTouch(0, engine::TouchPhase::Began, {10, 10});
  StepFrame();
  // No Moved phase comes between Began and Ended and the bar is never set, so the snap has to
  // settle on the stored card at 3/7.
  engine::Input::State().QueueTouch(0, engine::TouchPhase::Ended, {10, 10});
  StepSeconds(4.0f);
  EXPECT_NEAR(Value(), 3.0f / 7.0f, 1e-3f);
  EXPECT_TRUE(Big(3));
}

TEST_F(EventPickerTest, AFeeEqualToTheGoldIsTakenAndLeadsToTheSearch) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("MultiplayerEvent", 3);
  // Card 3 costs 200, so this is the boundary: a strict comparison would refuse the start.
  prefs.SetInt("Gold", 200);
  Open();
  picker->TEST_LoadLevelIfClicked();
  EXPECT_EQ(Pref("Gold"), 0);
  EXPECT_EQ(Pref("MultiplayerEvent"), 3);
  EXPECT_EQ(Pref("Send_Multiplayer"), 1);
  // The scene change takes time after the press; the preferences above are already written before
  // any frame runs.
  StepSeconds(3.0f);
  EXPECT_EQ(Active(), "EmptyScene");
}

TEST_F(EventPickerTest, StartingEventThreeTwiceCountsItTwiceAndTooLittleGoldChangesNothing) {
  auto& prefs = engine::Stores::Prefs();
  prefs.SetInt("MultiplayerEvent", 3);
  Open();
  // No frame runs between the two presses. Each takes 200 Gold, so 1000 falls to 600, and each
  // adds the event number 3 to the difficulty sum, which reaches 6.
  picker->TEST_LoadLevelIfClicked();
  picker->TEST_LoadLevelIfClicked();
  EXPECT_EQ(Pref("MultiplayerEvent_diffuculty"), 6);
  EXPECT_EQ(Pref("MultiplayerEvent_Started"), 2);
  EXPECT_EQ(Pref("Gold"), 600);
  // One Gold below the fee of 200. The key is deleted because the earlier starts set it to 1, and
  // that old value would hide whether the refused press wrote it again.
  prefs.SetInt("Gold", 199);
  prefs.DeleteKey("Send_Multiplayer");
  picker->TEST_LoadLevelIfClicked();
  EXPECT_EQ(Pref("Gold"), 199);
  EXPECT_EQ(Pref("MultiplayerEvent_Started"), 2);
  EXPECT_EQ(Pref("Send_Multiplayer"), -1);
}

// Covers both sides of the streak limit with one button: 9 opens the panel and sends nothing, 10
// skips the panel and stores event 7 directly.
TEST_F(EventPickerTest, AStreakOfTenStartsTheBeltFightWithoutThePickerOrAFee) {
  auto& prefs = engine::Stores::Prefs();
  GameObject* button = GameObject::Create("Start");
  auto* start = button->AddComponent<game::StartMultiplayer>();
  button->AddComponent<game::LoadLevel>();
  GameObject* panel = GameObject::Create("PickerPanel");
  panel->SetActive(false);
  auto* show = button->AddComponent<game::ShowObjects>();
  show->ShowObjectsGO.emplace_back(panel);
  start->SGO = show;
  start->SS = picker;

  // Below 10 the button opens the picker on the stored event.
  prefs.SetInt("MultiplayerWinStreak", 9);
  prefs.SetInt("MultiplayerEvent", 2);
  Open();
  start->StartFight();
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_TRUE(Big(2));
  EXPECT_EQ(Pref("Send_Multiplayer"), -1);

  // The first press left the panel open, so it is closed again to make the next check meaningful.
  panel->SetActive(false);
  prefs.SetInt("MultiplayerWinStreak", 10);
  start->StartFight();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(Pref("MultiplayerEvent"), 7);
  EXPECT_EQ(Pref("Send_Multiplayer"), 1);
  // The eighth card's fee would be 400; the full 1000 shows that the belt fight is neither charged
  // nor counted as a started event.
  EXPECT_EQ(Pref("Gold"), 1000);
  EXPECT_EQ(Pref("MultiplayerEvent_Started"), -1);
}

// The handler stores the object's name as text, so the value is read with GetString and not
// through Pref, which reads integers.
TEST_F(EventPickerTest, TheUnboundCardHandlerStoresItsObjectsName) {
  GameObject* card = GameObject::Create("4");
  card->AddComponent<game::SendIfClickMultiplayer>()->MultiplayerPressed();
  EXPECT_EQ(engine::Stores::Prefs().GetString("MultiplayerEvent"), "4");
}

}  // namespace
