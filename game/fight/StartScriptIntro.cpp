/*
 * Plays the opening of a fight as a chain of timed steps, then readies both fighters for the bell
 * and resets their animators. Each step waits, gives up if a skip flag has overtaken it, switches
 * cameras, staff and models, and starts its successor: red intro, blue intro, red corner, blue
 * corner, greeting. Every route leads to FirstStartFight, which puts the real fighters in place
 * and arms the flags Update counts down before it calls EnableALL. Since a skip can happen during
 * a wait, a flag read before one says nothing about the moment after it.
 */
#include "game/fight/StartScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/Stores.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScriptShared.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/ComboBarsScript.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/JoyStickShow.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/Arena_Script.h"
#include "game/presentation/CameraScript.h"
#include "game/presentation/SkipScript.h"
#include "game/presentation/Sounds.h"

namespace game {

using namespace start_script;

namespace {

// Loaded on both fighters at each reset, except on player 2 in survival.
constexpr const char* kFighterController = "NewBoxerAC 1";
// Set in both RedCornerOn and FirstStartFight, so a fight whose corner scene was skipped still
// ends up with it.
constexpr float kShininessFight = 0.03900001f;

// Index 5 exists only with six or more layers: a count of 5 covers indices 0 to 4, hence the
// strict comparison.
void SetLayer5(engine::Animator* animator) {
  if (animator != nullptr && animator->LayerCount() > 5) animator->SetLayerWeight(5, 0.0f);
}

}  // namespace

// ---- Intro steps ----

engine::Routine StartScript::RedCornerIntro(int waitTime) {
  co_await engine::WaitForSeconds(static_cast<float>(waitTime));
  // The wait can be overtaken by a skip, so the flag is read now and not when the routine was
  // started.
  if (SkipToRedIntro) co_return;
  ShowAll(REDStaff, true);
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  engine::GameObject* model = setUp != nullptr ? setUp->secondaryModelAI.Get() : nullptr;
  if (model != nullptr) {
    model->SetActive(true);
    PlaceAt(model, introPosPlayer);
    if (auto* animator = model->GetComponent<engine::Animator>()) {
      animator->LoadController(walkingAnim);
      // With root motion the walking animation itself carries the model forward; without it the
      // model would step on the spot.
      animator->SetApplyRootMotion(true);
    }
  }
  Show(FirstStartCam, false);
  if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) {
    // Moves the player from the first skip button to the second. Index 1 is used, so at least two
    // entries are required.
    if (skip->skipBtns.size() > 1) {
      Show(skip->skipBtns[0], false);
      Show(skip->skipBtns[1], true);
    }
  }
  engine::Log::Info("RedIntro");
  Show(introCameraRED, true);
  Show(introCameraBLUE, false);
  SkipToRedIntro = true;
  StartRoutine(BlueCornerIntro(5));
}

// Mirrors RedCornerIntro for the other side: it hides the opponent's model and red staff, and
// reuses the same starting point for secondaryModel.
engine::Routine StartScript::BlueCornerIntro(int waitTime) {
  co_await engine::WaitForSeconds(static_cast<float>(waitTime));
  if (SkipToBlueIntro) co_return;
  ShowAll(Staff, true);
  ShowAll(REDStaff, false);
  ShowAll(BLUEStaff, true);
  SkipToBlueIntro = true;
  SkipScript* skip = GetGameObject().GetComponent<SkipScript>();
  if (skip != nullptr && skip->skipBtns.size() > 2) {
    Show(skip->skipBtns[1], false);
    Show(skip->skipBtns[2], true);
  }
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr) {
    if (engine::GameObject* model = setUp->secondaryModel.Get()) {
      model->SetActive(true);
      PlaceAt(model, introPosPlayer);
      if (auto* animator = model->GetComponent<engine::Animator>()) {
        animator->LoadController(walkingAnim);
        animator->SetApplyRootMotion(true);
      }
    }
    Show(setUp->secondaryModelAI, false);
  }
  Show(FirstStartCam, false);
  engine::Log::Info("BlueIntro");
  Show(introCameraRED, false);
  Show(introCameraBLUE, true);
  // The chain goes on from here just when the second skip button exists and SkipToNajava is clear.
  // Otherwise this routine queues nothing further.
  const bool buttonOneExists = skip != nullptr && skip->skipBtns.size() > 1 && skip->skipBtns[1];
  if (buttonOneExists && !SkipToNajava) {
    StartRoutine(StartRedCornerOn(6.0f));
  }
}

// Splits its delay in two. With 5 s the corner object is activated at 4.75 and RedCornerOn follows
// at 5.0, so waitTime should be at least 0.25. The flags are read again after each part, because a
// skip can fall into either.
engine::Routine StartScript::StartRedCornerOn(float waitTime) {
  if (SkipStartBool) co_return;
  co_await engine::WaitForSeconds(waitTime - 0.25f);
  if (SkipStartBool || SkipToRedCorner) co_return;
  // Activated ahead of time; RedCornerOn enables the Camera component on it a quarter second
  // later.
  Show(RedCornerStart, true);
  co_await engine::WaitForSeconds(0.25f);
  if (SkipStartBool || SkipToRedCorner) co_return;
  RedCornerOn();
}

// A fixed warm-up takes precedence over the style's taunts. With neither available the animator
// simply continues what it was playing.
void StartScript::PlayTauntOrWarmUp(engine::Animator* animator, const std::string& warmUp, bool player1) {
  if (animator == nullptr) return;
  if (!warmUp.empty()) {
    animator->Play(warmUp);
    return;
  }
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  Fighting_Styles* style =
      setUp != nullptr ? (player1 ? setUp->player1Style.Get() : setUp->player2Style.Get()) : nullptr;
  // An empty list has no valid index to draw, so it must be ruled out before the random pick.
  if (style != nullptr && !style->Taunts.empty()) {
    animator->Play(
        style->Taunts[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(style->Taunts.size())))]);
  }
}

// Cuts from the opening to the opponent's corner. It may run without its delayed starter, so it
// also clears away whatever the walk-in intros left: their cameras, both models and the skip
// buttons.
void StartScript::RedCornerOn() {
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr && setUp->MultiplayerBool) {
    // SkipIntro comes before the SkipStartBool test, so if the skip sets that flag, the corner
    // scene below is not played.
    if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) skip->SkipIntro();
  }
  if (SkipStartBool) return;
  // Calls off a StartRedCornerOn that is still waiting, which would otherwise play this step
  // twice.
  SkipToRedCorner = true;
  SetShininess(Ring_Mesh, kShininessFight);
  Show(GroundLightsGO, false);
  Enable(On<engine::Camera>(RedCornerStart), true);
  Show(FirstStartCam, false);
  ShowAll(Staff, true);
  Show(introCameraRED, false);
  Show(introCameraBLUE, false);
  if (setUp != nullptr) {
    Show(setUp->secondaryModel, false);
    Show(setUp->secondaryModelAI, false);
  }
  // The big arena route and GreetScene hide the real fighters while their models are on show, so
  // they are switched on again here.
  Show(Player1, true);
  Show(Player2, true);
  if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) ShowAll(skip->skipBtns, false);
  ShowAll(BLUEStaff, false);
  ShowAll(spotlightBlicevi, false);
  if (Player2_Animator) Player2_Animator->SetBool("ExitBool", true);
  PlayTauntOrWarmUp(Player2_Animator.Get(), Player2AnimationWarmUpString, false);
  StartRoutine(StartBlueCornerOn(4.0f));
}

// Works like StartRedCornerOn: the 4 s from RedCornerOn become 3.75 s, activation of the corner
// object, and another 0.25 s.
engine::Routine StartScript::StartBlueCornerOn(float waitTime) {
  if (SkipStartBool) co_return;
  co_await engine::WaitForSeconds(waitTime - 0.25f);
  if (SkipStartBool || SkipToBlueCorner) co_return;
  Show(BlueCornerStart, true);
  co_await engine::WaitForSeconds(0.25f);
  if (SkipStartBool || SkipToBlueCorner) co_return;
  BlueCornerOn();
}

// Last corner scene, and the point where the routes part. A prison challenge has no greeting and
// starts the fight after 5 s; the others need 4 s plus the 7 s greeting, so 11 s.
void StartScript::BlueCornerOn() {
  if (SkipStartBool) return;
  Show(SkipBtn, false);
  Enable(On<engine::Camera>(BlueCornerStart), true);
  SkipToBlueCorner = true;
  Show(RedCornerStart, false);
  if (mode_ == "Prison_Challenge") {
    StartRoutine(StartFight(5.0f));
  } else {
    StartRoutine(GreetScene(4));
  }
  if (Player1_Animator) Player1_Animator->SetBool("ExitBool", true);
  PlayTauntOrWarmUp(Player1_Animator.Get(), Player1AnimationWarmUpString, true);
}

// Brings both models and the referee together in the ring while the real fighters are hidden. It
// checks SkipToFightBool and not SkipStartBool, so skipping the corners alone doesn't cancel the
// greeting.
engine::Routine StartScript::GreetScene(int waitTime) {
  co_await engine::WaitForSeconds(static_cast<float>(waitTime));
  if (SkipToFightBool) co_return;
  Show(Ref_AI, false);
  Show(Ref_AI_Brawling, false);
  if (Stores::Prefs().GetInt("Options_RefSettings", 0) == 1) Show(Ref_AI_Xmas, false);
  if (isSurvival) {
    Show(Ref_AI, false);
    Show(Ref_AI_Brawling, false);
  }
  Show(greetScene, true);
  Show(startStaff, false);
  Show(Player1, false);
  Show(Player2, false);
  Show(refGreetSound, true);
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr) {
    Show(setUp->secondaryModel, true);
    Show(setUp->secondaryModelAI, true);
  }
  Show(FirstStartCam, false);
  Show(BlueCornerStart, false);
  // A corner step still pending would switch cameras and fighters in the middle of the greeting.
  // The strings must match the names in RegisterMethods.
  for (const char* pending : {"StartBlueCornerOn", "BlueCornerOn", "StartRedCornerOn", "RedCornerOn"}) {
    StopRoutine(pending);
    CancelInvoke(pending);
  }
  if (!isSurvival) Show(Ref, true);
  if (setUp != nullptr && greetPos.size() >= 3) {
    // The order pairs each model with the same index in greetPos. The third entry is the referee,
    // which is why indices below 2 get greetAnimator and the last refGreetAnimator.
    const engine::Ref<engine::GameObject> models[] = {setUp->secondaryModel, setUp->secondaryModelAI, Ref};
    for (std::size_t i = 0; i < 3; ++i) {
      PlaceAt(models[i], greetPos[i]);
      if (auto* animator = On<engine::Animator>(models[i])) {
        animator->LoadController(i < 2 ? greetAnimator : refGreetAnimator);
        animator->SetApplyRootMotion(true);
      }
    }
  }
  engine::Log::Info("GreetScene");
  Show(greetCam, true);
  co_await engine::WaitForSeconds(7.0f);
  // A skip during the 7 s ends the routine here, so it doesn't start the fight on top of the skip.
  if (SkipToFightBool) co_return;
  FirstStartFight();
}

// The direct way into the fight, with no greeting: 10 s in survival, 9 in training and 5 after the
// blue corner of a prison challenge.
engine::Routine StartScript::StartFight(float waitTime) {
  if (SkipStartBool) co_return;
  co_await engine::WaitForSeconds(waitTime);
  FirstStartFight();
}

// Offers skipping on the big arena route, which opens with the red intro and so begins at button
// 0. The delay keeps the buttons off the first seconds.
engine::Routine StartScript::SkipDelay(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (SkipStartBool) co_return;
  SkipScript* skip = GetGameObject().GetComponent<SkipScript>();
  if (skip == nullptr) co_return;
  if (!skip->skipBtns.empty()) Show(skip->skipBtns[0], true);
  Show(skip->SkipToFightBtn, true);
}

// The counterpart for the ordinary route. That route has no walk-in intros to skip, so it begins
// at button 2.
engine::Routine StartScript::SkipDelayOther(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (SkipStartBool) co_return;
  SkipScript* skip = GetGameObject().GetComponent<SkipScript>();
  if (skip == nullptr) co_return;
  if (skip->skipBtns.size() > 2) Show(skip->skipBtns[2], true);
  Show(skip->SkipToFightBtn, true);
}

// Puts out the referee that moves during the fight, or none if the preference is 1 or the mode is
// survival. Exactly one of the two is shown otherwise, depending on isBrawling.
void StartScript::ShowWalkingReferee() {
  if (Stores::Prefs().GetInt("Options_RefSettings", 0) == 1) {
    Show(Ref_AI, false);
    Show(Ref_AI_Brawling, false);
  } else {
    const engine::Ref<engine::GameObject> shown = isBrawling ? Ref_AI_Brawling : Ref_AI;
    Show(isBrawling ? Ref_AI : Ref_AI_Brawling, false);
    Show(shown, true);
    // Starts where the greeting's referee stood, so the change from one object to the other
    // doesn't show as a jump.
    if (shown && greetPos.size() >= 3 && greetPos[2]) {
      shown->GetTransform().SetPosition(greetPos[2]->GetTransform().Position());
    }
  }
  // Comes last so that survival overrides whatever was chosen above.
  if (isSurvival) {
    Show(Ref_AI, false);
    Show(Ref_AI_Brawling, false);
  }
}

// Undoes any drift from the intro by writing back the transforms SetUpPlace recorded. If it runs
// before they are recorded, both fighters land on default vectors.
void StartScript::PlaceAtStart() {
  if (Player1) {
    Player1->GetTransform().SetPosition(StartPosPlayer1);
    Player1->GetTransform().SetEulerAngles(StartRotationPlayer1);
  }
  if (Player2) {
    Player2->GetTransform().SetPosition(StartPosPlayer2);
    Player2->GetTransform().SetEulerAngles(StartRotationPlayer2);
  }
}

// Ends the intro, however it was reached, and begins the walk-in. It swaps the models for the real
// fighters, changes crowd and fog, resets the animators and places everyone. The fighters can't be
// controlled through this method yet; that comes with EnableALL, 2.75 s of Update later.
void StartScript::FirstStartFight() {
  Show(Player1, true);
  Show(Player2, true);
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr) {
    Show(setUp->secondaryModel, false);
    Show(setUp->secondaryModelAI, false);
  }
  Show(startStaff, false);
  Show(Ref, false);
  blockRef = false;
  if (setUp != nullptr) {
    if (setUp->player1Style && Player1_Animator) {
      Player1_Animator->SetFloat("IdleFloat", static_cast<float>(setUp->player1Style->idleStyle));
    }
    if (setUp->player2Style && Player2_Animator) {
      Player2_Animator->SetFloat("IdleFloat", static_cast<float>(setUp->player2Style->idleStyle));
    }
  }
  matchCam = true;
  RoundTimer* clock = GetGameObject().GetComponent<RoundTimer>();
  // The round check keeps the introduction out of later rounds.
  if (clock != nullptr && clock->RoundsInt1 == 1) {
    if (Sounds* sounds = SoundsOn(SoundsGO)) sounds->IntroComFunc();
  }
  Arena_Script* arena = GetGameObject().GetComponent<Arena_Script>();
  if (isBrawling && !isSurvival) {
    brawlingTimerStart = true;
    engine::GameObject* location = arena != nullptr ? arena->currentLocation.Get() : nullptr;
    if (location != nullptr && location->Name() == "Brawling_WorldTour") {
      // These are looked up by exact object name at any depth, and a name that isn't found is
      // passed over. Renaming the scene objects would leave them burning.
      for (const char* name : {"Torch Stick", "Torch Stick (1)", "Torch Stick (3)", "Torch Stick (2)",
                               "FlamesParticleEffect (3)", "FlamesParticleEffect (2)", "FlamesParticleEffect (1)"}) {
        if (engine::Transform* t = TransformDeepChildExtension::FindDeepChild(location->GetTransform(), name)) {
          t->GetGameObject().SetActive(false);
        }
      }
    }
  }
  ShowWalkingReferee();
  Show(greetCam, false);
  if (VolumetricFogGO) {
    Show(VolumetricFogGO, false);
    Show(Normal_Fog, true);
  }
  Show(greetScene, false);
  for (const auto& fighter : {Player1, Player2}) {
    if (!fighter) continue;
    if (engine::Transform* shirt = TransformDeepChildExtension::FindDeepChild(fighter->GetTransform(), "RippedShirt")) {
      // Removed for good and not merely hidden. A later call finds no such child and does nothing.
      engine::Object::Destroy(&shirt->GetGameObject());
    }
  }
  Show(LogoTransitionGO, true);
  if (auto* logo = On<engine::Animator>(LogoTransitionGO)) logo->Play("BoxingLogoAnim");
  if (!isBrawling && arena != nullptr) {
    arena->SetNotInGameCrowd(false);
    arena->DisableDuringFight(false);
  }
  if (Crowd3D) {
    Show(Crowd2D, true);
    Show(Crowd3D, false);
  }
  // Both flags go up together: Update ignores the countdown unless StartGameBool is set too.
  StartDelaybool = true;
  StartGameBool = true;
  SetShininess(Ring_Mesh, kShininessFight);
  DisableAnimations();
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    a->SetBool("StartFight", false);
    a->SetBool("PlayerAhead", false);
  }
  DisableAnimations();
  Show(MainCamera, true);
  Enable(On<CameraScript>(MainCamera), true);
  Show(BlueCornerStart, false);
  // The fighters are put in place while their walk is still off. RestartRoundAnimators then frees
  // the bodies and starts the walk from these positions.
  PlaceAtStart();
  // Must follow the last DisableAnimations. Its rebind resets animator parameters and would wipe
  // the "StartFight" bool that starts the walk.
  RestartRoundAnimators();
  Show(SkipBtn, false);
  if (SkipScript* skip = GetGameObject().GetComponent<SkipScript>()) Show(skip->SkipToFightBtn, false);
  Show(ScoreGO, false);
  Enable(On<LookAtScript>(Player1), true);
  Enable(On<LookAtScript>(Player2), true);
  StartRoutine(UnloadUnusedAssetsLater(0.5f));
  StartRoutine(FirstTimeOptions(1.5f));
  MoveBool = true;
  ShowAll(BLUEStaff, false);
  ShowAll(REDStaff, false);
}

// Both bodies movable, both fighters walking in ("StartFight"), the entry layer off.
void StartScript::RestartRoundAnimators() {
  for (engine::Rigidbody* body : {Player1_rigidbody.Get(), Player2_rigidbody.Get()}) {
    if (body != nullptr) body->SetIsKinematic(false);
  }
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    // Stays true until Update finds the fighters within 3.25 of each other or, at the latest,
    // until EnableALL at the bell.
    a->SetBool("StartFight", true);
    SetLayer5(a);
  }
}

void StartScript::SetPlaying(bool playing) {
  if (JoyStickShow* show = OptionsS.Get()) show->Playing_Bool = playing;
  if (JoyStickShow* show = JoystickShowS.Get()) show->Playing_Bool = playing;
}

// Hands over control at the bell: clears the break flags, then enables health, tackling, input, AI
// and the touch controls together. Update calls it once the start delay is over, and components
// missing on a fighter are passed over.
void StartScript::EnableALL() {
  SetBetweenTheRoundBool(false);
  Show(LaserLightsGO, false);
  SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  AICombat* ai = On<AICombat>(Player2);
  if (ai != nullptr) ai->NoEventBool = false;
  if (player1Inputscript) player1Inputscript->NoEventBool = false;
  Show(AI_Paths, true);
  for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
    if (input != nullptr) input->NotBetweenTheRounds = false;
  }
  Enable(Player1_HealthScript.Get(), true);
  Enable(Player2_HealthScript.Get(), true);
  Enable(On<Tackle>(Player1), true);
  Enable(On<Tackle>(Player2), true);
  Show(GroundBtns1, false);
  Show(GroundBtns2, false);
  Show(AllGround_PassivGO, false);
  Show(AttackBtns, true);
  for (engine::Animator* a : {Player1_Animator.Get(), Player2_Animator.Get()}) {
    if (a == nullptr) continue;
    // Layer 3 is the fourth layer, so a controller needs at least four of them.
    if (a->LayerCount() > 3) a->SetLayerWeight(3, 1.0f);
    // Ends the walk-in even if the fighters never came close enough for Update to stop it.
    a->SetBool("StartFight", false);
  }
  // Brawls have no rounds to time, so the clock that SetUpPlace disabled stays off.
  if (!isBrawling) Enable(GetGameObject().GetComponent<RoundTimer>(), true);
  Enable(Controller_Script.Get(), true);
  Enable(ai, true);
  Enable(On<AIMovement>(Player2), true);
  Enable(player1Inputscript.Get(), true);
  Enable(player2Inputscript.Get(), true);
  Show(SkipBtn, false);
  Show(ScoreGO, false);
  Enable(GetGameObject().GetComponent<TouchScript>(), true);
  Show(JoyStickGO, true);
  SetPlaying(true);
  if (AttackBtns) {
    if (ComboBarsScript* combos = AttackBtns->GetComponent<ComboBarsScript>()) combos->ShowComboBtns();
  }
  Show(BigPlayerBorderGO, true);
  if (isBrawling && !firstTimeBrawlingBuff) {
    firstTimeBrawlingBuff = true;
    for (InputScript* input : {player1Inputscript.Get(), player2Inputscript.Get()}) {
      if (input == nullptr) continue;
      // Written into the list itself, so it lasts for the rest of the fight: 10 becomes 15, and a
      // later rampage makes that 45. The flag above limits it to the first bell.
      for (float& damage : input->AttackListDmg2) damage *= 1.5f;
    }
  }
  (void)setUp;
}

// ---- Animator resets ----

void StartScript::DisableAnimatorValues(engine::GameObject* PlayerGOs) {
  if (PlayerGOs != nullptr) {
    if (auto* animator = PlayerGOs->GetComponent<engine::Animator>()) animator->Rebind();
  }
  RestoreAnimatorValues();
}

// Writes each fighter's stored idle value to two parameters and the stored speed to two more. New
// parameters that should survive a reset belong here.
void StartScript::RestoreAnimatorValues() {
  if (engine::Animator* a = Player1_Animator.Get()) {
    a->SetFloat("IdleFloat", Player1_IdleFloat);
    a->SetFloat("IdleFloat2", Player1_IdleFloat);
    a->SetFloat("Speed", Player1SpeedF);
    a->SetFloat("MovementSpeed", Player1SpeedF);
  }
  if (engine::Animator* a = Player2_Animator.Get()) {
    a->SetFloat("IdleFloat", Player2_IdleFloat);
    a->SetFloat("IdleFloat2", Player2_IdleFloat);
    a->SetFloat("Speed", Player2SpeedF);
    a->SetFloat("MovementSpeed", Player2SpeedF);
  }
}

// Resets both fighters to a fresh controller; the animators stay enabled. The values are restored
// at the very end, since loading a controller and rebinding would both discard them.
void StartScript::DisableAnimations() {
  DisableAnimatorValues(Player1.Get());
  DisableAnimatorValues(Player2.Get());
  if (Player1_Animator) Player1_Animator->LoadController(kFighterController);
  // In survival player 2 keeps the controller it already has and is just rebound.
  if (Player2_Animator && !isSurvival) Player2_Animator->LoadController(kFighterController);
  if (Player1_Animator) Player1_Animator->Rebind();
  if (Player2_Animator) Player2_Animator->Rebind();
  RestoreAnimatorValues();
  // Also ends any pause or slow motion still in force, so a reset should not be called while the
  // game is meant to stay frozen.
  engine::Time::SetTimeScale(1.0f);
}

// Reloads this one controller and does nothing more: unlike DisableAnimations, it neither rebinds
// nor writes the idle and speed values back.
void StartScript::DisableAnimationPlayer1() {
  engine::Log::Info("NO ANIMATOR PLAYER 1");
  if (Player1_Animator) Player1_Animator->LoadController(kFighterController);
}

// As for player 1, but in survival it changes nothing, in line with DisableAnimations.
void StartScript::DisableAnimationPlayer2() {
  engine::Log::Info("NO ANIMATOR PLAYER 2");
  if (Player2_Animator && !isSurvival) Player2_Animator->LoadController(kFighterController);
}

}  // namespace game
