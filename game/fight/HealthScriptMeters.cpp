#include "game/fight/HealthScript.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/fight/HealthScriptShared.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/StaminaRules.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/Tackle.h"
#include "game/presentation/Transcript.h"

namespace game {

using namespace health_script;

// Special-move meters

void HealthScript::MeasureMeters() {
  if (ComputerFighter()) {
    SuperBarMultiplicator = PerBlow(BarWidth(KickBarOtherPlayer.Get()), SuperPunchIntervall);
    SetBarWidth(KickBarOtherPlayer.Get(), 0.0f);
    if (!TutorialBool) {
      ComboBarMultiplicator = PerBlow(BarWidth(ComboBarOtherPlayer.Get()), ComboInterval);
      SetBarWidth(ComboBarOtherPlayer.Get(), 0.0f);
    }
    GroundBarMultiplicator = PerBlow(BarWidth(GroundBarImage.Get()), GroundPunchIntervall2);
    SetBarWidth(GroundBarImage.Get(), 0.0f);
  } else if (!TutorialBool) {
    ClinchBarMultiplicator = PerBlow(BarWidth(ClinchBarOtherPlayer.Get()), ClinchInterval);
    SetBarWidth(ClinchBarOtherPlayer.Get(), 0.0f);
  }
}

bool HealthScript::LightSuperPunchButton(game::InputScript* attacker) {
  if (!SuperPunchBtn1 || PunchImage.empty()) {
    return false;
  }
  PlayParticleSound();
  Wrap(PunchImage_Counter, PunchImage.size());
  ShowPicture(SuperPunchBtn1.Get(), PunchImage[static_cast<std::size_t>(PunchImage_Counter)]);
  if (attacker != nullptr) {
    attacker->Punch_ID1 = PunchImage_Counter;
  }
  PunchImage_Counter += 1;
  if (attacker != nullptr) {
    attacker->SuperBtn1Int = 1;
    if (attacker->GroundBtnGO1 == SuperPunchBtn1) {
      attacker->GroundBtnGO1 = nullptr;
      if (attacker->ControllerScript) {
        attacker->ControllerScript->GroundBtnGO1 = nullptr;
      }
    }
  }
  return true;
}

bool HealthScript::LightComboButton(game::InputScript* attacker) {
  if (!SuperPunchBtn2 || KickImage.empty()) {
    return false;
  }
  Wrap(KickImage_Counter, KickImage.size());
  ShowPicture(SuperPunchBtn2.Get(), KickImage[static_cast<std::size_t>(KickImage_Counter)]);
  if (attacker != nullptr) {
    attacker->Kick_ID2 = KickImage_Counter;
  }
  KickImage_Counter += 1;
  if (attacker != nullptr) {
    attacker->SuperBtn2Int = 2;
    if (attacker->GroundBtnGO2 == SuperPunchBtn2) {
      attacker->GroundBtnGO2 = nullptr;
      if (attacker->ControllerScript) {
        attacker->ControllerScript->GroundBtnGO2 = nullptr;
      }
    }
  }
  return true;
}

void HealthScript::SuperPunchAndComboMeters(game::InputScript* attacker) {
  if (SuperPunchHits >= SuperPunchIntervall) {
    if (LightSuperPunchButton(attacker)) {
      SpecialGenerationCounter += 1;
      SuperPunchBtnCounter += 1;
      Transcript::Current().Add("Special button 1 lit: super punch");
    }
    SuperPunchHits = 0;
  }
  SetBarWidth(KickBarOtherPlayer.Get(), SuperBarMultiplicator * static_cast<float>(SuperPunchHits));
  if (ComboPunchHits >= ComboInterval) {
    if (SuperPunchBtn2 && !KickImage.empty()) {
      PlayParticleSound();
    }
    if (LightComboButton(attacker)) {
      Transcript::Current().Add("Special button 2 lit: combo");
    }
    ComboPunchHits = 0;
  }
  SetBarWidth(ComboBarOtherPlayer.Get(), ComboBarMultiplicator * static_cast<float>(ComboPunchHits));
}

void HealthScript::HitStreaks(game::InputScript* attacker) {
  if (Hits_25_InRow_GivesStaminaBoost) {
    Hits_25_InRow_GivesStaminaBoost_Counter += 1;
    if (Hits_25_InRow_GivesStaminaBoost_Counter >= StaminaStreak) {
      Hits_25_InRow_GivesStaminaBoost_Counter = 0;
      if (HealthScript* attackerHealth = OtherHealth()) {
        attackerHealth->GetEnergy(StaminaRules::StreakGain);
      }
      DrawEnergy();
      Transcript::Current().Add("Perk: 25 landed blows, 50 stamina for the player");
    }
  }
  if (Hits_30_InRow_Gives_SpecialPunch) {
    Hits_30_InRow_Gives_SpecialPunch_Counter += 1;
    if (Hits_30_InRow_Gives_SpecialPunch_Counter >= SpecialStreak) {
      Hits_30_InRow_Gives_SpecialPunch_Counter = 0;
      if (LightSuperPunchButton(attacker)) {
        Transcript::Current().Add("Perk: 26 landed blows light the super punch");
      }
    }
  }
  if (Hits_30_Gives_extra_Combo) {
    Hits_30_Gives_extra_Combo_Counter += 1;
    if (Hits_30_Gives_extra_Combo_Counter >= SpecialStreak) {
      Hits_30_Gives_extra_Combo_Counter = 0;
      if (LightComboButton(attacker)) {
        Transcript::Current().Add("Perk: 26 landed blows light the combo");
      }
    }
  }
}

void HealthScript::ClinchMeter() {
  ClinchHits += 1;
  if (IsTutorial()) {
    return;
  }
  SetBarWidth(ClinchBarOtherPlayer.Get(), ClinchBarMultiplicator * static_cast<float>(ClinchHits));
  if (ClinchHits >= ClinchInterval) {
    if (this_InpustScript && this_InpustScript->clinchButton) {
      this_InpustScript->clinchButton->SetActive(true);
      Transcript::Current().Add("Clinch button lit");
    }
    ClinchHits = 0;
    SetBarWidth(ClinchBarOtherPlayer.Get(), 0.0f);
  }
}

void HealthScript::ClinchButtonReach() {
  if (ComputerFighter() || !this_InpustScript || !this_InpustScript->clinchButton) {
    return;
  }
  if (auto* button = this_InpustScript->clinchButton->GetComponent<engine::Button>()) {
    const auto* look = GetGameObject().GetComponent<LookAtScript>();
    button->SetInteractable(look != nullptr && look->Distance < kClinchReach);
  }
}

void HealthScript::GroundMeter(game::InputScript* attacker) {
  SuperGroundAttacks += 1;
  if (SuperGroundAttacks >= GroundPunchIntervall2) {
    SuperGroundBtnCounter += 1;
    SuperGroundAttacks = 0;
    const auto* own = GetGameObject().GetComponent<Tackle>();
    const bool underneath = own != nullptr && own->Player1_LAY_On_Ground_Bool;
    switch (SuperGroundBtnCounter) {
      case 1:
        LightGroundButton(SuperGroundBtn1.Get(), SuperGroundBtn1_Passiv.Get(), underneath,
                          attacker != nullptr ? &attacker->SuperPunchAvaibleCounter : nullptr, Elbow_Images,
                          Elbow_Images_Counter, false, "elbow");
        break;
      case 2:
        LightGroundButton(SuperGroundBtn2.Get(), SuperGroundBtn2_Passiv.Get(), underneath,
                          attacker != nullptr ? &attacker->SuperKicksAvaibleCounter : nullptr, Hammer_Images,
                          Hammer_Images_Counter, true, "hammer");
        break;
      default:
        LightGroundButton(SuperGroundBtn3.Get(), SuperGroundBtn3_Passiv.Get(), underneath, nullptr, SubmissionImage,
                          SubmissionImage_Counter, true, "submission");
        SuperGroundBtnCounter = 0;
        break;
    }
  }
  SetBarWidth(GroundBarImage.Get(), GroundBarMultiplicator * static_cast<float>(SuperGroundAttacks));
}

// One ground special button lights: the twin when the player lies underneath, else the top
// button with its next picture. A button lit again while shown stores one extra use.
void HealthScript::LightGroundButton(engine::GameObject* button, engine::GameObject* twin, bool underneath,
                                     std::int32_t* extraUses,
                                     const std::vector<std::shared_ptr<engine::Sprite>>& pictures,
                                     std::int32_t& pictureCounter, bool advancePicture, const char* name) {
  engine::GameObject* lit = underneath ? twin : button;
  if (lit == nullptr || (!underneath && pictures.empty())) {
    return;
  }
  if (lit->ActiveSelf() && extraUses != nullptr) {
    *extraUses += 1;
  }
  PlayParticleSound();
  if (underneath) {
    lit->SetActive(true);
  } else {
    Wrap(pictureCounter, pictures.size());
    ShowPicture(lit, pictures[static_cast<std::size_t>(pictureCounter)]);
    if (advancePicture) {
      pictureCounter += 1;
    }
  }
  Transcript::Current().Add(std::string("Ground button lit: ") + name + (underneath ? " (underneath)" : ""));
}

void HealthScript::ResetGroundBtns() {
  SuperGroundAttacks = 0;
  SuperGroundBtnCounter = 0;
  for (const auto* button : {&SuperGroundBtn1, &SuperGroundBtn2, &SuperGroundBtn3, &SuperGroundBtn1_Passiv,
                             &SuperGroundBtn2_Passiv, &SuperGroundBtn3_Passiv}) {
    Show(button->Get(), false);
  }
}

}  // namespace game
