/*
 * Follows special abilities from the player's stored picks to their effect in a fight and to their
 * icons on the fighter screens. An ability is a flag with a fixed table index; the fight component
 * takes flags from the fighter's record and the stored picks, then writes the effects into the
 * health, input, corner, touch and computer-control scripts. Many effects sit on the opponent's
 * health script, because that is where the holder's blows are counted. The fight tests set flags,
 * apply them once and then read the scripts or land blows. The screen tests run without a fight
 * and compare slot pictures with the sprite table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/fight/AbilityLoadout.h"
#include "game/fight/FightAbilities.h"
#include "game/fight/InfoBorderSendAnimation.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/TouchScript.h"
#include "game/scenes/SceneUi.h"
#include "tests/game/fight/FightFixture.h"
#include "tests/game/support/TempStores.h"

namespace {

using engine::GameObject;
using gametest::FightFixture;

class FightAbilitiesTest : public FightFixture {
 protected:
  FightAbilitiesTest() {
    // The corner game and the touch script are disabled because the tests only read the values
    // that abilities write into them.
    mini = controllerObject->AddComponent<game::CornerMiniGame>();
    mini->SetEnabled(false);
    touch = controllerObject->AddComponent<game::TouchScript>();
    touch->SetEnabled(false);
    for (auto* h : {player.health, computer.health}) h->MaxStepsCounter = 10000;
    StartFight();
    ai = computer.root->GetComponent<game::AICombat>();
    movement = computer.root->GetComponent<game::AIMovement>();
  }

  // A side's abilities wired as the fight scene wires them, not started.
  game::SpecialAbillities* Abilities(bool computerSide) {
    gametest::TestFighter& self = computerSide ? computer : player;
    gametest::TestFighter& other = computerSide ? player : computer;
    auto* a = self.root->AddComponent<game::SpecialAbillities>();
    // Disabled, so that nothing is applied until a test has set its flags and calls for it.
    a->SetEnabled(false);
    a->AIBool = computerSide;
    a->MyInputScript = self.input;
    a->My_HealthScript = self.health;
    a->My_Controller = controls;
    a->My_Corner_Minigame = mini;
    a->My_TouchScript = touch;
    a->Other_InputScript = other.input;
    a->Other_HealthScript = other.health;
    // These two scripts are the computer's whichever side holds the abilities, so the player's
    // case can also check that they were left alone.
    a->Ai_Movment_Script = movement;
    a->AI_Combat_Script = ai;
    return a;
  }

  // Delivers one blow straight to the defender's health script, without any animation or contact.
  // The damage is a tiny -0.01 so that dozens of blows do not end the fight, and the knock-out
  // values are set again before each one. The block flag is put up only for the call, so it cannot
  // leak into the next blow.
  void Land(game::HealthScript* defender, bool blocked = false) {
    defender->PlayerAnimator->SetBool("BlockUp", blocked);
    defender->LifeFloat2 = -0.01f;
    defender->KOInt = 1;
    defender->KOInteger = 1;
    defender->GetLife2(nullptr);
    defender->PlayerAnimator->SetBool("BlockUp", false);
  }

  // The player's special buttons, with one picture each.
  void SpecialButtons() {
    // The buttons hang on the computer's health script, as the player's streaks are counted there.
    // They start inactive, so an active button means that a streak lit it.
    for (auto* field : {&computer.health->SuperPunchBtn1, &computer.health->SuperPunchBtn2}) {
      GameObject* button = GameObject::Create(field == &computer.health->SuperPunchBtn1 ? "Btn1" : "Btn2");
      button->AddComponent<engine::Image>();
      button->SetActive(false);
      *field = button;
    }
    computer.health->PunchImage = {game::SceneUi::Picture("Punch", {1, 0, 0, 1})};
    computer.health->KickImage = {game::SceneUi::Picture("Kick", {0, 1, 0, 1})};
    // The meters stay out of the way.
    computer.health->SuperPunchIntervall = 1000;
    computer.health->ComboInterval = 1000;
  }

  // As a member, this is constructed before the fixture's constructor body runs, so the temporary
  // stores are in place when the fight starts.
  gametest::TempStores stores;
  game::CornerMiniGame* mini = nullptr;
  game::TouchScript* touch = nullptr;
  game::AICombat* ai = nullptr;
  game::AIMovement* movement = nullptr;
};

// What each ability changes for its holder, as the player's and as the computer's.
class FightAbilitiesApplyTest : public FightAbilitiesTest {
 protected:
  game::InputScript* P() { return player.input; }
  game::InputScript* C() { return computer.input; }
  game::HealthScript* PH() { return player.health; }
  game::HealthScript* CH() { return computer.health; }
};

TEST_F(FightAbilitiesApplyTest, EachAbilityTakesEffectForItsHolder) {
  // These starting chances make additions visible: the computer's block chance goes from 20 to 30
  // and its dodge chance from 15 to 25.
  constexpr float block = 20.0f;
  constexpr float dodge = 15.0f;
  // Each row holds an ability's table index, the check for the player as holder, then the one for
  // the computer. Several abilities work differently by side: the player gets extra time for
  // blocking and dodging, the computer a higher chance. Where a row also tests the other side's
  // value, it proves that the effect did not go to both. Rows 9, 13 and 14 set the holder's own
  // scripts although their neighbours set the opponent's. Index 15 has no row because it changes
  // none of these values; the next test covers it.
  const std::vector<std::pair<int, std::pair<std::function<bool()>, std::function<bool()>>>> cases = {
      {0,
       {[this] { return PH()->ExtraBlockInt == 1 && controls->ExtraBlockCounter == 1; },
        [this] { return CH()->ExtraBlockInt == 1 && controls->ExtraBlockCounter == 0; }}},
      {1,
       {[this] { return controls->ExtraBlockTime == 0.5f && ai->Blockchance == 20.0f; },
        [this] {
          return ai->Blockchance == 30.0f && movement->StartBlockChance == 30.0f && C()->BlockChanceF == 10.0f &&
                 controls->ExtraBlockTime == 0.0f;
        }}},
      {2,
       {[this] { return controls->ExtraTimeDodgeF == 0.5f && P()->DodgeChance == 15.0f; },
        [this] { return C()->DodgeChance == 25.0f && controls->ExtraTimeDodgeF == 0.0f; }}},
      {3,
       {[this] { return mini->ExtraClinchTimeF == 1.5f && mini->ExtraClinchTimeF_player2 == 0.0f; },
        [this] { return mini->ExtraClinchTimeF_player2 == 1.5f && mini->ExtraClinchTimeF == 0.0f; }}},
      {4,
       {[this] { return mini->ExtraRegenClinch == 0.2f && mini->ExtraRegenClinch_Player2 == 0.0f; },
        [this] { return mini->ExtraRegenClinch_Player2 == 0.2f && mini->ExtraRegenClinch == 0.0f; }}},
      {5, {[this] { return PH()->ChanceOnClinch; }, [this] { return CH()->ChanceOnClinch; }}},
      {6, {[this] { return PH()->OnCritStartWithBlock; }, [this] { return CH()->OnCritStartWithBlock; }}},
      // The opponent's flags: read where the holder's blows land.
      {7,
       {[this] { return CH()->GetStaminaBoostOnCriticalEvent && !PH()->GetStaminaBoostOnCriticalEvent; },
        [this] { return PH()->GetStaminaBoostOnCriticalEvent; }}},
      {8, {[this] { return CH()->GetStaminaBoostOnCombo; }, [this] { return PH()->GetStaminaBoostOnCombo; }}},
      {9, {[this] { return PH()->RageWhenYouAreInCritical; }, [this] { return CH()->RageWhenYouAreInCritical; }}},
      {10,
       {[this] { return CH()->Rage_When_You_Cause_Critcial_Bool; },
        [this] { return PH()->Rage_When_You_Cause_Critcial_Bool; }}},
      {11, {[this] { return CH()->ExtraTimeCriticalEventBool; }, [this] { return PH()->ExtraTimeCriticalEventBool; }}},
      {12,
       {[this] { return CH()->ComboBoost_Gives_More_Damage; }, [this] { return PH()->ComboBoost_Gives_More_Damage; }}},
      {13,
       {[this] { return touch->BigStepBackward_Bool && !movement->BigStepBackward_Bool; },
        [this] { return movement->BigStepBackward_Bool && !touch->BigStepBackward_Bool; }}},
      {14, {[this] { return P()->ReducedStaminaCoost_Bool; }, [this] { return C()->ReducedStaminaCoost_Bool; }}},
      {16,
       {[this] { return CH()->Hits_25_InRow_GivesStaminaBoost; },
        [this] { return PH()->Hits_25_InRow_GivesStaminaBoost; }}},
      {17,
       {[this] { return CH()->Hits_30_InRow_Gives_SpecialPunch; },
        [this] { return PH()->Hits_30_InRow_Gives_SpecialPunch; }}},
      {18, {[this] { return CH()->Hits_30_Gives_extra_Combo; }, [this] { return PH()->Hits_30_Gives_extra_Combo; }}},
  };
  for (const auto& [index, checks] : cases) {
    // Both sides run in the same fight, one after the other, so values left from one round would
    // satisfy or spoil the checks of the next. Everything a row can read is therefore set back
    // first.
    for (bool computerSide : {false, true}) {
      SCOPED_TRACE(std::string(game::FighterStats::AbilityFlagNames()[static_cast<std::size_t>(index)]) +
                   (computerSide ? " (computer)" : " (player)"));
      // Fresh values for every case.
      controls->ExtraBlockCounter = 0;
      controls->ExtraBlockTime = controls->ExtraTimeDodgeF = 0.0f;
      mini->ExtraClinchTimeF = mini->ExtraClinchTimeF_player2 = 0.0f;
      mini->ExtraRegenClinch = mini->ExtraRegenClinch_Player2 = 0.0f;
      touch->BigStepBackward_Bool = false;
      ai->Blockchance = block;
      movement->StartBlockChance = block;
      movement->BigStepBackward_Bool = false;
      for (auto* input : {P(), C()}) {
        input->DodgeChance = dodge;
        input->BlockChanceF = 0.0f;
        input->ReducedStaminaCoost_Bool = false;
      }
      for (auto* h : {PH(), CH()}) {
        h->ExtraBlockInt = 0;
        h->ChanceOnClinch = h->OnCritStartWithBlock = h->RageWhenYouAreInCritical = false;
        h->GetStaminaBoostOnCriticalEvent = h->GetStaminaBoostOnCombo = h->Rage_When_You_Cause_Critcial_Bool = false;
        h->ExtraTimeCriticalEventBool = h->ComboBoost_Gives_More_Damage = false;
        h->Hits_25_InRow_GivesStaminaBoost = h->Hits_30_InRow_Gives_SpecialPunch = h->Hits_30_Gives_extra_Combo = false;
      }
      game::SpecialAbillities* a = Abilities(computerSide);
      // Flag returns a reference into the ability table, so the test can switch abilities by
      // index.
      a->Flag(index) = true;
      a->ApplyAbilities();
      EXPECT_TRUE((computerSide ? checks.second : checks.first)());
      // Removed at once, so that the next round's component is the only one in the fight.
      GameObject::DestroyImmediate(a);
    }
  }
}

TEST_F(FightAbilitiesTest, CutsChangeNothingInTheFight) {
  game::SpecialAbillities* a = Abilities(false);
  // Set by name, while the loop below reads by index. Finding all the others false confirms that
  // this ability is number 15 in the table.
  a->SpecialPunchesHaveChanceToCauseCuts_Bool = true;
  a->ApplyAbilities();
  for (int i = 0; i < game::SpecialAbillities::Count; ++i) {
    if (i != 15) {
      EXPECT_FALSE(a->Flag(i)) << i;
    }
  }
  EXPECT_EQ(computer.health->ExtraBlockInt, 0);
  EXPECT_EQ(player.health->ExtraBlockInt, 0);
  EXPECT_EQ(controls->ExtraBlockCounter, 0);
  EXPECT_FALSE(player.input->ReducedStaminaCoost_Bool);
}

TEST_F(FightAbilitiesTest, ThePlayersStreaksGiveStaminaAtEvery25thAndLightButtonsAtEvery26thLandedBlow) {
  // Buttons and pictures must be there before the streak runs, since a completed streak writes to
  // them.
  SpecialButtons();
  game::SpecialAbillities* a = Abilities(false);
  a->Hits_25_InRow_GivesStaminaBoost = a->Hits_30_InRow_Gives_SpecialPunch = a->Hits_30_Gives_extra_Combo = true;
  a->ApplyAbilities();
  // A full value of 1000 leaves room above the starting 100 for both boosts of 50, to 150 and then
  // 200.
  player.health->StartEnergy = 1000.0f;
  player.health->energy = 100.0f;
  for (int i = 0; i < 10; ++i) Land(computer.health, true);  // blocked blows do not count
  EXPECT_EQ(computer.health->Hits_25_InRow_GivesStaminaBoost_Counter, 0);
  // The count starts at 0 after the blocked blows, so 24 landed blows must still bring nothing;
  // the next one is the 25th.
  for (int i = 0; i < 24; ++i) Land(computer.health);
  EXPECT_FLOAT_EQ(player.health->energy, 100.0f);
  Land(computer.health);
  EXPECT_FLOAT_EQ(player.health->energy, 150.0f) << "the 25th";
  EXPECT_FALSE(computer.health->SuperPunchBtn1->ActiveSelf());
  // The buttons need one blow more than the stamina boost, whatever number the ability's name
  // carries. This 26th blow lights both, storing 1 for the first and 2 for the second.
  Land(computer.health);
  EXPECT_TRUE(computer.health->SuperPunchBtn1->ActiveSelf()) << "the 26th";
  EXPECT_TRUE(computer.health->SuperPunchBtn2->ActiveSelf());
  EXPECT_EQ(player.input->SuperBtn1Int, 1);
  EXPECT_EQ(player.input->SuperBtn2Int, 2);
  EXPECT_EQ(computer.health->PunchImage_Counter, 1);
  EXPECT_EQ(computer.health->KickImage_Counter, 1);
  // Cleared by hand as if the special had been used, so the next 1 can only come from a new
  // streak.
  player.input->SuperBtn1Int = 0;
  // From 26 up to 49 makes 24 more blows and brings the total to 50. That is the second stamina
  // boost but two short of the second lighting, so the button value must still be 0.
  for (int i = 26; i < 50; ++i) Land(computer.health);
  EXPECT_FLOAT_EQ(player.health->energy, 200.0f) << "the 50th";
  EXPECT_EQ(player.input->SuperBtn1Int, 0);
  Land(computer.health);
  Land(computer.health);
  EXPECT_EQ(player.input->SuperBtn1Int, 1) << "the 52nd";
  EXPECT_EQ(computer.health->PunchImage_Counter, 1) << "one picture: the list wraps";
}

TEST_F(FightAbilitiesTest, TheComputersStreakAbilitiesAreInert) {
  SpecialButtons();
  game::SpecialAbillities* a = Abilities(true);
  a->Hits_25_InRow_GivesStaminaBoost = a->Hits_30_InRow_Gives_SpecialPunch = a->Hits_30_Gives_extra_Combo = true;
  a->ApplyAbilities();
  computer.health->StartEnergy = 1000.0f;
  computer.health->energy = 100.0f;
  // Sixty blows go past both the 50th and the 52nd, where the player would have been rewarded
  // twice. With the computer as holder the counters do not even start.
  for (int i = 0; i < 60; ++i) Land(player.health);
  EXPECT_EQ(player.health->Hits_25_InRow_GivesStaminaBoost_Counter, 0);
  EXPECT_EQ(player.health->Hits_30_InRow_Gives_SpecialPunch_Counter, 0);
  EXPECT_EQ(computer.input->SuperBtn1Int, 0);
}

TEST_F(FightAbilitiesTest, AStreakWithoutPicturesLightsNoButton) {
  SpecialButtons();
  // Only the punch pictures are removed. The flag is set straight on the defender because the test
  // concerns the streak, not how the ability is applied.
  computer.health->PunchImage.clear();
  computer.health->Hits_30_InRow_Gives_SpecialPunch = true;
  // The 26th blow is the one that would light the button. With an empty picture list the button
  // stays dark and the counter stands at 0 afterwards.
  for (int i = 0; i < 26; ++i) Land(computer.health);
  EXPECT_FALSE(computer.health->SuperPunchBtn1->ActiveSelf());
  EXPECT_EQ(player.input->SuperBtn1Int, 0);
  EXPECT_EQ(computer.health->Hits_30_InRow_Gives_SpecialPunch_Counter, 0);
}

// The career's stored picks reach the player's record only in the career that earns them.
TEST_F(FightAbilitiesTest, TheStoredPicksReachTheFightInTheAbilityCareerOnly) {
  const struct {
    const char* mode;
    const char* careerFighter;
    bool picked;
  } cases[] = {
      {"Career", "My_LW_Fighter", true}, {"Career", "My_MW_Fighter", false}, {"QuickFight", "My_LW_Fighter", false}};
  // The same picks are stored in each round, so only the game mode and the career fighter decide
  // whether they count. Both must fit: the career mode with another fighter, or this fighter in
  // another mode, gives none.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.careerFighter);
    game::GameModeFile::Write(c.mode);
    auto& prefs = game::Stores::Prefs();
    prefs.SetString("Current_Career_Fighter", c.careerFighter);
    prefs.SetInt("ExtraBlock_Bool", 1);
    prefs.SetInt("Hits_30_Gives_extra_Combo", 1);
    prefs.SetInt("ReducedStaminaCoost_Bool", 2);  // only 1 is owned
    GameObject* fighter = GameObject::Create("Record");
    auto* record = fighter->AddComponent<game::FighterStats>();
    record->ComboBoost_Gives_More_Damage = true;  // the record's own flag stays
    spawn->Script_Prefab_Player1 = record;
    game::SpecialAbillities* a = Abilities(false);
    // Merges the record's own flags with the stored picks. The record's flag must come through in
    // all three rounds, including those where the picks are ignored.
    a->TakeRecordFlags();
    EXPECT_EQ(a->ExtraBlock_Bool, c.picked);
    EXPECT_EQ(a->Hits_30_Gives_extra_Combo, c.picked);
    EXPECT_FALSE(a->ReducedStaminaCoost_Bool);
    EXPECT_TRUE(a->ComboBoost_Gives_More_Damage);
    // Both the component and the record are removed, so the next round starts from fresh flags.
    GameObject::DestroyImmediate(a);
    GameObject::DestroyImmediate(fighter);
  }
}

// The fighter-showing screens: icons in table order, the extra ones counted, player 2's empty
// slots up to the sixth, and the two-step click of the info border.
class AbilityLoadoutTest : public engine::HeadlessTest {
 protected:
  AbilityLoadoutTest() {
    screen = GameObject::Create("Screen")->AddComponent<game::LoadSpecialAbilities>();
    // One distinct picture per ability, in table order, so the sprite found in a slot tells which
    // ability it shows.
    for (int i = 0; i < 19; ++i) {
      screen->AbillitesSprite.push_back(game::SceneUi::Picture("Ability " + std::to_string(i), {0, 0, 0, 1}));
    }
    screen->DummySprite = game::SceneUi::Picture("Empty", {1, 1, 1, 1});
    record = GameObject::Create("Record")->AddComponent<game::FighterStats>();
  }

  // Every slot gets an image and a button, because the tests read the picture from one and whether
  // the slot can be clicked from the other.
  static std::vector<engine::Ref<GameObject>> Slots(const std::string& name, int n) {
    std::vector<engine::Ref<GameObject>> slots;
    for (int i = 0; i < n; ++i) {
      GameObject* slot = GameObject::Create(name + std::to_string(i));
      slot->AddComponent<engine::Image>();
      slot->AddComponent<engine::Button>();
      slots.emplace_back(slot);
    }
    return slots;
  }
  static const std::shared_ptr<engine::Sprite>& Shown(const engine::Ref<GameObject>& slot) {
    // Sprites are shared pointers, so comparing them tests for the very same picture and not for
    // an equal-looking one.
    return slot->GetComponent<engine::Image>()->GetSprite();
  }

  gametest::TempStores stores;
  game::LoadSpecialAbilities* screen = nullptr;
  game::FighterStats* record = nullptr;
};

// Loading only adds. A stored 1 sets the flag, a stored 0 leaves a flag the record already has,
// and a pick that was not stored leaves it false.
TEST_F(AbilityLoadoutTest, TheStoredPicksAreAddedAndNoneCleared) {
  game::Stores::Prefs().SetInt("ExtraTimeDodge_Bool", 1);
  game::Stores::Prefs().SetInt("BigStepBackward_Bool", 0);
  record->BigStepBackward_Bool = true;
  game::LoadSpecialAbilities::LoadSpecialAbillities(*record);
  EXPECT_TRUE(record->ExtraTimeDodge_Bool);
  EXPECT_TRUE(record->BigStepBackward_Bool);
  EXPECT_FALSE(record->ExtraBlock_Bool);
}

TEST_F(AbilityLoadoutTest, IconsFillTheSlotsInTableOrderAndTheExtraOnesAreCounted) {
  // Two slots for three abilities. The flags are set in the order 18, 1, 12, but the slots must
  // show 1 and 12; 18 finds no slot and still counts towards the 3.
  screen->Player1Abilites = Slots("P1Slot", 2);
  record->Hits_30_Gives_extra_Combo = true;     // 18
  record->ExtraTimeBlock_Bool = true;           // 1
  record->ComboBoost_Gives_More_Damage = true;  // 12
  screen->ShowAbilitesPlayer1(*record);
  EXPECT_EQ(screen->ShowCounterPlayer1, 3);
  EXPECT_EQ(Shown(screen->Player1Abilites[0]), screen->AbillitesSprite[1]);
  EXPECT_EQ(Shown(screen->Player1Abilites[1]), screen->AbillitesSprite[12]);
}

TEST_F(AbilityLoadoutTest, PlayerTwosLeftOverSlotsShowTheEmptySlotUpToTheSixth) {
  // Eight slots go past the sixth and three stay short of it, so the filling must stop at
  // whichever end comes first.
  for (int slots : {8, 3}) {
    SCOPED_TRACE(slots);
    screen->Player2Abilites = Slots("P2Slot", slots);
    record->ExtraBlock_Bool = true;
    screen->ShowAbilitesPlayer2(*record);
    EXPECT_EQ(Shown(screen->Player2Abilites[0]), screen->AbillitesSprite[0]);
    EXPECT_TRUE(screen->Player2Abilites[0]->GetComponent<engine::Button>()->Enabled());
    for (int i = 1; i < slots; ++i) {
      // With eight slots, indexes 1 to 5 get the empty picture and a disabled button, while 6 and
      // 7 are not touched and stay enabled.
      const bool empty = i < game::LoadSpecialAbilities::Player2Slots;
      EXPECT_EQ(Shown(screen->Player2Abilites[static_cast<std::size_t>(i)]) == screen->DummySprite, empty) << i;
      EXPECT_EQ(screen->Player2Abilites[static_cast<std::size_t>(i)]->GetComponent<engine::Button>()->Enabled(), !empty)
          << i;
    }
  }
}

TEST_F(AbilityLoadoutTest, TheFirstClickOpensTheBorderAndItsAnimationShowsTheMatchingPanel) {
  screen->Player1Abilites = Slots("P1Slot", 2);
  screen->Player1Infos = Slots("P1Info", 2);
  record->ExtraBlock_Bool = record->ExtraTimeBlock_Bool = true;
  screen->ShowAbilitesPlayer1(*record);
  // An info panel is matched to a slot by its picture, so the two panels get the sprites that the
  // two slots now show.
  screen->Player1Infos[0]->GetComponent<engine::Image>()->SetSprite(screen->AbillitesSprite[0]);
  screen->Player1Infos[1]->GetComponent<engine::Image>()->SetSprite(screen->AbillitesSprite[1]);
  GameObject* border = GameObject::Create("P1_InfoBorderGO");
  // The border starts hidden, so the click has to open it.
  border->SetActive(false);
  screen->P1_InfoBorderGO = border;
  auto* send = border->AddComponent<game::InfoBorderSendAnimation>();
  // Screen and border need each other: the click goes through the screen to the border, and the
  // border's animation event comes back to the screen.
  send->loadab = screen;
  screen->infoSendBtn = send;
  // The first step only opens the border and hides every panel, remembering which ability was
  // clicked.
  screen->ClickOnAbilittyP1(1);
  EXPECT_TRUE(border->ActiveSelf());
  EXPECT_FALSE(screen->Player1Infos[0]->ActiveSelf());
  EXPECT_FALSE(screen->Player1Infos[1]->ActiveSelf());
  // Called by hand in place of the animation. Only now does the panel whose picture matches slot 1
  // appear, and the other stays hidden.
  send->LoadAllAbilites();  // the border's animation event
  EXPECT_FALSE(screen->Player1Infos[0]->ActiveSelf());
  EXPECT_TRUE(screen->Player1Infos[1]->ActiveSelf());
}

}  // namespace
