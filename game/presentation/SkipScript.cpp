#include "game/presentation/SkipScript.h"

#include "engine/animation/Animator.h"
#include "game/fight/SpawnScript.h"
#include "game/fight/StartScript.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

StartScript* SkipScript::Director() const {
  return GetGameObject().GetComponent<StartScript>();
}

void SkipScript::ShowButton(std::size_t index, bool shown) {
  if (index < skipBtns.size()) Show(skipBtns[index], shown);
}

void SkipScript::HideCornerCameras() {
  for (const auto* cam : {&CornerRedStartCam, &CornerBlueStartCam, &CornerRedCam, &CornerBlueCam}) Show(*cam, false);
}

void SkipScript::LogoWipe() {
  Show(LogoTransitionGO, true);
  if (engine::GameObject* logo = LogoTransitionGO.Get()) {
    if (auto* animator = logo->GetComponent<engine::Animator>()) animator->Play("BoxingLogoAnim");
  }
}

void SkipScript::SkipToRedIntro() {
  SkipToRedIntrob = true;
  ShowButton(0, false);
  ShowButton(1, true);
  if (StartScript* director = Director()) director->StartRoutine("RedCornerIntro", 0);
}

void SkipScript::SkipToBlueIntro() {
  SkipToBlueIntrob = true;
  ShowButton(1, false);
  ShowButton(2, true);
  LogoWipe();
  if (StartScript* director = Director()) director->StartRoutine("BlueCornerIntro", 0);
}

void SkipScript::SkipToNajava() {
  SkipToNajavab = true;
  ShowButton(2, false);
  ShowButton(3, true);
}

void SkipScript::RestartWalkOn(std::size_t button, const char* routine) {
  ShowButton(button, false);
  if (StartScript* director = Director()) {
    director->StopRoutine(routine);
    director->StartRoutine(routine, 0.0f);
  }
}

void SkipScript::SkipToRC() {
  SkipToRedCornerb = true;
  RestartWalkOn(2, "StartRedCornerOn");
}

void SkipScript::SkipToBC() {
  SkipToBlueCornerb = true;
  RestartWalkOn(3, "StartBlueCornerOn");
}

void SkipScript::LeavePresentation() {
  HideCornerCameras();
  ShowButton(3, false);
  Show(StartCam, false);
  SkipToBlueCornerb = true;
  SkipToBlueIntrob = true;
  SkipToRedIntrob = true;
  SkipToNajavab = true;
}

void SkipScript::SkipIntro() {
  LeavePresentation();
  if (StartScript* director = Director()) {
    director->SkipStartBool = true;
    if (director->isSurvival) {
      director->FirstStartFight();
    } else {
      director->StartRoutine("GreetScene", 0);
    }
  }
  LogoWipe();
  Show(BtnGO, false);
}

void SkipScript::SkipIntroSP() {
  const SpawnScript* setUp = GetGameObject().GetComponent<SpawnScript>();
  if (setUp != nullptr && setUp->MultiplayerBool) return;
  LeavePresentation();
  if (StartScript* director = Director()) {
    director->SkipToBlueIntro = true;
    director->SkipToRedIntro = true;
    director->SkipToNajava = true;
    director->SkipToRedCorner = true;
    director->SkipToBlueCorner = true;
    director->SkipToFightBool = true;
    director->SkipStartBool = true;
    for (const auto* object : {&director->introCameraRED, &director->introCameraBLUE, &director->RedCornerStart,
                               &director->BlueCornerStart, &director->greetCam, &director->greetScene}) {
      Show(*object, false);
    }
    director->FirstStartFight();
  }
  LogoWipe();
  for (const auto& button : skipBtns) Show(button, false);
  Show(BtnGO, false);
  Show(SkipToFightBtn, false);
}

}  // namespace game
