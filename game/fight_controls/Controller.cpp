#include "game/fight_controls/Controller.h"

#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"

namespace game {

namespace {

HealthScript* HealthOf(engine::Animator* animator) {
  return animator != nullptr ? animator->GetGameObject().GetComponent<HealthScript>() : nullptr;
}

void Fill(engine::Image* image, float amount) {
  if (image != nullptr) image->SetFillAmount(amount);
}

void Show(engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

constexpr const char* kPadBools[] = {"ForwardBool", "BackwardBool", "LeftBool", "RightBool"};

}  // namespace

void Controller::Punch(std::int32_t left, std::int32_t right, const char* leftState) {
  ResetBlock();
  ResetDodge();
  if (HealthScript* health = HealthOf(PlayerAnimator.Get())) health->BlockCounter2 = 0;
  if (NoPunchesKnockedOn || !PlayerAnimator) return;
  const bool rightHand =
      PlayerAnimator->GetCurrentAnimatorStateInfo(0).IsName(leftState) || PlayerAnimator->GetInteger("Attack") == left;
  PlayerAnimator->SetInteger("Attack", rightHand ? right : left);
}

void Controller::TapJabHead() {
  if (PlayerAnimator) PlayerAnimator->SetBool("BlockUp", false);
  Punch(1, 4, "LeftJab");
}
void Controller::SwipeR() {
  Punch(2, 5, "LeftHook");
}
void Controller::SwipeUP() {
  Punch(3, 6, "LeftUppercut");
}
void Controller::TapJabBody() {
  Punch(7, 10, "LeftJabBody");
}
void Controller::SwipeRLow() {
  Punch(8, 11, "LeftHookBody");
}
void Controller::SwipeDown() {
  Punch(9, 12, "LeftHookBody");
}

void Controller::BlockUP() {
  if (!YouCanBlockAgain || !PlayerAnimator) return;
  PlayerAnimator->SetBool("BlockUp", true);
  if (HealthScript* health = HealthOf(PlayerAnimator.Get())) health->BlockCounter2 = 0;
  if (PlayerAnimator->LayerCount() > 4) PlayerAnimator->SetLayerWeight(4, 1.0f);
  BlockingUp = true;
  DodgeBool = false;
  StartBlockUP();
}

void Controller::StartBlockUP() {
  BlockTimer = TutorialBool ? 6.0f : 1.0f + ExtraBlockTime;
  Show(BlockBarBorderGO.Get(), true);
  Fill(BlockBar.Get(), 0.0f);
}

void Controller::ResetBlock() {
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("BlockUp", false);
    if (PlayerAnimator->LayerCount() > 4) PlayerAnimator->SetLayerWeight(4, 1.0f);
  }
  if (HealthScript* health = HealthOf(PlayerAnimator.Get())) health->BlockCounter2 = 0;
  BlockTimer = 0.0f;
  Show(BlockBarBorderGO.Get(), false);
  Fill(BlockBar.Get(), 0.0f);
  BlockingUp = false;
}

void Controller::DodgeActiv() {
  InputScript* input = PlayerAnimator ? PlayerAnimator->GetGameObject().GetComponent<InputScript>() : nullptr;
  if (input == nullptr) return;
  input->DodgeChance = 100.0f;
  StartRoutine(ActiveDodge());
}

engine::Routine Controller::ActiveDodge() {
  co_await engine::WaitForSeconds(0.6f);
  InputScript* input = PlayerAnimator ? PlayerAnimator->GetGameObject().GetComponent<InputScript>() : nullptr;
  // A later tap or another writer of the chance keeps its own value.
  if (input != nullptr && input->DodgeChance == 100.0f) input->DodgeChance = 0.0f;
}

void Controller::DodgeUP() {
  if (!YouCanDodgeAgain) return;
  ResetBlock();
  DodgeBool = true;
  // The tutorial's dodge report comes with the tutorial.
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("BlockUp", false);
    if (PlayerAnimator->LayerCount() > 1) PlayerAnimator->SetLayerWeight(1, 1.0f);
    PlayerAnimator->SetTrigger("DodgeStart");
  }
  waitABitDodgeF = 0.0f;
  DodgeTimer = 1.0f + ExtraTimeDodgeF;
  Show(DodgeBarBorderGO.Get(), true);
  Fill(DodgeBar.Get(), 0.0f);
  CD_Timer_Dodge = 4.5f;
  Fill(Filling_CD_Dodge.Get(), 1.0f);
  if (Filling_CD_Dodge) Filling_CD_Dodge->GetGameObject().SetActive(true);
  if (DodgeCD_Text) DodgeCD_Text->SetText("3");
  YouCanDodgeAgain = false;
}

void Controller::ResetDodge() {
  DodgeTimer = 1.0f + ExtraTimeDodgeF;
  Show(DodgeBarBorderGO.Get(), false);
  Fill(DodgeBar.Get(), 0.0f);
  DodgeBool = false;
  if (PlayerAnimator) PlayerAnimator->SetTrigger("BreakDodge");
}

void Controller::SendInput(std::int32_t InputInt) {
  if (InputInt >= 0 && InputInt < 4 && PlayerAnimator) PlayerAnimator->SetBool(kPadBools[InputInt], false);
}

void Controller::SendInput2(std::int32_t InputInt) {
  if (InputInt >= 0 && InputInt < 4 && PlayerAnimator) PlayerAnimator->SetBool(kPadBools[InputInt], true);
}

void Controller::ContinueTime() {
  engine::Time::SetTimeScale(1.0f);
}

engine::Routine Controller::GetAllCams(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  if (TutorialBool) co_return;
  if (allCamsGO) {
    for (engine::Transform* child : allCamsGO->GetTransform().Children()) {
      engine::GameObject& object = child->GetGameObject();
      if (object.GetComponent<engine::Camera>() != nullptr) {
        allCams.emplace_back(&object);
      } else if (!child->Children().empty() &&
                 child->Children().front()->GetGameObject().GetComponent<engine::Camera>() != nullptr) {
        allCams.emplace_back(&child->Children().front()->GetGameObject());
      }
    }
  }
  if (optionsS) optionsS->SendMessage("CalcPostFX", Stores::Prefs().GetInt("Options_PostProcessing", 0));
}

void Controller::Update() {
  const float dt = engine::Time::DeltaTime();
  HealthScript* health = HealthOf(PlayerAnimator.Get());
  if (health != nullptr && PlayerAnimator && health->energy < 0.2f * health->StartEnergy) {
    PlayerAnimator->SetBool("BlockUp", false);
  }
  if (!YouCanDodgeAgain) {
    CD_Timer_Dodge -= dt;
    if (DodgeCD_Text) {
      char shown[32];
      std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(CD_Timer_Dodge));
      DodgeCD_Text->SetText(shown);
    }
    Fill(Filling_CD_Dodge.Get(), CD_Timer_Dodge / 3.5f);
    if (CD_Timer_Dodge <= 0.0f) {
      if (Filling_CD_Dodge) Filling_CD_Dodge->GetGameObject().SetActive(false);
      YouCanDodgeAgain = true;
    }
  }
  if (health != nullptr && health->BlockCounter2 >= ExtraBlockCounter + 2) ResetBlock();
  if (BlockingUp) {
    BlockTimer -= 0.5f * dt;
    Fill(BlockBar.Get(), BlockTimer);
    if (BlockTimer <= 0.0f) ResetBlock();
  }
  if (!TutorialBool && PlayerAnimator) {
    engine::GameObject* button = blockButton ? blockButton.Get() : BlockBtnGO.Get();
    if (engine::Button* b = button ? button->GetComponent<engine::Button>() : nullptr) {
      const bool free = PlayerAnimator->GetInteger("Attack") == 0;
      b->SetInteractable(free);
      b->SetEnabled(free);
    }
  }
  if (DodgeBool) {
    if (PlayerAnimator && PlayerAnimator->LayerCount() > 2 &&
        PlayerAnimator->GetCurrentAnimatorStateInfo(2).IsName("New State")) {
      waitABitDodgeF += dt;
      if (waitABitDodgeF > 0.35f) {
        PlayerAnimator->SetTrigger("DodgeStart");
        waitABitDodgeF = 0.0f;
      }
    }
    DodgeTimer -= 0.5f * dt;
    Fill(DodgeBar.Get(), DodgeTimer);
    if (DodgeTimer <= 0.0f) ResetDodge();
  }
  if (OtherPlayerInputScript) OtherPlayerInputScript->DummyDodgeActive = DodgeBool;
#ifndef NDEBUG
  DevelopmentKeys();
#endif
}

void Controller::ColliderOff() {
  for (const auto* list : {&Player1Collider, &Player2Collider}) {
    for (const auto& hitbox : *list) {
      if (!hitbox) {
        continue;
      }
      hitbox->SetActive(false);
      if (auto* hit = hitbox->GetComponent<HitScript>()) {
        hit->HitCheckBool = false;
      }
    }
  }
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
  }
  if (OtherPlayerAnimC) {
    OtherPlayerAnimC->SetInteger("Attack", 0);
  }
}

void Controller::ColliderON() {
  for (const auto* list : {&Player1Collider, &Player2Collider}) {
    for (const auto& hitbox : *list) {
      if (hitbox) {
        hitbox->SetActive(true);
      }
    }
  }
  if (OtherPlayerAnimC) {
    engine::GameObject& computer = OtherPlayerAnimC->GetGameObject();
    if (auto* movement = computer.GetComponent<AIMovement>()) {
      movement->SetEnabled(true);
    }
    if (auto* combat = computer.GetComponent<AICombat>()) {
      combat->NoAttacksAIBool2 = false;
    }
  }
}

// Development builds only: the keyboard drives the player (and "space" knocks the opponent to
// 10 life).
void Controller::DevelopmentKeys() {
  using engine::Input;
  if (!PlayerAnimator) return;
  if (Input::GetKeyDown("1")) TapJabHead();
  if (Input::GetKeyDown("2")) SwipeR();
  if (Input::GetKeyDown("3")) SwipeUP();
  if (Input::GetKeyDown("4")) SwipeDown();
  struct KeyAttack {
    const char* key;
    int attack;
  };
  static constexpr KeyAttack attacks[] = {{"5", 5},   {"6", 6},   {"7", 7},   {"8", 8},   {"y", 110}, {"x", 109},
                                          {"c", 110}, {"v", 111}, {"b", 112}, {"n", 113}, {"m", 108}};
  for (const KeyAttack& k : attacks) {
    if (Input::GetKeyDown(k.key)) PlayerAnimator->SetInteger("Attack", k.attack);
  }
  if (Input::GetKeyDown("space") && OtherPlayerAnimC) {
    if (HealthScript* other = HealthOf(OtherPlayerAnimC.Get())) other->life = 10.0f;
  }
  if (Input::GetKeyDown("q") || Input::GetKeyUp("q")) {
    if (HealthScript* health = HealthOf(PlayerAnimator.Get())) health->BlockCounter2 = 0;
    PlayerAnimator->SetBool("BlockUp", Input::GetKeyDown("q"));
  }
  if (Input::GetKeyDown("r")) ClinchFunction();
  if (OtherPlayerInputScript) {
    if (Input::GetKeyDown("e")) OtherPlayerInputScript->DummyDodgeActive = true;
    if (Input::GetKeyUp("e")) OtherPlayerInputScript->DummyDodgeActive = false;
  }
  struct KeyStep {
    const char* key;
    const char* step;
  };
  static constexpr KeyStep steps[] = {
      {"a", "StepBackward"}, {"w", "StepLeft"}, {"d", "StepForward"}, {"s", "StepRight"}};
  for (const KeyStep& k : steps) {
    if (Input::GetKeyDown(k.key)) PlayerAnimator->SetBool(k.step, true);
    if (Input::GetKeyUp(k.key)) PlayerAnimator->SetBool(k.step, false);
    if (k.step[4] == 'F') {  // between "d" and "s", every frame: no stepping into the opponent
      const LookAtScript* look = PlayerAnimator->GetGameObject().GetComponent<LookAtScript>();
      if (look != nullptr && look->Distance < 0.75f) PlayerAnimator->SetBool("StepForward", false);
    }
  }
}

}  // namespace game
