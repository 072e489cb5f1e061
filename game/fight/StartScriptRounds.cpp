/*
 * Runs the break between rounds and the end of a fight. NextRound halts the fighters and starts
 * StopFight, which after a delay calls NextRound1; that seats both fighters, swaps cameras and
 * works out their recovery. OutsideViewNextRound, RedConerView and BackToOldCam then step the view
 * through the two corners and back to the ring. Much of what NextRound and CoachBetweenRound
 * switch off or freeze is undone in BackToOldCam, so a change on one side usually needs its match
 * on the other.
 */
#include "game/fight/StartScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FirstFight.h"
#include "game/common/HintsScript.h"
#include "game/common/Stores.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/StartScriptShared.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/MyBannerAds.h"
#include "game/presentation/Sounds.h"

namespace game {

using namespace start_script;

// ---- Rounds and breaks ----

void StartScript::EndBlockAndDodge() {
  // Runs at the bell and again from NextRound1, so a block or dodge begun in between is cleared
  // too.
  Controller* controls = Controller_Script.Get();
  if (controls == nullptr) return;
  controls->ResetBlock();
  controls->ResetDodge();
  // Both permissions are granted outright and the two filling images hidden, so no waiting time
  // carries over into the next round.
  controls->YouCanBlockAgain = true;
  controls->YouCanDodgeAgain = true;
  if (controls->Filling_CD_Dodge) controls->Filling_CD_Dodge->GetGameObject().SetActive(false);
  if (controls->Filling_CD_Block) controls->Filling_CD_Block->GetGameObject().SetActive(false);
}

// Controls and AI stop at once, but the move to the corners is left to the routine started near
// the end, so the fighters stay in the ring for about three more seconds.
void StartScript::NextRound() {
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->CriticalDamageBool2 = false;
  }
  if (BetweenRoundAllGO) {
    if (HintsScript* hints = BetweenRoundAllGO->GetComponentInChildren<HintsScript>(true)) hints->ShowNewHints();
  }
  EndBlockAndDodge();
  SetBetweenTheRoundBool(true);
  ResetBetweenRound();
  AICombat* ai = On<AICombat>(Player2);
  // A round can end while the fight is on the ground. Ground state is then left through Player1's
  // Tackle, and both bodies become kinematic so that physics no longer moves them.
  if (ai != nullptr && ai->GroundBool2) {
    if (Tackle* ground = On<Tackle>(Player1)) ground->DeactivateGround();
    engine::Log::Info("NEXT ROUND!");
    if (Player1_rigidbody) Player1_rigidbody->SetIsKinematic(true);
    if (Player2_rigidbody) Player2_rigidbody->SetIsKinematic(true);
  }
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input != nullptr) input->NotBetweenTheRounds = true;
  }
  if (Controller* controls = Controller_Script.Get()) controls->ColliderOff();
  if (ai != nullptr) {
    // ClinchCheck in AICombat needs NoTMoreThenOneClinchEvent2 and notmorenow at 0, so this allows
    // a clinch again in the next round. ClinchTwice2, its other limit, is not reset here.
    ai->NoTMoreThenOneClinchEvent2 = 0;
    ai->NO_Clinch_Counter2 = 0;
    ai->NotMoreThenTwoGround = 0;
    ai->notmorenow = 0;
  }
  Enable(GetGameObject().GetComponent<TouchScript>(), false);
  Show(JoyStickGO, false);
  SetPlaying(false);
  Show(AttackBtnsGO, false);
  if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->BoxingBell2();
  Enable(Controller_Script.Get(), false);
  Enable(ai, false);
  Enable(On<AIMovement>(Player2), false);
  Enable(player1Inputscript.Get(), false);
  Enable(player2Inputscript.Get(), false);
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    // Stays true until NextRound1 clears it, just before the fighters are seated.
    if (a != nullptr) a->SetBool("StopFightBool", true);
  }
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->InCriticalCounter = 0;
  }
  if (RoundPoints* points = GetGameObject().GetComponent<RoundPoints>()) {
    // The hits must be read before the loop below zeroes them. A missing input script counts as 0,
    // and a tie such as 12 to 12 passes true, the same as a lead for player 1.
    const std::int32_t hits1 = player1Inputscript ? player1Inputscript->RoundHits : 0;
    const std::int32_t hits2 = player2Inputscript ? player2Inputscript->RoundHits : 0;
    points->CalcRoundText3(hits1 >= hits2, 0, 0);
  }
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input != nullptr) input->RoundHits = 0;
  }
  DisableInputScript();
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a != nullptr) a->SetInteger("Attack", 0);
  }
  StartRoutine(StopFight(2.5f));
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    // Holds for the whole break; CoachBetweenRoundReset lowers it when the fight resumes.
    if (health != nullptr) health->BetweenTheRoundsRegen = true;
  }
  Show(AttackBtnsGO, false);
}

// Clears the attack, guard and injury parameters so that none of these animations is still
// requested once the round has stopped.
void StartScript::ResetBetweenRound() {
  if (Controller* controls = Controller_Script.Get()) controls->ColliderOff();
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    a->SetInteger("Attack", 0);
    a->SetBool("BlockUp", false);
    a->SetBool("Injured", false);
  }
}

// The total delay is waitTime + 0.5 seconds, split so that the break music starts after the first
// second. NextRound passes 2.5, which gives 1.0 + 2.0 = 3.0 seconds before NextRound1.
engine::Routine StartScript::StopFight(float waitTime) {
  co_await engine::WaitForSeconds(1.0f);
  if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->MusicBetweenRounds2();
  co_await engine::WaitForSeconds(waitTime - 0.5f);
  NextRound1();
}

void StartScript::NextRound1() {
  engine::Log::Info("NEXT ROUND 1");
  CameraScript* camera = On<CameraScript>(MainCamera);
  if (camera != nullptr) camera->GroundBool = false;
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->CriticalDamageBool2 = false;
  }
  if (auto* camAnimator = On<engine::Animator>(MainCamera)) camAnimator->SetBool("CamShakeLoop", false);
  AICombat* ai = On<AICombat>(Player2);
  // StartClinch sets NoEventBool on both sides, and ClinchFunction refuses to run while the AI's
  // is set. Without this, a clinch cut short by the bell would block the next one.
  if (ai != nullptr) ai->NoEventBool = false;
  if (player1Inputscript) player1Inputscript->NoEventBool = false;
  Enable(On<AIMovement>(Player2), false);
  Enable(ai, false);
  StartDelaybool = true;
  StartGameBool = false;
  ShowNextRoundQuipment();
  DisableAnimations();
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    a->SetBool("BlockUp", false);
    a->SetBool("StopFightBool", false);
    a->SetBool("PlayerAhead", false);
  }
  // CoachBetweenRound moves the fighters on to their sitting marks a moment later. If a mark is
  // missing, PlaceAt does nothing and this placement stands.
  PlaceAtStart();
  // NextRoundCamGO stays up until OutsideViewNextRound hides it, and MainCamera comes back in
  // BackToOldCam.
  Show(NextRoundCamGO, true);
  Show(MainCamera, false);
  CoachBetweenRound();
  EndBlockAndDodge();
  BetweenRoundRecovery();
  if (RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>()) clock->ResetTimer();
  MoveBool = true;
  StopBool = false;
}

// A fighter's gain comes from current and starting life and is then scaled by StartEnergy's share
// of the pool, so the energy changes must be finished before LifeFloat2 is computed.
void StartScript::BetweenRoundRecovery() {
  HealthScript* fighters[] = {Player1_HealthScript.Get(), Player2_HealthScript.Get()};
  float addlife[2] = {0.0f, 0.0f};
  for (int i = 0; i < 2; ++i) {
    HealthScript* h = fighters[i];
    if (h == nullptr) continue;
    // With life 60 and StartLife 100 this is 60 * 0.275 / 1.5 = 11 plus 100 * 0.275 / 3 = 9.17,
    // about 20.17 in all.
    addlife[i] = h->life * 0.275f / 1.5f + h->StartLife * 0.275f / 3.0f;
    h->StartEnergy *= 1.05f;
    // The test applies the factor once more, so the value jumps to the pool's maximum when it
    // comes within about 5 percent. With a pool of 100, 92 grows to 96.6, 96.6 * 1.05 is 101.43,
    // and 100 is stored.
    if (h->StartEnergy * 1.05f > h->MaxEnergyPool) h->StartEnergy = h->MaxEnergyPool;
  }
  addlife1 = addlife[0];
  addlife2 = addlife[1];
  for (int i = 0; i < 2; ++i) {
    HealthScript* h = fighters[i];
    if (h == nullptr) continue;
    // Has to precede the ratio below: a fighter at 60 is counted there as 75.
    if (h->StartEnergy < 75.0f) h->StartEnergy = 75.0f;
    // A gain of 20 with StartEnergy 80 and a pool of 100 becomes 16. A pool of 0 would mean
    // dividing by zero, so the gain is then taken unscaled.
    h->LifeFloat2 = h->MaxEnergyPool > 0.0f ? addlife[i] * h->StartEnergy / h->MaxEnergyPool : addlife[i];
  }
  for (HealthScript* h : fighters) {
    if (h != nullptr) h->UpdateLife();
  }
  for (HealthScript* h : fighters) {
    if (h != nullptr) h->GetEnergy(250.0f);
  }
}

void StartScript::ShowNextRoundQuipment() {
  // With SkipCornerBool set neither view timer is started, though NextRound1 still carries out the
  // rest of the break.
  if (SkipCornerBool) return;
  StartOutViewTimerBool = true;
  OutViewTimer = 0.0f;
  RedViewTimerBool = true;
  RedViewTimer = 0.0f;
  StartRoutine(ShowCommercial());
}

engine::Routine StartScript::ShowCommercial() {
  co_await engine::WaitForSeconds(1.0f);
  // A garbage collection in the original engine; nothing to do here.
}

void StartScript::CoachBetweenRound() {
  // Held through the break while Ref replaces the two AI referees; BackToOldCam lowers it just
  // before it calls ShowWalkingReferee.
  blockRef = true;
  Show(Ref_AI, false);
  Show(Ref_AI_Brawling, false);
  Show(Ref, true);
  if (auto* refAnimator = On<engine::Animator>(Ref)) refAnimator->LoadController(refDefaultAnimator);
  PlaceAt(Ref, betweenTheRoundsRefPos);
  Show(AttackBtns, false);
  Show(BetweenRoundAllGO, true);
  if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->BetweenTheRoundsComFunc();
  Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>();
  if (!isBrawling && arena != nullptr) {
    arena->SetNotInGameCrowd(true);
    arena->DisableDuringFight(true);
  }
  Show(LogoTransitionGO, true);
  if (auto* logo = On<engine::Animator>(LogoTransitionGO)) logo->Play("BoxingLogoAnim");
  if (Player1_Animator) Player1_Animator->Play("PlayerSitting");
  if (Player2_Animator) Player2_Animator->Play("PlayerSitting");
  for (engine::Rigidbody* body : {Player1_rigidbody.Get(), Player2_rigidbody.Get()}) {
    if (body == nullptr) continue;
    // Freezing comes before the move to the sitting marks, so physics cannot push the fighters off
    // them. BackToOldCam releases the bodies again.
    body->SetIsKinematic(true);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
  }
  PlaceAt(Player1, Player1SittingPos);
  PlaceAt(Player2, Player2SittingPos);
  // Just the camera and animator components are enabled here. The corner objects themselves are
  // shown in turn by OutsideViewNextRound and RedConerView.
  for (const auto& cam : {BlueCornerCam, RedCornerCam}) {
    Enable(On<engine::Camera>(cam), true);
    Enable(On<engine::Animator>(cam), true);
  }
  Show(GlasGO, false);
  auto& prefs = Stores::Prefs();
  if (prefs.GetInt("NoCommercial", 0) != 1 && !FirstFight::IsRunning()) {
    // Counting from 0, the first break takes 0 and leaves 1; the second takes 1, resets the
    // counter and asks for an ad. Breaks ruled out by the condition above do not advance the
    // count.
    const std::int32_t taken = adCounter++;
    if (taken == 1) {
      adCounter = 0;
      if (MyBannerAds* ads = On<MyBannerAds>(Commercial_ADS_GO)) ads->ShowInterstitialAd();
    }
  }
}

void StartScript::CoachBetweenRoundReset() {
  // Gives back the LookAtScripts that DisableInputScript turned off. Touch, input scripts, AI and
  // the round clock are not re-enabled here.
  Enable(On<LookAtScript>(Player1), true);
  Enable(On<LookAtScript>(Player2), true);
  Show(BetweenRoundAllGO, false);
  Show(GlasGO, false);
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr) health->BetweenTheRoundsRegen = false;
  }
}

void StartScript::OutsideViewNextRound(int DoItOnce) {
  // Any value but 0 makes the call do nothing, so a caller that runs this repeatedly passes 0 for
  // the one call that should act. RedConerView and BackToOldCam follow the same rule.
  if (DoItOnce != 0) return;
  Show(BlueCornerCam, true);
  if (Player1_Animator) Player1_Animator->Play("Drinking");
  Show(NextRoundCamGO, false);
}

void StartScript::RedConerView(int DoItOnce) {
  if (DoItOnce != 0) return;
  Show(RedCornerCam, true);
  Show(BlueCornerCam, false);
  if (Player2_Animator) Player2_Animator->Play("Sitting2");
  // Flag and timer go together: the count starts from 0 each time the red corner comes into view.
  StartNewRoundTimerBool = true;
  StartNewRoundTimer = 0.0f;
}

// Brings the fight back from the corners, and also handles round 1, as the RoundsInt1 test shows.
// Bodies, positions and animators are restored before StartGameBool is raised.
void StartScript::BackToOldCam(int DoItOnce) {
  if (DoItOnce != 0) return;
  Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>();
  if (!isBrawling && arena != nullptr) {
    arena->SetNotInGameCrowd(false);
    arena->DisableDuringFight(false);
  }
  for (const auto& fighter : {Player1, Player2}) {
    // StartClinch turns the capsules into triggers, which do not block movement, so they are made
    // solid again here.
    if (auto* capsule = On<engine::CapsuleCollider>(fighter)) capsule->SetIsTrigger(false);
  }
  for (HealthScript* health : {Player1_HealthScript.Get(), Player2_HealthScript.Get()}) {
    if (health != nullptr && health->punchesLandedText) health->punchesLandedText->SetText("Punches: 0");
  }
  for (engine::Rigidbody* body : {Player1_rigidbody.Get(), Player2_rigidbody.Get()}) {
    if (body == nullptr) continue;
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    body->SetConstraints(engine::RigidbodyConstraints::None);
    // Position is free again while rotation stays frozen, so collisions can push the fighters but
    // not tip them over.
    body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  }
  RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>();
  if (Sounds* sounds = SoundsOn(SoundsGO)) {
    if (clock != nullptr && clock->RoundsInt1 == 1) {
      sounds->IntroComFunc();
    } else if (clock != nullptr && clock->RoundsInt1 > 1) {
      sounds->NextRoundComFunc();
    }
  }
  CoachBetweenRoundReset();
  Show(MainCamera, true);
  Show(RedCornerCam, false);
  if (Player1) Player1->GetTransform().SetPosition(StartPosPlayer1);
  if (Player2) Player2->GetTransform().SetPosition(StartPosPlayer2);
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    // Comes before the SetFloat calls so that the idle and speed values are the last ones written.
    if (a != nullptr) a->Rebind();
  }
  if (engine::Animator* a = Player1_Animator.Get()) {
    a->SetFloat("IdleFloat", Player1_IdleFloat);
    a->SetFloat("Speed", Player1SpeedF);
    a->SetFloat("MovementSpeed", Player1SpeedF);
  }
  if (engine::Animator* a = Player2_Animator.Get()) {
    a->SetFloat("IdleFloat", Player2_IdleFloat);
    a->SetFloat("Speed", Player2SpeedF);
    a->SetFloat("MovementSpeed", Player2SpeedF);
  }
  RestartRoundAnimators();
  StartGameBool = true;
  Show(SkipBtn, false);
  blockRef = false;
  Show(Ref, false);
  ShowWalkingReferee();
  matchCam = true;
}

void StartScript::DisableInputScript() {
  // In the tutorial nothing below runs, so what NextRound and EndFight disable directly is all
  // that applies there.
  if (TutorialBool) return;
  Enable(GetGameObject().GetComponent<TouchScript>(), false);
  Show(JoyStickGO, false);
  SetPlaying(false);
  Enable(GetGameObject().GetComponent<RoundTimer>(), false);
  Enable(On<LookAtScript>(Player1), false);
  Enable(On<LookAtScript>(Player2), false);
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input == nullptr) continue;
    input->SetEnabled(false);
    input->ResetInputScript();
  }
}

void StartScript::PlayersOnStartPos() {
  DisableAnimations();
  PlaceAtStart();
  for (const auto& fighter : {Player1, Player2}) {
    if (!fighter) continue;
    engine::Transform& t = fighter->GetTransform();
    // The step starts from where PlaceAtStart put the fighter and follows its own forward axis, so
    // two fighters facing each other end up 3 units closer.
    t.SetPosition(t.Position() + t.Forward() * 1.5f);
  }
}

void StartScript::EndFight() {
  if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->BoxingBell2();
  matchCam = false;
  Enable(On<LookAtScript>(Player1), false);
  Enable(On<LookAtScript>(Player2), false);
  Enable(Controller_Script.Get(), false);
  // The comparison is strict: at 40 against 40, or with a HealthScript missing, it is false and
  // Player2 gets the victory animation.
  const bool playerAhead =
      Player1_HealthScript && Player2_HealthScript && Player1_HealthScript->life > Player2_HealthScript->life;
  engine::Animator* winner = playerAhead ? Player1_Animator.Get() : Player2_Animator.Get();
  if (winner != nullptr) {
    winner->SetBool("StopFightBool", true);
    winner->Play("VictoryJump");
  }
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    // Layer index 3 exists from four layers up, hence the count test.
    if (a != nullptr && a->LayerCount() > 3) a->SetLayerWeight(3, 1.0f);
  }
  DisableInputScript();
  Enable(On<AIMovement>(Player2), false);
  Enable(On<AICombat>(Player2), false);
}

void StartScript::ReturnTime() {
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace game
