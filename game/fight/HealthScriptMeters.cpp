/*
 * Counts landed blows toward the special-move buttons and shows the counts as bar widths.
 * MeasureMeters must run first: it reads each bar's full width, derives the width of one blow from
 * it and empties the bar. Afterwards the meter methods compare a hit counter with its interval,
 * light a button when it is full, restart the counter and redraw the bar from it. The streak perks
 * call the same lighting methods, so a button can also light while its meter is part full.
 * Lighting leaves a move index and a kind in the attacker's InputScript, which the later button
 * press reads.
 */
#include "game/fight/HealthScript.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScriptShared.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MoveMeter.h"
#include "game/fight/StaminaRules.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/Tackle.h"

namespace game {

using namespace health_script;

namespace {

// The meter bars: plain images whose rectangle's width is drawn.
float BarWidth(engine::Image* bar) {
  // A missing bar, or one without a RectTransform, measures 0 and does not stop the caller.
  const auto* rect = bar != nullptr ? bar->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
  return rect != nullptr ? rect->SizeDelta().x : 0.0f;
}

// The three ground buttons in the order they light: the button and its twin shown while the
// player lies underneath, the attacker's extra-use count of a button lit again while shown, the
// pictures and whether the next lighting takes the next one.
struct GroundButton {
  // Pointers to members, not to objects, so one constant table serves every HealthScript;
  // GroundMeter resolves them with this->*.
  engine::Ref<engine::GameObject> HealthScript::*button;
  engine::Ref<engine::GameObject> HealthScript::*twin;
  // May be null, as in the submission row; lighting that button again while it is shown then
  // stores no extra use.
  std::int32_t game::InputScript::*extraUses;
  std::vector<std::shared_ptr<engine::Sprite>> HealthScript::*pictures;
  std::int32_t HealthScript::*pictureCounter;
  bool advancePicture;
  const char* name;
};

// The order is the lighting order: GroundMeter takes the number from NextGroundButton less one as
// the index, so 1 picks the elbow row and 3 the submission row.
const GroundButton kGroundButtons[] = {
    {&HealthScript::SuperGroundBtn1, &HealthScript::SuperGroundBtn1_Passiv,
     &game::InputScript::SuperPunchAvaibleCounter, &HealthScript::Elbow_Images, &HealthScript::Elbow_Images_Counter,
     false, "elbow"},
    {&HealthScript::SuperGroundBtn2, &HealthScript::SuperGroundBtn2_Passiv,
     &game::InputScript::SuperKicksAvaibleCounter, &HealthScript::Hammer_Images, &HealthScript::Hammer_Images_Counter,
     true, "hammer"},
    {&HealthScript::SuperGroundBtn3, &HealthScript::SuperGroundBtn3_Passiv, nullptr, &HealthScript::SubmissionImage,
     &HealthScript::SubmissionImage_Counter, true, "submission"},
};

// Replaces the width and keeps the height. A null bar is ignored, so callers pass unassigned bars
// without checking them.
void SetBarWidth(engine::Image* bar, float width) {
  if (auto* rect = bar != nullptr ? bar->GetGameObject().GetComponent<engine::RectTransform>() : nullptr) {
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

// The button must not be null; the lighting methods test it before they call.
void ShowPicture(engine::GameObject* button, const std::shared_ptr<engine::Sprite>& picture) {
  button->SetActive(true);
  if (auto* image = button->GetComponent<engine::Image>()) {
    image->SetSprite(picture);
  }
}

}  // namespace

// Special-move meters

void HealthScript::MeasureMeters() {
  // A computer fighter's script measures the punch, combo and ground bars, any other script the
  // clinch bar. Each width has to be read before it is set to 0, and a second call would take the
  // current fill for the full width.
  if (ComputerFighter()) {
    SuperBarMultiplicator = MoveMeter::PerBlow(BarWidth(KickBarOtherPlayer.Get()), SuperPunchIntervall);
    SetBarWidth(KickBarOtherPlayer.Get(), 0.0f);
    // In the tutorial the combo and clinch bars are neither measured nor emptied, while the punch
    // and ground bars still are.
    if (!TutorialBool) {
      ComboBarMultiplicator = MoveMeter::PerBlow(BarWidth(ComboBarOtherPlayer.Get()), ComboInterval);
      SetBarWidth(ComboBarOtherPlayer.Get(), 0.0f);
    }
    GroundBarMultiplicator = MoveMeter::PerBlow(BarWidth(GroundBarImage.Get()), GroundPunchIntervall2);
    SetBarWidth(GroundBarImage.Get(), 0.0f);
  } else if (!TutorialBool) {
    ClinchBarMultiplicator = MoveMeter::PerBlow(BarWidth(ClinchBarOtherPlayer.Get()), ClinchInterval);
    SetBarWidth(ClinchBarOtherPlayer.Get(), 0.0f);
  }
}

// Returns true only if the button was really lit; callers count and log the lighting on that
// result.
bool HealthScript::LightSuperPunchButton(game::InputScript* attacker) {
  if (!SuperPunchBtn1 || PunchImage.empty()) {
    return false;
  }
  PlayParticleSound();
  // The counter was raised after its last use and may now equal the list size: with 3 pictures it
  // stands at 3 after index 2 was shown. It has to be wrapped before it indexes the vector.
  MoveMeter::WrapPicture(PunchImage_Counter, PunchImage.size());
  ShowPicture(SuperPunchBtn1.Get(), PunchImage[static_cast<std::size_t>(PunchImage_Counter)]);
  if (attacker != nullptr) {
    // Stored before the counter moves on, so it names the picture now shown. SuperPunchesFunc uses
    // it as an index into SuperPunchesF, so the pictures and that list must keep the same order.
    attacker->Punch_ID1 = PunchImage_Counter;
  }
  PunchImage_Counter += 1;
  if (attacker != nullptr) {
    // Kind 1 makes RunSuperButton start a super punch when this button is pressed.
    attacker->SuperBtn1Int = 1;
    // The button may still be registered as a ground button, and InputScript::FixedUpdate skips
    // such a slot. Clearing both references puts it back under the normal greying and enabling.
    if (attacker->GroundBtnGO1 == SuperPunchBtn1) {
      attacker->GroundBtnGO1 = nullptr;
      if (attacker->ControllerScript) {
        attacker->ControllerScript->GroundBtnGO1 = nullptr;
      }
    }
  }
  return true;
}

// Works like LightSuperPunchButton for the second button, but plays no sound; the meter plays it
// before calling, and the perk in HitStreaks lights the button without it.
bool HealthScript::LightComboButton(game::InputScript* attacker) {
  if (!SuperPunchBtn2 || KickImage.empty()) {
    return false;
  }
  MoveMeter::WrapPicture(KickImage_Counter, KickImage.size());
  ShowPicture(SuperPunchBtn2.Get(), KickImage[static_cast<std::size_t>(KickImage_Counter)]);
  if (attacker != nullptr) {
    // The second button reads Kick_ID2 in SuperHardKicksFunc, so the index goes there and not into
    // Kick_ID1.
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
  if (MoveMeter::Full(SuperPunchHits, SuperPunchIntervall)) {
    if (LightSuperPunchButton(attacker)) {
      SpecialGenerationCounter += 1;
      SuperPunchBtnCounter += 1;
      Transcript::Current().Add("Special button 1 lit: super punch");
    }
    // Restarted even if no button could light, so a fighter without a button or pictures does not
    // keep a full meter. The bar is drawn after this and shows empty at once.
    SuperPunchHits = 0;
  }
  SetBarWidth(KickBarOtherPlayer.Get(), SuperBarMultiplicator * static_cast<float>(SuperPunchHits));
  if (MoveMeter::Full(ComboPunchHits, ComboInterval)) {
    // Repeats the entry test of LightComboButton, so the sound plays only when a button is about
    // to light.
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

// The perks are independent, each with its own flag and counter. CountStreak runs only behind the
// flag, so a perk that is off counts nothing.
void HealthScript::HitStreaks(game::InputScript* attacker) {
  if (Hits_25_InRow_GivesStaminaBoost) {
    if (MoveMeter::CountStreak(Hits_25_InRow_GivesStaminaBoost_Counter, StaminaStreak)) {
      if (HealthScript* attackerHealth = OtherHealth()) {
        attackerHealth->GetEnergy(StaminaRules::StreakGain);
      }
      DrawEnergy();
      Transcript::Current().Add("Perk: 25 landed blows, 50 stamina for the player");
    }
  }
  if (Hits_30_InRow_Gives_SpecialPunch) {
    if (MoveMeter::CountStreak(Hits_30_InRow_Gives_SpecialPunch_Counter, SpecialStreak)) {
      if (LightSuperPunchButton(attacker)) {
        Transcript::Current().Add("Perk: 26 landed blows light the super punch");
      }
    }
  }
  if (Hits_30_Gives_extra_Combo) {
    if (MoveMeter::CountStreak(Hits_30_Gives_extra_Combo_Counter, SpecialStreak)) {
      if (LightComboButton(attacker)) {
        Transcript::Current().Add("Perk: 26 landed blows light the combo");
      }
    }
  }
}

void HealthScript::ClinchMeter() {
  // Counted in the tutorial too, although neither the bar nor the button reacts there.
  ClinchHits += 1;
  if (IsTutorial()) {
    return;
  }
  SetBarWidth(ClinchBarOtherPlayer.Get(), ClinchBarMultiplicator * static_cast<float>(ClinchHits));
  if (MoveMeter::Full(ClinchHits, ClinchInterval)) {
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
    // Changes whether the button can be pressed, not whether it is shown, which is ClinchMeter's
    // part. Without a LookAtScript the distance is unknown and the button stays locked.
    button->SetInteractable(look != nullptr && look->Distance < MoveMeter::ClinchReach);
  }
}

void HealthScript::GroundMeter(game::InputScript* attacker) {
  SuperGroundAttacks += 1;
  if (MoveMeter::Full(SuperGroundAttacks, GroundPunchIntervall2)) {
    SuperGroundAttacks = 0;
    const GroundButton& lit = kGroundButtons[MoveMeter::NextGroundButton(SuperGroundBtnCounter) - 1];
    // The position comes from this fighter's own Tackle, not from the attacker's; without one the
    // top button is used.
    const auto* own = GetGameObject().GetComponent<Tackle>();
    const bool underneath = own != nullptr && own->Player1_LAY_On_Ground_Bool;
    LightGroundButton((this->*lit.button).Get(), (this->*lit.twin).Get(), underneath,
                      attacker != nullptr && lit.extraUses != nullptr ? &(attacker->*lit.extraUses) : nullptr,
                      this->*lit.pictures, this->*lit.pictureCounter, lit.advancePicture, lit.name);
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
  // Pictures are required only for the top button, since the twin is shown without changing its
  // sprite.
  if (lit == nullptr || (!underneath && pictures.empty())) {
    return;
  }
  // Has to be tested before the button is activated below, or every lighting would count as a
  // repeated one.
  if (lit->ActiveSelf() && extraUses != nullptr) {
    *extraUses += 1;
  }
  PlayParticleSound();
  if (underneath) {
    lit->SetActive(true);
  } else {
    MoveMeter::WrapPicture(pictureCounter, pictures.size());
    ShowPicture(lit, pictures[static_cast<std::size_t>(pictureCounter)]);
    if (advancePicture) {
      pictureCounter += 1;
    }
  }
  Transcript::Current().Add(std::string("Ground button lit: ") + name + (underneath ? " (underneath)" : ""));
}

// Restarts the blow count and the button order and hides all six buttons. The picture counters are
// kept, so the pictures carry on where they stopped.
void HealthScript::ResetGroundBtns() {
  SuperGroundAttacks = 0;
  SuperGroundBtnCounter = 0;
  for (const auto* button : {&SuperGroundBtn1, &SuperGroundBtn2, &SuperGroundBtn3, &SuperGroundBtn1_Passiv,
                             &SuperGroundBtn2_Passiv, &SuperGroundBtn3_Passiv}) {
    Show(button->Get(), false);
  }
}

}  // namespace game
