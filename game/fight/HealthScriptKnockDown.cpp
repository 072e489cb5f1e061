/*
 * Carries a fighter from a heavy hit to the canvas and then either back into the fight or out of
 * it. KnockDownCheck and KnockOutCheck are run after an unblocked standing hit. KnockDown stops
 * both fighters and starts GettingUpDelay, which sets up the count; GetUpGround then leads through
 * StartFightAgain back to fighting, while LayDownGround ends in DecideFight, as a knock-out does.
 * What KnockDown and GettingUpDelay switch off has to be switched on again in StartFightAgain, so
 * the two sides must be changed together. StopKnockDownAgain, nottwiceHandsUp and nottwiceOut keep
 * steps from running twice.
 */
#include "game/fight/HealthScript.h"

#include <algorithm>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/fight/CountDown.h"
#include "game/fight/CutTexture.h"
#include "game/fight/HealthScriptShared.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/RoundPoints.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/TutorialScript.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/GettingUpCam.h"
#include "game/presentation/Sounds.h"

namespace game {

using namespace health_script;

namespace {

// The sum of NextPunchKO_Value at which an injured fighter goes down. With 2 per hit the sums are
// 2, 4 and 6, so the third hit does it.
constexpr float kKnockDownValue = 5.5f;

engine::Animator* AnimatorOf(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace

// Knock-down and knock-out

void HealthScript::KnockDownCheck() {
  // The sum grows only while the fighter is injured; a hit taken without the Injured flag sets it
  // back to 0.
  const bool injured = PlayerAnimator && PlayerAnimator->GetBool("Injured");
  InjuredKOF = injured ? InjuredKOF + NextPunchKO_Value : 0.0f;
  const bool tutorial = IsTutorial();
  const bool brawling = StartScriptS && StartScriptS->isBrawling;
  // In the tutorial the value is added here a second time if the computer is injured, so a value
  // of 2 counts as 4 per hit. If it is not injured the sum was just set to 0, and a single value
  // has to reach the limit alone.
  if (tutorial && ComputerFighter() && CriticalDamageBool2) {
    InjuredKOF += NextPunchKO_Value;
    if (InjuredKOF >= kKnockDownValue && !StopKnockDownAgain) {
      // A brawl has no count: life goes to 0, and KnockOutCheck, which GetLife2 calls next, ends
      // the fight.
      if (brawling) {
        life = 0.0f;
      } else {
        KnockDown();
      }
      StopKnockDownAgain = true;
    }
  }
  // A hit that has already emptied life is left to KnockOutCheck. In the tutorial this branch only
  // sets the latch and starts no knock-down.
  if (injured && life > 0.0f && InjuredKOF >= kKnockDownValue && !StopKnockDownAgain) {
    engine::Log::Info("KNOCK DOWN!");
    if (!tutorial) {
      if (brawling) {
        life = 0.0f;
      } else {
        KnockDown();
      }
    }
    StopKnockDownAgain = true;
  }
}

// Freezes the fight at once and leaves the scene change to GettingUpDelay, two seconds later. The
// round timer, the controls, the computer's components and animator layer 4 stay off until
// StartFightAgain restores them.
void HealthScript::KnockDown() {
  const bool tutorial = IsTutorial();
  if (Controller_Script) {
    Controller_Script->ResetBlock();
    Controller_Script->ResetDodge();
  }
  if (!tutorial && StartScriptS && StartScriptS->SoundsGO) {
    if (auto* sounds = StartScriptS->SoundsGO->GetComponent<Sounds>()) {
      sounds->KDComFunc();
    }
  }
  if (painSoundSource && !knockdownGrunts.empty()) {
    painSoundSource->PlayOneShot(engine::Random::Pick(knockdownGrunts));
  }
  PlayPunchSound();
  Enable(roundtimerS.Get(), false);
  if (roundpointScript) {
    // The mark goes against the side that went down: player 2 for the computer, player 1 for the
    // player.
    if (ComputerFighter()) {
      roundpointScript->ExtraMinuesPlayer2 += 1;
    } else {
      roundpointScript->ExtraMinuesPlayer1 += 1;
    }
  }
  if (PlayerAnimator) {
    PlayerAnimator->SetLayerWeight(4, 0.0f);
  }
  SetBlockUp(false);
  SetComputerFighting(false, true);
  SetFightingEnabled(false);
  CheckAttackKoInt(KOInteger);
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("Attack", 0);
  }
  StartRoutine(GettingUpDelay());
  if (camScript) {
    camScript->KnockDownBool = true;
    camScript->Player1WinsBool = !ComputerFighter();
  }
}

// Waits two seconds, then prepares the count, moves the fighter to the knock-down place and
// changes cameras. The computer's chance to rise is worked out here, while the player gets the
// corner mini-game instead.
engine::Routine HealthScript::GettingUpDelay() {
  const bool tutorial = IsTutorial();
  for (const auto& element : UI_Elements) {
    Show(element.Get(), false);
  }
  co_await engine::WaitForSeconds(2.0f);
  if (countDownS) {
    countDownS->GettingUPStop = false;
  }
  StartRoutine(CommentatorGetUpKD(static_cast<float>(engine::Random::Range(1, 5))));
  if (ComputerFighter()) {
    if (countDownS) {
      countDownS->PlayerLayDownBool = false;
    }
    if (tutorial) {
      // The number of times the computer may get up: 2 in the tutorial or with Defence up to 5000,
      // 3 up to 10000 and 4 above that. With Defence at 0 or less, GettingUPMAx keeps its earlier
      // value.
      GettingUPMAx = 2;
    } else if (Defence > 0.0f && Defence <= 5000.0f) {
      GettingUPMAx = 2;
    } else if (Defence > 5000.0f && Defence <= 10000.0f) {
      GettingUPMAx = 3;
    } else if (Defence > 10000.0f) {
      GettingUPMAx = 4;
    }
    if (GettingUPCounter < GettingUPMAx) {
      GettingUPCounter += 1;
      if (countDownS) {
        // The cast drops the fraction before the multiplication. A maximum of 2 gives steps of 4,
        // so 4 and 8; 3 gives 2, 4 and 6; 4 gives 2, 4, 6 and 8. Each further knock-down thus
        // hands the count a higher number, but not above 8.
        countDownS->GettingUPInt =
            GettingUPCounter * static_cast<std::int32_t>(8.5f / static_cast<float>(GettingUPMAx));
      }
    } else {
      if (countDownS) {
        // With the chances used up, the count gets 11, which is above anything the other branch
        // gives, and the referee's End animation follows after a second.
        countDownS->GettingUPInt = 11;
      }
      StartRoutine(SetRefEndKO(1.0f));
      GettingUPCounter += 1;
    }
  } else {
    if (cornerMinigameS) {
      cornerMinigameS->StartMiniGameGettingUpPlayer1();
    }
    if (countDownS) {
      countDownS->PlayerLayDownBool = true;
    }
  }
  if (countDownS) {
    countDownS->GetGameObject().SetActive(true);
    countDownS->StartCountDown();
  }
  if (LogoTransition) {
    LogoTransition->SetActive(true);
    if (auto* animator = LogoTransition->GetComponent<engine::Animator>()) {
      animator->Play("BoxingLogoAnim");
    }
  }
  // Outside the tutorial the fighter is hung under KO_POS and placed at the origin without
  // gravity. GetUpGround releases the parent, and StartFightAgain turns gravity on again.
  if (!tutorial) {
    if (KO_POS) {
      GetTransform().SetParent(KO_POS.Get(), true);
    }
    GetTransform().SetPosition(engine::Vector3::Zero());
    // Four zero components: the engine normalises this to the identity.
    GetTransform().SetRotation(engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f));
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody>()) {
      body->SetUseGravity(false);
    }
    if (StartScriptS) {
      Show(StartScriptS->Ref_AI.Get(), false);
      // The walking referee is hidden and the counting one takes his place; StartFightAgain swaps
      // them back.
      if (engine::GameObject* referee = StartScriptS->Ref.Get()) {
        referee->SetActive(true);
        if (ref_KO_POS) {
          referee->GetTransform().SetPosition(ref_KO_POS->Position());
          referee->GetTransform().SetRotation(ref_KO_POS->Rotation());
        }
        if (auto* animator = referee->GetComponent<engine::Animator>()) {
          if (!StartScriptS->refCounting.empty()) {
            animator->LoadController(StartScriptS->refCounting);
          }
          animator->SetBool("Count", true);
        }
      }
    }
  }
  Show(GettingUpCamGO.Get(), true);
  Show(MainCamGO.Get(), false);
  if (GettingUpCamGO) {
    if (auto* cam = GettingUpCamGO->GetComponent<GettingUpCam>()) {
      cam->InstantRotation(!ComputerFighter());
    }
  }
  Enable(roundtimerS.Get(), false);
  // The opponent's whole object is hidden during the count. StartFightAgain has to show it again
  // before play goes on.
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->GetGameObject().SetActive(false);
  }
  Show(GettingUp_Parent_CameraGO.Get(), true);
  if (PlayerAnimator) {
    // Layer 5 carries the getting-up animation and covers the others at full weight, so
    // StartFightAgain must return it to 0.
    PlayerAnimator->SetLayerWeight(5, 1.0f);
    PlayerAnimator->Play("getting_up");
  }
}

engine::Routine HealthScript::CommentatorGetUpKD(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (!IsTutorial() && StartScriptS && StartScriptS->SoundsGO) {
    if (auto* sounds = StartScriptS->SoundsGO->GetComponent<Sounds>()) {
      sounds->TryingToGetUpFromKOComFunc();
    }
  }
}

// Lets the referee's count run on for the given time before End is set, and does nothing if the
// referee is gone by then.
engine::Routine HealthScript::SetRefEndKO(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (StartScriptS && StartScriptS->Ref) {
    if (engine::Animator* referee = AnimatorOf(StartScriptS->Ref.Get())) {
      referee->SetBool("End", true);
    }
  }
}

// Starts the successful way back from a knock-down. The voice follows after 1.5 seconds and the
// return to the fight after 6, so HandsUpVoice has stopped the count before StartFightAgain
// changes the scene.
void HealthScript::GetUpGround() {
  if (PlayerAnimator) {
    PlayerAnimator->SetTrigger("GettingUpContinue");
  }
  GetTransform().SetParent(nullptr, true);
  if (!IsTutorial()) {
    if (StartScriptS) {
      if (engine::Animator* referee = AnimatorOf(StartScriptS->Ref.Get())) {
        referee->SetBool("Count", false);
      }
    }
    StartRoutine(HandsUpVoiceDelay(1.5f));
  }
  StartRoutine(StartFightAgain());
}

engine::Routine HealthScript::HandsUpVoiceDelay(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  HandsUpVoice();
}

void HealthScript::HandsUpVoice() {
  // The latch lets the voice through once per knock-down; StartFightAgain opens it again.
  if (IsTutorial() || nottwiceHandsUp != 0) {
    return;
  }
  nottwiceHandsUp = 1;
  if (StartScriptS) {
    if (engine::Animator* referee = AnimatorOf(StartScriptS->Ref.Get())) {
      referee->SetBool("Count", false);
    }
    if (StartScriptS->SoundsGO) {
      if (auto* sounds = StartScriptS->SoundsGO->GetComponent<Sounds>()) {
        sounds->GetUpFromKOComFunc();
      }
    }
  }
  if (countDownS) {
    if (ThisAudioSource && countDownS->HandsUp) {
      ThisAudioSource->SetClip(countDownS->HandsUp);
      ThisAudioSource->Play();
    }
    // Hiding the count-down and stopping its sound belongs to the voice step, so a call turned
    // away by the latch leaves both alone.
    countDownS->GetGameObject().SetActive(false);
    if (countDownS->AudioS) {
      countDownS->AudioS->Stop();
    }
  }
}

// Brings the fight back in two steps. After 6 seconds the scene, cameras and positions are
// restored; 1.5 seconds later the bell rings and control returns, so nobody can act while the
// fighters are being put in place. The tutorial leaves between the two steps.
engine::Routine HealthScript::StartFightAgain() {
  const bool tutorial = IsTutorial();
  co_await engine::WaitForSeconds(6.0f);
  // A new knock-down becomes possible only from here. Until then KnockDownCheck would refuse it.
  StopKnockDownAgain = false;
  nottwiceHandsUp = 0;
  nottwiceOut = 0;
  auto* body = GetGameObject().GetComponent<engine::Rigidbody>();
  if (!tutorial && body != nullptr) {
    body->SetUseGravity(true);
  }
  // Undoes the collider shift that CheckAttackKoInt made when the fighter went down.
  if (auto* capsule = GetGameObject().GetComponent<engine::CapsuleCollider>()) {
    capsule->SetCenter(ColldierCenterIngame);
  }
  if (countDownS) {
    countDownS->GetGameObject().SetActive(false);
  }
  if (LogoTransition) {
    LogoTransition->SetActive(true);
    if (auto* animator = LogoTransition->GetComponent<engine::Animator>()) {
      animator->Play("BoxingLogoAnim");
    }
  }
  if (!tutorial && StartScriptS) {
    // The walking referee stays hidden only when the stores are ready and the option is 1; without
    // stores he is shown.
    const bool noWalkingReferee = Stores::Ready() && Stores::Prefs().GetInt("Options_RefSettings") == 1;
    if (engine::GameObject* walking = StartScriptS->Ref_AI.Get()) {
      walking->SetActive(!noWalkingReferee);
      if (!noWalkingReferee && StartScriptS->AIRefStartPos) {
        walking->GetTransform().SetPosition(StartScriptS->AIRefStartPos->GetTransform().Position());
      }
    }
    Show(StartScriptS->Ref.Get(), false);
  }
  if (PlayerAnimator) {
    PlayerAnimator->Play("Layer5Idle");
    PlayerAnimator->SetLayerWeight(5, 0.0f);
  }
  if (StartScriptS) {
    StartScriptS->PlayersOnStartPos();
  }
  Show(GettingUpCamGO.Get(), false);
  Show(MainCamGO.Get(), true);
  if (camScript) {
    camScript->KnockDownBool = false;
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->GetGameObject().SetActive(true);
  }
  Show(GettingUp_Parent_CameraGO.Get(), false);
  if (TutorialBool) {
    if (game::TutorialScript* controller = Tutorial()) controller->CriticalEventEnd2();
  }
  co_await engine::WaitForSeconds(1.5f);
  // The tutorial stops here, so the controls, the computer and the round timer are not switched on
  // by this routine. CriticalEventEnd2 above has already told the tutorial that the knock-down is
  // over.
  if (tutorial) {
    co_return;
  }
  HealthScript* opponent = OtherHealth();
  if (StartScriptS && StartScriptS->SoundGo) {
    if (auto* sounds = StartScriptS->SoundGo->GetComponent<Sounds>()) {
      sounds->BoxingBell2();
    }
  }
  // The fighter who was down loses 8 from his critical counter and the opponent 4. This comes
  // before CriticalRegen so that it works with the lowered value.
  CriticalCounter -= 8.0f;
  if (opponent != nullptr) {
    opponent->CriticalCounter -= 4.0f;
  }
  EndCriticalEvent();
  CriticalRegen();
  if (PlayerAnimator) {
    PlayerAnimator->SetLayerWeight(4, 1.0f);
  }
  SetBlockUp(false);
  SetComputerFighting(true, true);
  SetFightingEnabled(true);
  game::InputScript* otherInput =
      OtherPlayerAnimC ? OtherPlayerAnimC->GetGameObject().GetComponent<game::InputScript>() : nullptr;
  // A brawl runs without the round timer, so it must not be started here.
  if (!(StartScriptS && StartScriptS->isBrawling)) {
    Enable(roundtimerS.Get(), true);
  }
  for (const auto& element : UI_Elements) {
    Show(element.Get(), true);
  }
  if (this_InpustScript) {
    this_InpustScript->TunrOFCombo();
  }
  if (otherInput != nullptr) {
    otherInput->TunrOFCombo();
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->GetGameObject().SetActive(true);
  }
  Show(GettingUp_Parent_CameraGO.Get(), false);
  if (StartScriptS) {
    // Each animator gets the idle value of its own side. Which of the two is this fighter depends
    // on ComputerFighter, so the pairs are swapped between the two calls.
    if (PlayerAnimator) {
      PlayerAnimator->SetFloat("IdleFloat",
                               ComputerFighter() ? StartScriptS->Player2_IdleFloat : StartScriptS->Player1_IdleFloat);
    }
    if (OtherPlayerAnimC) {
      OtherPlayerAnimC->SetFloat("IdleFloat",
                                 ComputerFighter() ? StartScriptS->Player1_IdleFloat : StartScriptS->Player2_IdleFloat);
    }
  }
}

// The count-out: the fighter fails to rise and loses by TKO. The computer is only barred from
// attacking here; DecideFight then switches off its movement along with the controls.
void HealthScript::LayDownGround() {
  SetComputerFighting(false, false);
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
    PlayerAnimator->SetTrigger("GettingUpFail");
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("Attack", 0);
  }
  StartRoutine(delayCelebration());
  Show(GettingUp_Parent_CameraGO.Get(), true);
  if (StartScriptS) {
    Show(StartScriptS->Ref.Get(), true);
  }
  if (countDownS && countDownS->CountDownText) {
    countDownS->CountDownText->SetText("OUT");
  }
  if (EndingS) {
    EndingS->TKO_Bool = true;
    EndingS->EndingOnGroundBool = true;
  }
  OutVoice();
  CriticalInt = 0;
  CriticalCounter = 0.0f;
  const game::InputScript* attacker = OtherInput();
  // The ending gets ComboInt if the attacker's ComboMissedBool is set, otherwise KOInt.
  DecideFight(attacker != nullptr && attacker->ComboMissedBool ? ComboInt : KOInt);
}

// The common end of a knock-out and a count-out: input off, the ending takes over.
void HealthScript::DecideFight(std::int32_t endingAttack) {
  const bool tutorial = IsTutorial();
  Enable(Controller_Script.Get(), false);
  Enable(touchS.Get(), false);
  if (!tutorial && StartScriptS) {
    StartScriptS->DisableInputScript();
  }
  Enable(GetGameObject().GetComponent<LookAtScript>(), false);
  if (OtherPlayerAnimC) {
    Enable(OtherPlayerAnimC->GetGameObject().GetComponent<LookAtScript>(), false);
  }
  if (engine::GameObject* computer = ComputerObject()) {
    Enable(computer->GetComponent<AIMovement>(), false);
  }
  if (EndingS) {
    // Set only when the loser is the computer; when the player loses, the flag is left as it was.
    if (ComputerFighter()) {
      EndingS->Player1WinsBool = true;
    }
    if (!tutorial) {
      EndingS->StartEndScene(endingAttack);
    }
  }
  Show(TimerGO.Get(), false);
  // Closes the damage routes: a later hit no longer costs health.
  DontCalcITonEndBool = true;
}

// Finds the computer's object from either side: this one, or else the opponent's. The pointer is
// only borrowed, and it is null when the player has no opponent animator.
engine::GameObject* HealthScript::ComputerObject() const {
  if (ComputerFighter()) {
    return &GetGameObject();
  }
  return OtherPlayerAnimC ? &OtherPlayerAnimC->GetGameObject() : nullptr;
}

// Stops or frees the computer's attacks, whichever fighter this component sits on. With
// switchComponents false the components keep running and only NoAttacksAIBool2 holds the attacks
// back. Movement is reset in both directions, so no earlier step carries over.
void HealthScript::SetComputerFighting(bool fighting, bool switchComponents) {
  engine::GameObject* computer = ComputerObject();
  if (computer == nullptr) {
    return;
  }
  auto* movement = computer->GetComponent<AIMovement>();
  auto* combat = computer->GetComponent<AICombat>();
  if (movement != nullptr) {
    movement->ResetMovement();
  }
  if (combat != nullptr) {
    combat->NoAttacksAIBool2 = !fighting;
  }
  if (switchComponents) {
    Enable(movement, fighting);
    Enable(combat, fighting);
  }
}

// Both fighters' facing and attack components, the controls and the touch steps.
void HealthScript::SetFightingEnabled(bool enabled) {
  Enable(GetGameObject().GetComponent<LookAtScript>(), enabled);
  Enable(this_InpustScript.Get(), enabled);
  if (OtherPlayerAnimC) {
    Enable(OtherPlayerAnimC->GetGameObject().GetComponent<LookAtScript>(), enabled);
    Enable(OtherPlayerAnimC->GetGameObject().GetComponent<game::InputScript>(), enabled);
  }
  Enable(Controller_Script.Get(), enabled);
  Enable(touchS.Get(), enabled);
}

void HealthScript::OutVoice() {
  // Plays the out call once per knock-down; StartFightAgain opens this latch too.
  if (IsTutorial() || nottwiceOut != 0) {
    return;
  }
  nottwiceOut = 1;
  if (countDownS) {
    if (ThisAudioSource && countDownS->Out) {
      ThisAudioSource->SetClip(countDownS->Out);
      ThisAudioSource->Play();
    }
    if (countDownS->AudioS) {
      countDownS->AudioS->Stop();
    }
  }
}

// Ends the fight the first time life is found at 0 or below. gameOver is set at once, so a further
// hit cannot start a second ending or celebration.
void HealthScript::KnockOutCheck() {
  if (life > 0.0f || gameOver) {
    return;
  }
  life = 0.0f;
  gameOver = true;
  SetComputerFighting(false, false);
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("Attack", 0);
  }
  StartRoutine(delayCelebration());
  CriticalInt = 0;
  if (EndingS) {
    EndingS->KO_Bool = true;
  }
  CriticalCounter = 0.0f;
  CheckAttackKoInt(KOInteger);
  DecideFight(KOInt);
  // Runs last because the picture is only decoration: the ending has been handed over by then, so
  // trouble with a texture cannot hold it up.
  CutAtKnockOut();
}

// Adds a left-eye cut when the deciding hit landed there. Each cut is blended onto
// StartCutTexture, which already holds the earlier ones, so they build up.
void HealthScript::CutAtKnockOut() {
  if (!LeftEyeBool) {
    return;
  }
  // A face that already has a cut skips the first left-eye image and starts from index 1.
  if (AllreadyCutOnFace && CutLeftEyeCounter == 0) {
    CutLeftEyeCounter = 1;
  }
  const auto index = static_cast<std::size_t>(CutLeftEyeCounter);
  if (CutLeftEyeCounter >= 0 && index < CutLeftEye.size() && StartCutTexture && CutLeftEye[index]) {
    try {
      StartCutTexture = CutTexture::AlphaBlend(*StartCutTexture, *CutLeftEye[index]);
      if (PlayerMeshM) {
        if (std::shared_ptr<engine::Material> face = PlayerMeshM->GetMaterial()) {
          face->SetTexture("_Overlay", StartCutTexture);
        }
      }
      // Reached only if the blend worked; after an exception the counter and texture stay as they
      // were.
      AllreadyCutOnFace = true;
      CutLeftEyeCounter += 1;
    } catch (const std::logic_error& error) {
      // The knock-out has been handed over already; the face simply stays uncut.
      engine::Log::WarningOnce("HealthScript.CutAtKnockOut", std::string("No cut at the knock-out: ") + error.what());
    }
  }
  LeftEyeBool = false;
}

// The winner celebrates a third of a second after the finish. The opponent is checked only after
// the wait, since he may be gone by then.
engine::Routine HealthScript::delayCelebration() {
  co_await engine::WaitForSeconds(0.35f);
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("CelebrationAnim", engine::Random::Range(0, 11));
    OtherPlayerAnimC->SetTrigger("CelebrationPunch");
  }
}

// Chooses how the fighter falls and moves his collider centre to the knocked-out position. 500 is
// a submission and sets a matching pair, 500 for this fighter and 501 for the opponent; any other
// number goes through KnockOutAnimation.
void HealthScript::CheckAttackKoInt(std::int32_t AttackInt) {
  if (auto* capsule = GetGameObject().GetComponent<engine::CapsuleCollider>()) {
    capsule->SetCenter(ColldierKOCenter);
  }
  if (AttackInt == 500) {
    if (PlayerAnimator) {
      PlayerAnimator->SetInteger("SubmissionInt", 500);
    }
    if (OtherPlayerAnimC) {
      OtherPlayerAnimC->SetInteger("SubmissionInt", 501);
    }
    return;
  }
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("KO", KnockOutAnimation(AttackInt));
  }
}

// Looks up the KO animation value for an attack number: 103 stands in the row for 5, so it gives
// 5, while a number in no row, such as 200, gives 1. No number appears in two rows; if one did,
// the upper row would win.
std::int32_t HealthScript::KnockOutAnimation(std::int32_t AttackInt) {
  struct Row {
    std::int32_t ko;
    std::initializer_list<std::int32_t> ids;
  };
  static const Row kRows[] = {
      {2, {1, 4, 115, 116, 119}},
      {3, {2, 37, 101, 112, 120, 121, 122, 211, 214}},
      {4, {5, 20, 27, 29, 30, 33, 34, 35, 38, 39, 42, 100, 102, 104, 113}},
      {5, {3, 6, 15, 22, 70, 72, 103, 105, 108, 109, 111, 114, 212, 213}},
      {6, {21, 26, 28, 31, 32, 60, 71, 118}},
      {21, {18}},
      {22, {123}},
      {23, {124}},
      {999, {13, 36}},
  };
  for (const Row& row : kRows) {
    if (std::find(row.ids.begin(), row.ids.end(), AttackInt) != row.ids.end()) {
      return row.ko;
    }
  }
  return 1;
}

void HealthScript::ResetKO() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("KO", 0);
  }
}

}  // namespace game
