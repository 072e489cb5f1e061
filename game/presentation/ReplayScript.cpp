/*
 * Steps a knock-out through replay cameras and then into the next fight or a celebration, by
 * switching objects and components on and off. FirsCamStart comes first, since it records who
 * lost, and both the replay cameras and the celebration depend on that. SecondCam and ThirdCam
 * pass the view along. StartNextFight then brings back the main camera, while StartCelebration
 * ends in LastCam, which signals WinScript on the same object.
 */
#include "game/presentation/ReplayScript.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/ReplayCams.h"
#include "game/presentation/Sounds.h"
#include "game/presentation/WinScript.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Gives null for an empty reference as well as for a missing component, so the helpers below
// quietly skip whatever the scene leaves unset.
template <class T>
T* On(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
void Enable(const engine::Ref<engine::GameObject>& object, bool enabled) {
  if (T* c = On<T>(object)) c->SetEnabled(enabled);
}

void Play(const engine::Ref<engine::GameObject>& object, const char* state) {
  if (auto* animator = On<engine::Animator>(object)) animator->Play(state, 0);
}

}  // namespace

void ReplayScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("SecondCam", &ReplayScript::SecondCam);
  table.Add("ThirdCam", &ReplayScript::ThirdCam);
  table.Add("StartNextFight", &ReplayScript::StartNextFight);
  table.Add("StartCelebration", &ReplayScript::StartCelebration);
}

void ReplayScript::StopComputer() {
  Enable<AICombat>(Player2, false);
  Enable<AIMovement>(Player2, false);
}

// Touch and StartScript are looked up on this object, the other components on the fighters.
void ReplayScript::FreezeFighters() {
  if (auto* touch = GetGameObject().GetComponent<TouchScript>()) touch->SetEnabled(false);
  if (auto* director = GetGameObject().GetComponent<StartScript>()) director->DisableAnimations();
  Enable<InputScript>(Player1, true);
  Enable<InputScript>(Player2, true);
  StopComputer();
}

void ReplayScript::FirsCamStart(bool flag) {
  FreezeFighters();
  for (const auto* fighter : {&Player1, &Player2}) {
    if (auto* health = On<HealthScript>(*fighter)) health->GetEnergy(100.0f);
  }
  Playerbool = flag;
  // The routine only waits and logs. The cameras below get their flag at once, not after 2.5 s,
  // and none of them is switched on here.
  StartRoutine(FirstCamWait(2.5f));
  for (const auto* cam : {&ReplayCam1, &ReplayCam2, &ReplayCam3}) {
    if (auto* replay = On<ReplayCams>(*cam)) replay->Player1WinsBool = Playerbool;
  }
}

engine::Routine ReplayScript::FirstCamWait(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  engine::Log::Info("FirstCam");
}

void ReplayScript::SecondCam() {
  Show(ReplayCam1, false);
  Show(ReplayCam2, true);
}

void ReplayScript::ThirdCam() {
  Show(ReplayCam2, false);
  Show(ReplayCam3, true);
}

void ReplayScript::WhooshAndLogo() {
  if (auto* whoosh = On<Sounds>(WhooshSoundsGO)) whoosh->BoxLogoSoundPlay();
  Play(BoxingLogo, "BoxingLogoAnim");
}

// Takes 3.15 s in all: 3 s with the controls off, then the camera change, then a short animator
// pulse before the logo.
engine::Routine ReplayScript::StartNextFight() {
  engine::GameObject& logic = GetGameObject();
  StopComputer();
  if (auto* controls = logic.GetComponent<Controller>()) controls->SetEnabled(false);
  if (auto* touch = logic.GetComponent<TouchScript>()) touch->SetEnabled(false);
  co_await engine::WaitForSeconds(3.0f);
  // Repeated because other code may have switched the computer or touch input on again during the
  // wait.
  StopComputer();
  if (auto* touch = logic.GetComponent<TouchScript>()) touch->SetEnabled(false);
  for (const auto* cam : {&ReplayCam1, &ReplayCam2, &ReplayCam3}) Show(*cam, false);
  Show(MainCamera, true);
  CamCounter = 0;
  if (auto* win = logic.GetComponent<WinScript>()) win->ActivaceWinAgain();
  // The flag is held for 0.15 s so the animator has time to react, then cleared so that it does
  // not act again later. The animator is looked up afresh after the wait.
  if (auto* animator = On<engine::Animator>(Player2)) animator->SetBool("StayUpKO", true);
  co_await engine::WaitForSeconds(0.15f);
  if (auto* animator = On<engine::Animator>(Player2)) animator->SetBool("StayUpKO", false);
  WhooshAndLogo();
}

engine::Routine ReplayScript::StartCelebration() {
  co_await engine::WaitForSeconds(3.0f);
  // Tested after the wait, so a call made once a celebration has finished still waits 3 s and then
  // ends without touching the scene.
  if (CelebrateOnce) co_return;
  FreezeFighters();
  Show(ParticlePapersGO, true);
  WhooshAndLogo();
  co_await engine::WaitForSeconds(0.5f);
  if (auto* sounds = On<Sounds>(SoundsGO)) sounds->WinSoundFunc();
  // Playerbool true means player 1 lost: player 1 plays "DefeatCelebration", player 2 plays
  // "VictoryJump" and CelebrationCamPlayer1Loose is shown. False swaps the roles and shows
  // CelebrationCamPlayerWin.
  Play(Playerbool ? Player1 : Player2, "DefeatCelebration");
  Play(Playerbool ? Player2 : Player1, "VictoryJump");
  Show(ReplayCam3, false);
  Show(MainCamera, false);
  Show(Playerbool ? CelebrationCamPlayer1Loose : CelebrationCamPlayerWin, true);
  co_await engine::WaitForSeconds(3.0f);
  LastCam();
  CelebrateOnce = true;
}

// Switches off both celebration cameras, so it need not know which one was used, and leaves
// WinCamera1 as the one camera of this set that is on. StartWinBoardBool is set last, once the
// view is in place.
void ReplayScript::LastCam() {
  Show(CelebrationCamPlayerWin, false);
  Show(CelebrationCamPlayer1Loose, false);
  Show(WinCamera1, true);
  Show(MainCamera, false);
  for (const auto* cam : {&ReplayCam1, &ReplayCam2, &ReplayCam3}) Show(*cam, false);
  if (auto* win = GetGameObject().GetComponent<WinScript>()) win->StartWinBoardBool = true;
}

}  // namespace game
