/*
 * Decides the fight's struggles by a bar that presses fill and time drains. A starter empties and
 * shows the bar through ResetMiniBar and raises its own flag; from then on ButtonPushEnergy adds
 * to CurrentSize with a press, while FixedUpdate shrinks it at intervals and counts the time. The
 * flags say which struggle is on, and the outcome code tests them one after another, so an outcome
 * clears its flag before the bar is hidden. A full bar is settled by the press itself or at the
 * next shrink step, and a bar still short at the end of the time in TimeOut. The strength counters
 * outlive a struggle and set how fast the bar drains in later ones.
 */
#include "game/fight_controls/CornerMiniGame.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Transcript.h"
#include "game/fight/CountDown.h"
#include "game/fight/HealthScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/Tackle.h"
#include "game/modes/TutorialScript.h"
#include "game/presentation/CameraScript.h"

namespace game {

namespace {

constexpr float kStartTimeLimit = 2.5f;
constexpr float kClinchTime = 3.75f;
constexpr float kSubmissionTime = 5.0f;
constexpr float kGettingUpTime = 10.0f;
// The shrink factors are negative because Shrink adds its result to CurrentSize.
constexpr float kShrink = -0.85f;
constexpr float kClinchShrink = -0.75f;
// Healing and default damage are measured in shares of a fighter's StartLife: with a StartLife of
// 150 one share is 1 point.
constexpr float kTickShare = 150.0f;
constexpr float kSubmissionTick = 1.1f;
constexpr float kPlayerClinchRegen = 0.4f;
constexpr float kComputerClinchRegenCap = 0.15f;
constexpr float kGettingUpStep = 1.5f;
// The tutorial's extra time for the takedown and the ground struggle on top.
constexpr float kTutorialHold = -100.0f;
// Values for the animators' SubmissionInt: the first is set when the fighters separate, the second
// when the ground fight goes on.
constexpr std::int32_t kRelease = 500;
constexpr std::int32_t kContinue = 501;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Scene load

void CornerMiniGame::Start() {
  if (HealthScript* player = Health(Player_1)) {
    MaxHealth_Player1 = player->StartLife;
  }
  if (HealthScript* computer = Health(Player_2)) {
    MaxHealth_Player2 = computer->StartLife;
  }
  // The full height is the bar's as built; a bar built empty keeps the height set for it.
  if (ProgressBarImg) {
    const auto* rect = ProgressBarImg->GetGameObject().GetComponent<engine::RectTransform>();
    if (rect != nullptr && rect->SizeDelta().y > 0.0f) {
      MaxSizeF = rect->SizeDelta().y;
    }
  }
  // Converts presses to height, so IntervallGet is the number of presses that fills the bar if
  // nothing drains it. With MaxSizeF 300 and IntervallGet 20 one press is worth 15. The test
  // avoids a division by zero.
  SizeMultiplicator = IntervallGet > 0.0f ? MaxSizeF / IntervallGet : 0.0f;
  // A struggle started before the bar's first frame (its object was built hidden) runs on.
  if (AnyStruggle()) {
    // Going on would empty and hide a bar already in use, and would overwrite the damage tick that
    // a submission start may have just chosen.
    return;
  }
  Damage_Tick_Player1 = MaxHealth_Player1 / kTickShare;
  Damage_Tick_Player2 = MaxHealth_Player2 / kTickShare;
  CurrentSize = 0.0f;
  DrawBar(0.0f);
  Player1DmgMiniGame_Counter = 1;
  GetGameObject().SetActive(false);
}

bool CornerMiniGame::AnyStruggle() const {
  return PlayerTackleDown || AI_TackleDownBool || Clich_Stay_Event || Player1_DMG_MiniGame || Player2_DMG_MiniGame ||
         PlayerGetTackledContinue || PlayerPlayer_On_Ground || GettingUpGroundBool;
}

// ---------------------------------------------------------------------------------------------
// Starts

void CornerMiniGame::ResetMiniBar() {
  // Common first step of the starters. It puts the time limit back to 2.5 s, so a starter that
  // needs another limit or a head start on EventTimer must set it after this call. The struggle
  // flags are left alone.
  timer = 0.0f;
  EventTimer = 0.0f;
  CompleteEventTime = kStartTimeLimit;
  CurrentSize = 0.0f;
  DrawBar(0.0f);
  GetGameObject().SetActive(true);
}

void CornerMiniGame::ResetMiniBarAll() {
  // Clears the takedown, submission and ground flags; the clinch and get-up flags keep their
  // values, and the bar stays shown.
  ResetMiniBar();
  Player1_DMG_MiniGame = false;
  Player2_DMG_MiniGame = false;
  AI_TackleDownBool = false;
  PlayerTackleDown = false;
  PlayerGetTackledContinue = false;
  PlayerPlayer_On_Ground = false;
}

void CornerMiniGame::StartMiniGameTackleDown() {
  ResetMiniBar();
  // Each attempt makes the bar drain faster in the next one. A refused attempt takes 2 off again
  // in TimeOut, so outside multiplayer a counter of 2 goes to 3 here and to 1 after a refusal.
  I_TackledownCounter += 1;
  PlayerTackleDown = true;
  if (TutorialBool) {
    // Counting starts at -100, so with the 2.5 s limit the time runs out only after about 102.5 s.
    // This must follow ResetMiniBar, which zeroes the timer.
    EventTimer = kTutorialHold;
    if (TutorialScript* tutorial = Tutorial()) tutorial->FreezeTutorial_TakeDown();
  }
}

void CornerMiniGame::AI_TackleDown() {
  ResetMiniBar();
  AI_TackleDownBool = true;
  // Strength 0 makes the shrink amount zero, so in the tutorial the bar keeps what the presses
  // have put in.
  AI_TackleStrength = TutorialBool ? 0 : AI_TackleStrength + 1;
}

void CornerMiniGame::StartStay_Clinch_Attacker(std::int32_t Player_Attacker) {
  if (TutorialBool) {
    if (TutorialScript* tutorial = Tutorial()) tutorial->FreezeTutorial_Clinch();
    ClinchInt_Player_Clinch_Attacker = 0;
  } else {
    // Cycles through 2, 3 and 4: from the initial 2 the clinches get 3, 4, 2, 3 and so on. After a
    // tutorial clinch has left 0, the count passes through 1 first.
    ClinchInt_Player_Clinch_Attacker =
        ClinchInt_Player_Clinch_Attacker + 1 > 4 ? 2 : ClinchInt_Player_Clinch_Attacker + 1;
  }
  RegenPowerClinch_AI = 1.25f;
  Regend_Max_Life = 0.0f;
  Player1_Started_Clinch = Player_Attacker == 1;
  CameraShake(true);
  Clich_Stay_Event = true;
  ResetMiniBar();
  // Replaces the limit ResetMiniBar has just set, so the order of these two lines matters.
  CompleteEventTime = ExtraClinchTimeF + kClinchTime;
}

void CornerMiniGame::StartMiniGameDMG_Player1() {
  ResetMiniBar();
  Player1_DMG_MiniGame = true;
  // The player's own submission drains at strength 4; Finish puts the counter back to 1.
  Player1DmgMiniGame_Counter = 4;
  CompleteEventTime = ExtraClinchTimeF + kSubmissionTime;
  Damage_Tick_Player2 = TakeSubmissionKind(ArmbarDmg_P1, KneeBarDmg_P1, GuitineDmg_P1, Damage_Tick_Player2);
}

void CornerMiniGame::StartMiniGameDMG_Player2() {
  ResetMiniBar();
  Player2_DMG_MiniGame = true;
  CompleteEventTime = ExtraClinchTimeF_player2 + kSubmissionTime;
  Damage_Tick_Player1 = TakeSubmissionKind(ArmbarDmg_P2, KneeBarDmg_P2, GuitineDmg_P2, Damage_Tick_Player1);
}

// Returns the damage of the flagged kind and clears the flag, so it can't carry over to the next
// submission. With no flag set the old tick is returned unchanged; with several set, the last in
// the list wins.
float CornerMiniGame::TakeSubmissionKind(float armbar, float kneeBar, float guillotine, float tick) {
  const std::pair<bool*, float> kinds[] = {{&ArmBarBool, armbar}, {&KneeBarBool, kneeBar}, {&GuitineBool, guillotine}};
  for (const auto& [flag, damage] : kinds) {
    if (*flag) {
      tick = damage;
      *flag = false;
    }
  }
  return tick;
}

void CornerMiniGame::StartContinueMiniGame() {
  ResetMiniBar();
  if (GroundButtons) GroundButtons->SetActive(false);
  PlayerGetTackledContinue = true;
  // Outside multiplayer the drain grows by 1 with each of these struggles. Keeping the opponent
  // down leaves the counter as it is, while losing takes 2 off in TimeOut.
  PlayerGetTackledContinue_Counter += Multiplayerbool ? 1 + engine::Random::Range(-1, 1) : 1;
  if (TutorialBool) {
    PlayerGetTackledContinue_Counter = 1;
    EventTimer = kTutorialHold;
  }
}

void CornerMiniGame::StartContinueMiniGame_Player_On_Ground() {
  ResetMiniBar();
  if (GroundButtons) GroundButtons->SetActive(false);
  if (Multiplayerbool) {
    // Remembers the counter once, before the first multiplayer change, as the value to return to
    // when it drops below 0. With a random part of 0, a start at 4 gives 2, 0 and then 4 again.
    if (!CalcOnceIt) {
      CalcOnceIt = true;
      GroundCounterStrenghtOfAI = Player_On_Ground_Counter;
    }
    Player_On_Ground_Counter += -2 + engine::Random::Range(-1, 1);
    if (Player_On_Ground_Counter < 0) Player_On_Ground_Counter = GroundCounterStrenghtOfAI;
  } else {
    // Each struggle from underneath drains more slowly than the last until the cycle restarts: 4,
    // 3, 2, 1, then 4.
    Player_On_Ground_Counter = Player_On_Ground_Counter - 1 > 0 ? Player_On_Ground_Counter - 1 : 4;
  }
  PlayerPlayer_On_Ground = true;
  if (TutorialBool) {
    Player_On_Ground_Counter = 0;
    if (TutorialScript* tutorial = Tutorial()) tutorial->FreezeGround_bottom_Clinch_Hints();
  }
}

void CornerMiniGame::StartMiniGameGettingUpPlayer1() {
  ResetMiniBar();
  GettingUpGroundBool = true;
  CompleteEventTime = kGettingUpTime;
  // Adds up over the fight, so every further get-up drains the bar faster; nothing in this class
  // lowers it again.
  GettingUpStrength += kGettingUpStep;
}

// ---------------------------------------------------------------------------------------------
// A press

void CornerMiniGame::ButtonPushEnergy() {
  // CurrentSize counts presses, not height. The effects below that belong to a single press come
  // before the test for a full bar, so they also happen on presses that don't fill it.
  CurrentSize += 1.0f;
  DrawBar(CurrentSize * SizeMultiplicator);
  if (Player1_DMG_MiniGame) {
    if (HealthScript* computer = Health(Player_2)) {
      SubmissionTick(computer, TackleOf(Player_2), Damage_Tick_Player2);
    }
  }
  if (Clich_Stay_Event) {
    if (Player1_Started_Clinch) {
      if (HealthScript* player = Health(Player_1)) {
        // UpdateLife is called right after the amount is stored in LifeFloat2. With a StartLife of
        // 150 and no extra regeneration, the amount is 0.4 for each press.
        player->LifeFloat2 = (ExtraRegenClinch + kPlayerClinchRegen) * (player->StartLife / kTickShare);
        player->UpdateLife();
      }
    } else {
      // Presses past a full bar weaken it no further: the computer's healing stays healing.
      RegenPowerClinch_AI = 1.25f - (MaxSizeF > 0.0f ? std::min(barHeight_, MaxSizeF) / MaxSizeF : 0.0f);
    }
  }
  if (barHeight_ < MaxSizeF) {
    return;
  }
  // Cuts off any overshoot, so the drawn height is exactly the full one while the outcome is
  // settled.
  DrawBar(MaxSizeF);
  if (PlayerTackleDown) {
    TakedownThrough();
  }
  if (GettingUpGroundBool) {
    GettingUpGroundBool = false;
    if (HealthScript* player = Health(Player_1); player != nullptr && player->countDownS) {
      player->countDownS->GettingUPStop = true;
    }
    Report("Mash: the player gets up");
  }
  if (AI_TackleDownBool) {
    AI_TackleDownBool = false;
    BothTimerFloat(2.0f);
    if (Tackle* tackle = TackleOf(Player_2)) tackle->EndGroundDelay(1.4f);
    BothBool("RejectTacle", true);
    Report("Mash: the player stops the opponent's takedown");
  }
  if (Player2_DMG_MiniGame) {
    BothInt("SubmissionInt", kRelease);
    if (Tackle* tackle = TackleOf(Player_2)) {
      tackle->EndGroundDelay(1.75f);
      if (SubmissionEventInt == 1) {
        tackle->EndGroundDelay(1.95f);
      } else if (SubmissionEventInt == 4 || SubmissionEventInt == 5 || SubmissionEventInt == 0) {
        tackle->EndGroundDelay(0.75f);
      }
    }
    Player2_DMG_MiniGame = false;
    RestoreIdle();
    GetGameObject().SetActive(false);
    Report("Mash: the player escapes the submission");
  }
  if (PlayerGetTackledContinue) {
    KeepOnTheGround();
  }
  if (PlayerPlayer_On_Ground) {
    BreakFree(false);
  }
  // A full bar doesn't end the player's own submission, where further presses go on doing damage
  // until the time is up. A clinch also stays open here and is broken at the next shrink step.
  if (!Player1_DMG_MiniGame && !Clich_Stay_Event && !GettingUpGroundBool) {
    Finish();
  }
}

// ---------------------------------------------------------------------------------------------
// Every physics step while shown

void CornerMiniGame::FixedUpdate() {
  const float step = engine::Time::DeltaTime();
  timer += step;
  if (timer > Interval) {
    ShrinkStep();
  }
  // A shrink step can settle the struggle and hide the bar. Without this exit the code below would
  // redraw it and could run TimeOut on top of that result.
  if (!GetGameObject().ActiveSelf()) {
    return;
  }
  DrawBar(std::min(CurrentSize * SizeMultiplicator, MaxSizeF));
  EventTimer += step;
  // A full bar can't time out: it is left for the shrink step to settle, even when the limit
  // passes in between.
  if (EventTimer > CompleteEventTime && barHeight_ < MaxSizeF) {
    TimeOut();
  }
}

void CornerMiniGame::Shrink(float strength, float factor) {
  // Takes away a part of the present content, so a fuller bar loses more. With 10 presses in a bar
  // of 20, HardTime 1, strength 2 and factor -0.85, it loses 10 / 20 * 1.7 = 0.85 and keeps 9.15.
  CurrentSize += CurrentSize / IntervallGet * (HardTime * strength * factor);
}

void CornerMiniGame::ShrinkStep() {
  if (ComputerClinch()) {
    if (HealthScript* computer = Health(Player_2)) {
      const float share = computer->StartLife / kTickShare;
      computer->LifeFloat2 = (ExtraRegenClinch_Player2 + 1.0f) * (RegenPowerClinch_AI * share);
      // Adds up what the computer has been given in this clinch, to end it once the sum passes 15
      // percent of its StartLife. With a StartLife of 150, no presses and no extra regeneration,
      // each step gives 1.25 against a cap of 22.5, so the nineteenth step would pass it.
      Regend_Max_Life += share * RegenPowerClinch_AI * (ExtraRegenClinch_Player2 + 1.0f);
      computer->UpdateLife();
      if (Regend_Max_Life > computer->StartLife * kComputerClinchRegenCap) {
        EndComputerClinchByRegeneration();
      }
    }
  }
  if (Player1_DMG_MiniGame) Shrink(static_cast<float>(Player1DmgMiniGame_Counter), kShrink);
  if (PlayerGetTackledContinue) Shrink(static_cast<float>(PlayerGetTackledContinue_Counter), kShrink);
  if (PlayerPlayer_On_Ground) Shrink(static_cast<float>(Player_On_Ground_Counter), kShrink);
  if (PlayerTackleDown) Shrink(static_cast<float>(I_TackledownCounter), kShrink);
  if (AI_TackleDownBool) Shrink(static_cast<float>(AI_TackleStrength), kShrink);
  if (Player2_DMG_MiniGame) {
    // The opponent's submission shares its strength with the opponent's takedowns. Here the damage
    // comes with each shrink step, so the player goes on losing life until the bar is filled or
    // the time ends; in the player's own submission it comes with the presses.
    Shrink(static_cast<float>(AI_TackleStrength), kShrink);
    if (HealthScript* player = Health(Player_1)) {
      SubmissionTick(player, TackleOf(Player_1), Damage_Tick_Player1);
    }
  }
  if (GettingUpGroundBool) Shrink(GettingUpStrength, kClinchShrink);
  if (Clich_Stay_Event) Shrink(static_cast<float>(ClinchInt_Player_Clinch_Attacker), kClinchShrink);
  // A strong drain can take more than the whole content, which would leave a negative size that
  // later presses had to make up first.
  CurrentSize = std::max(CurrentSize, 0.0f);
  timer = 0.0f;
  // Tests the height last drawn, not the CurrentSize just reduced. A bar that was full before this
  // step therefore still counts as full.
  if (barHeight_ >= MaxSizeF) {
    FullAtShrink();
  }
}

void CornerMiniGame::FullAtShrink() {
  DrawBar(0.0f);
  if (PlayerTackleDown) {
    TakedownThrough();
  }
  if (Clich_Stay_Event) {
    // EndClinch clears the clinch flag, which is what lets the test at the end of this method
    // reach Finish and hide the bar.
    EndClinch();
    Report("Mash: the clinch is broken");
  }
  if (AI_TackleDownBool) {
    CameraGround(false);
    if (Tackle* tackle = TackleOf(Player_2)) tackle->EndGroundDelay(1.25f);
    AI_TackleDownBool = false;
    AI_TackleStrength -= 2;
    Report("Mash: the player stops the opponent's takedown");
  }
  if (PlayerGetTackledContinue) {
    KeepOnTheGround();
  }
  if (PlayerPlayer_On_Ground) {
    BreakFree(true);
  }
  if (!Player1_DMG_MiniGame && !Player2_DMG_MiniGame && !Clich_Stay_Event) {
    Finish();
  }
}

void CornerMiniGame::TakedownThrough() {
  if (Tackle* tackle = TackleOf(Player_1)) tackle->ContinueGround();
  PlayerTackleDown = false;
  Report("Mash: the player's takedown goes through");
}

void CornerMiniGame::KeepOnTheGround() {
  if (Tackle* tackle = TackleOf(Player_1)) tackle->ContinueGroundDelay();
  PlayerGetTackledContinue = false;
  BothInt("SubmissionInt", kContinue);
  Report("Mash: the player keeps the fight on the ground");
}

// A press that fills the bar starts the release; a full bar at a shrink step stands up at once.
void CornerMiniGame::BreakFree(bool atOnce) {
  if (Tackle* tackle = TackleOf(Player_1)) {
    if (atOnce) {
      tackle->EndGround();
    } else {
      tackle->EndGroundDelay(1.25f);
    }
  }
  BothInt("SubmissionInt", kRelease);
  PlayerPlayer_On_Ground = false;
  if (TutorialBool) {
    if (TutorialScript* tutorial = Tutorial()) tutorial->END_Ground();
  }
  Report("Mash: the player breaks free from underneath");
}

void CornerMiniGame::TimeOut() {
  // Settles each running struggle against whoever needed the bar: the player's takedown is
  // refused, the opponent's goes through. Each branch clears its flag, and Finish then closes the
  // bar for all of them.
  EventTimer = 0.0f;
  if (PlayerTackleDown) {
    CameraGround(false);
    if (Tackle* tackle = TackleOf(Player_1)) tackle->EndGroundDelay(1.4f);
    BothTimerFloat(2.0f);
    BothBool("RejectTacle", true);
    if (Multiplayerbool) {
      I_TackledownCounter += engine::Random::Range(-1, 1) - 2;
    } else {
      I_TackledownCounter = std::max(I_TackledownCounter - 2, 0);
    }
    PlayerTackleDown = false;
    Report("Mash: the player's takedown is refused");
  }
  if (Clich_Stay_Event) {
    BothInt("SubmissionInt", kRelease);
    if (Tackle* tackle = TackleOf(Player_1)) tackle->EndGroundDelay(0.35f);
    RestoreIdle();
    CameraShake(false);
    Clich_Stay_Event = false;
    ColliderOff();
    if (TutorialBool) {
      if (TutorialScript* tutorial = Tutorial()) tutorial->EndOf_Clinch_Event_Tutorial();
    }
    Report("Mash: the clinch runs out");
  }
  if (AI_TackleDownBool) {
    CameraGround(false);
    if (Tackle* tackle = TackleOf(Player_2)) {
      tackle->ContinueGround();
      tackle->Correcty_MY_POSITION();
    }
    AI_TackleDownBool = false;
    Report("Mash: the opponent's takedown goes through");
  }
  if (PlayerGetTackledContinue) {
    BothInt("SubmissionInt", kRelease);
    CameraGround(false);
    if (Tackle* tackle = TackleOf(Player_1)) tackle->EndGroundDelay(1.75f);
    PlayerGetTackledContinue = false;
    // Start added 1, so outside multiplayer a lost struggle leaves the counter 1 lower than before
    // it, and the next one drains more slowly.
    PlayerGetTackledContinue_Counter += Multiplayerbool ? engine::Random::Range(-1, 1) - 2 : -2;
    Report("Mash: the opponent gets up");
  }
  if (PlayerPlayer_On_Ground) {
    BothInt("SubmissionInt", kContinue);
    if (Tackle* tackle = TackleOf(Player_1)) tackle->ContinueGround();
    PlayerPlayer_On_Ground = false;
    Report("Mash: the player stays underneath");
  }
  if (Player1_DMG_MiniGame || Player2_DMG_MiniGame) {
    CameraGround(false);
    BothInt("SubmissionInt", kRelease);
    if (SubmissionEventInt == 1) {
      if (Tackle* tackle = TackleOf(Player_1)) tackle->EndGroundDelay(1.95f);
    } else if (SubmissionEventInt == 4 || SubmissionEventInt == 5) {
      if (Tackle* tackle = TackleOf(Player_1)) tackle->EndGroundDelay(0.75f);
    } else if (SubmissionEventInt == 0) {
      if (Tackle* tackle = TackleOf(Player_2)) tackle->EndGroundDelay(0.75f);
    }
    // The line is chosen by whose submission it was, so it must be written before the two flags
    // are cleared.
    Report(Player1_DMG_MiniGame ? "Mash: the player's submission runs out"
                                : "Mash: the player holds out against the submission");
    Player1_DMG_MiniGame = false;
    Player2_DMG_MiniGame = false;
  }
  if (GettingUpGroundBool) {
    // The count decides.
    GettingUpGroundBool = false;
    Report("Mash: the player stays down");
  }
  Finish();
}

void CornerMiniGame::EndComputerClinchByRegeneration() {
  // Called from the middle of ShrinkStep. Clearing the clinch flag keeps the rest of that step
  // from shrinking for the clinch or breaking it a second time, and hiding the object stops
  // FixedUpdate before its time check.
  CameraShake(false);
  Clich_Stay_Event = false;
  Regend_Max_Life = 0.0f;
  BothInt("SubmissionInt", kRelease);
  if (HealthScript* computer = Health(Player_2)) {
    computer->CriticalCounter -= 4.0f;
  }
  if (Tackle* tackle = TackleOf(Player_1)) tackle->EndGroundDelay(0.35f);
  ColliderOff();
  if (TutorialBool) {
    if (TutorialScript* tutorial = Tutorial()) tutorial->EndOf_Clinch_Event_Tutorial();
  }
  RestoreIdle();
  GetGameObject().SetActive(false);
  Report("Mash: the opponent lets go of the clinch, recovered");
}

void CornerMiniGame::EndClinch() {
  CameraShake(false);
  if (Tackle* tackle = TackleOf(Player_1)) tackle->EndGroundDelay(0.35f);
  BothInt("SubmissionInt", kRelease);
  if (TutorialBool) {
    if (TutorialScript* tutorial = Tutorial()) tutorial->EndOf_Clinch_Event_Tutorial();
  }
  ColliderOff();
  Clich_Stay_Event = false;
}

void CornerMiniGame::Finish() {
  // Undoes the strength 4 of the player's submission. The other counters are kept, since they
  // carry the difficulty on to the next struggle.
  Player1DmgMiniGame_Counter = 1;
  RestoreIdle();
  GetGameObject().SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Helpers

void CornerMiniGame::SubmissionTick(HealthScript* defender, Tackle* defenderTackle, float tick) {
  if (defenderTackle == nullptr) {
    return;
  }
  // The amount has to be in LifeFloat2 before Get_LifeGround is called. With a multiplier of 1 and
  // a tick of 1 it is 1.1. A defender without a Tackle has no multiplier, and the tick is skipped.
  defender->LifeFloat2 = defenderTackle->MultiplyDmgValue * tick * kSubmissionTick;
  defender->Get_LifeGround(500);
}

void CornerMiniGame::DrawBar(float height) {
  // Stored even when there is no image, because the tests for a full bar read this height. Only
  // the image's height changes; its width is kept.
  barHeight_ = height;
  if (!ProgressBarImg) {
    return;
  }
  if (auto* rect = ProgressBarImg->GetGameObject().GetComponent<engine::RectTransform>()) {
    rect->SetSizeDelta({rect->SizeDelta().x, height});
  }
}

HealthScript* CornerMiniGame::Health(const engine::Ref<engine::GameObject>& fighter) const {
  // Returns null for an unset fighter as well as for a missing component, so callers test the
  // result before use. The lookups below follow the same rule.
  return fighter ? fighter->GetComponent<HealthScript>() : nullptr;
}

Tackle* CornerMiniGame::TackleOf(const engine::Ref<engine::GameObject>& fighter) const {
  return fighter ? fighter->GetComponent<Tackle>() : nullptr;
}

engine::Animator* CornerMiniGame::AnimatorOf(const engine::Ref<engine::GameObject>& fighter) const {
  return fighter ? fighter->GetComponent<engine::Animator>() : nullptr;
}

TutorialScript* CornerMiniGame::Tutorial() const {
  return TutorialGO ? TutorialGO->GetComponent<TutorialScript>() : nullptr;
}

void CornerMiniGame::BothInt(const char* parameter, std::int32_t value) {
  for (const auto* fighter : {&Player_1, &Player_2}) {
    if (engine::Animator* animator = AnimatorOf(*fighter)) animator->SetInteger(parameter, value);
  }
}

void CornerMiniGame::BothBool(const char* parameter, bool value) {
  for (const auto* fighter : {&Player_1, &Player_2}) {
    if (engine::Animator* animator = AnimatorOf(*fighter)) animator->SetBool(parameter, value);
  }
}

void CornerMiniGame::BothTimerFloat(float value) {
  for (const auto* fighter : {&Player_1, &Player_2}) {
    if (*fighter) {
      if (auto* look = (*fighter)->GetComponent<LookAtScript>()) look->TimerFloat = value;
    }
  }
}

void CornerMiniGame::RestoreIdle() {
  // The idle values are kept by the StartScript, which is reached through the player's
  // HealthScript. If either is absent, both animators keep their current IdleFloat.
  const HealthScript* player = Health(Player_1);
  const StartScript* director = player != nullptr ? player->StartScriptS.Get() : nullptr;
  if (director == nullptr) {
    return;
  }
  if (engine::Animator* animator = AnimatorOf(Player_1)) animator->SetFloat("IdleFloat", director->Player1_IdleFloat);
  if (engine::Animator* animator = AnimatorOf(Player_2)) animator->SetFloat("IdleFloat", director->Player2_IdleFloat);
}

void CornerMiniGame::CameraGround(bool value) {
  if (MainCamScript) MainCamScript->GroundBool = value;
}

void CornerMiniGame::CameraShake(bool value) {
  if (!MainCamScript) {
    return;
  }
  if (auto* animator = MainCamScript->GetGameObject().GetComponent<engine::Animator>()) {
    animator->SetBool("CamShakeLoop", value);
  }
}

void CornerMiniGame::ColliderOff() {
  const HealthScript* player = Health(Player_1);
  // Goes through the player's controller, whose ColliderOff covers the hitboxes of both fighters.
  if (player != nullptr && player->Controller_Script) {
    player->Controller_Script->ColliderOff();
  }
}

void CornerMiniGame::Report(const std::string& line) {
  Transcript::Current().Add(line);
}

}  // namespace game
