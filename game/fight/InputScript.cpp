/*
 * Carries out a fighter's attacks. A special button sets the animator's Attack number, and methods
 * registered by name are called back as the animation plays. AttackFunction is the centre: it
 * finds the attack's row in a table, charges stamina, arms one hitbox and writes damage and
 * knock-out value into the opponent's HealthScript before contact. HitScript uses up the arming
 * and calls PassivFunction for the reaction; EndOfAttack then clears what is left. Short routines
 * hold flags that limit how quickly charges and dodges can repeat.
 */
#include "game/fight/InputScript.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameModeFile.h"
#include "game/common/Moves.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/Controller.h"

namespace game {

namespace {

// After a charge, further charges are ignored for this long; see StaminaCostPunch.
constexpr float kChargeGuardSeconds = 0.25f;
constexpr float kMissedComboSeconds = 0.25f;
constexpr float kComboPictureSeconds = 1.0f;
constexpr float kDodgeGuardSeconds = 0.4f;
constexpr float kAIBlockSeconds = 5.0f;

// One row of the attack case table: the move whose record gives the knock-out value and the
// charge, the defender's struck-part mark, the hitbox armed and the hit reaction it causes.
struct AttackCase {
  // The number AttackFunction looks up, which is not the move index: ids 113, 118 and 119 all use
  // move 41.
  std::int32_t id;
  std::int32_t move;
  // Null when the attack marks no part.
  bool HealthScript::*mark;
  engine::Ref<HitScript> InputScript::*hitbox;
  std::int32_t passive;
  bool dodge;          // not armed while the defender has dodged
  bool fixedKnockout;  // knock-out value 1.5 instead of the move's
  float fixedCharge;   // a charge made before the move's (0: none)
};

constexpr auto kLeft = &InputScript::MyLeftHand;
constexpr auto kRight = &InputScript::MyRightHand;
constexpr auto kLeg = &InputScript::MyRightLegLow;
constexpr auto kNose = &HealthScript::NoseBool;
constexpr auto kLeftEye = &HealthScript::LeftEyeBool;
constexpr auto kRightEye = &HealthScript::RightEyeBool;
constexpr auto kLeftBody = &HealthScript::LeftBodyBool;
constexpr auto kRightBody = &HealthScript::RightBodyBool;
// The type is written out because auto would give std::nullptr_t and not a pointer to a bool
// member.
constexpr bool HealthScript::*kNone = nullptr;

// clang-format off
constexpr std::array<AttackCase, 52> kAttackCases = {{
    {1, 1, kNose, kLeft, 1, true, false, 0.0f},
    {2, 2, kLeftEye, kLeft, 2, true, false, 0.0f},
    {3, 3, kNone, kLeft, 3, true, false, 0.0f},
    {4, 4, kNose, kRight, 1, true, false, 15.0f},
    {5, 5, kRightEye, kRight, 4, true, false, 0.0f},
    {6, 6, kNone, kRight, 3, true, false, 0.0f},
    {7, 7, kLeftBody, kLeft, 40, false, false, 0.0f},
    {8, 8, kLeftBody, kLeft, 41, false, false, 0.0f},
    {9, 9, kLeftBody, kLeft, 40, false, false, 0.0f},
    {10, 10, kRightBody, kRight, 40, false, false, 0.0f},
    {11, 11, kRightBody, kRight, 42, false, false, 0.0f},
    {12, 12, kRightBody, kRight, 42, false, false, 0.0f},
    {13, 13, kNone, kLeft, 9, false, false, 0.0f},
    {14, 14, kNone, kRight, 7, false, false, 0.0f},
    {15, 15, kNone, kLeft, 12, false, false, 0.0f},
    {16, 16, kNone, kRight, 6, false, false, 0.0f},
    {17, 17, kNone, kLeft, 8, false, false, 0.0f},
    {18, 18, kNone, kLeft, 13, false, false, 0.0f},
    {19, 19, kNone, kLeft, 7, false, false, 0.0f},
    {20, 20, kNone, kLeft, 2, false, false, 0.0f},
    {21, 21, kNone, kRight, 7, false, false, 0.0f},
    {22, 22, kNone, kRight, 7, false, false, 0.0f},
    {23, 23, kNone, kLeft, 11, false, false, 0.0f},
    {24, 24, kNone, kLeft, 8, false, false, 0.0f},
    {25, 25, kNone, kRight, 8, false, false, 0.0f},
    {26, 26, kNone, kLeft, 1, false, false, 0.0f},
    {27, 27, kNone, kRight, 4, false, false, 0.0f},
    {100, 28, kNose, kLeft, 10, false, false, 0.0f},
    {101, 29, kLeftEye, kLeft, 11, false, false, 0.0f},
    {102, 30, kNone, kLeft, 12, false, false, 0.0f},
    {103, 31, kNose, kRight, 10, false, false, 0.0f},
    {104, 32, kRightEye, kRight, 12, false, false, 0.0f},
    {105, 33, kNone, kRight, 10, false, false, 0.0f},
    {106, 34, kLeftBody, kLeft, 5, false, false, 0.0f},
    {107, 35, kLeftBody, kLeft, 8, false, false, 0.0f},
    {108, 36, kLeftBody, kLeft, 10, false, false, 0.0f},
    {109, 37, kRightBody, kRight, 10, false, false, 0.0f},
    {110, 38, kRightBody, kRight, 8, false, false, 0.0f},
    {111, 39, kRightBody, kRight, 7, false, false, 0.0f},
    {112, 40, kLeftEye, kLeft, 11, false, false, 0.0f},
    {113, 41, kRightEye, kRight, 12, false, false, 0.0f},
    {114, 42, kLeftEye, kRight, 12, false, false, 0.0f},
    {115, 43, kRightBody, kLeft, 8, false, false, 0.0f},
    {116, 44, kLeftBody, kRight, 8, false, false, 0.0f},
    {117, 35, kLeftBody, kLeft, 6, false, false, 0.0f},
    {118, 41, kNone, kLeg, 52, false, true, 0.0f},
    {119, 41, kRightEye, kLeft, 53, false, true, 0.0f},
    {120, 41, kRightEye, kRight, 53, false, true, 0.0f},
    {121, 41, kRightEye, kRight, 10, false, true, 0.0f},
    {122, 41, kRightEye, kRight, 10, false, true, 0.0f},
    {123, 42, kLeftEye, kLeft, 12, false, true, 0.0f},
    {124, 41, kRightEye, kRight, 11, false, true, 0.0f},
}};
// clang-format on

const AttackCase* FindAttackCase(std::int32_t id) {
  // The ids have a gap between 27 and 100, so the rows are searched and not indexed. An unknown id
  // gives null, and AttackFunction then neither charges nor arms.
  for (const AttackCase& row : kAttackCases) {
    if (row.id == id) {
      return &row;
    }
  }
  return nullptr;
}

// Hit reactions the defender's animator knows ("Passiv").
bool IsReactionPassive(std::int32_t passive) {
  return (passive >= 1 && passive <= 14) || passive == 30 || (passive >= 40 && passive <= 42) ||
         (passive >= 50 && passive <= 53);
}

// Keeps the flag and the capsule in step; the object itself is switched only on request.
void SetHitboxArmed(HitScript* hitbox, bool armed, bool setActive) {
  if (hitbox == nullptr) {
    return;
  }
  hitbox->HitCheckBool = armed;
  if (auto* capsule = hitbox->GetGameObject().GetComponent<engine::CapsuleCollider>()) {
    capsule->SetEnabled(armed);
  }
  if (setActive) {
    hitbox->GetGameObject().SetActive(armed);
  }
}

// The capsule stays enabled. Lowering the flag is enough, because HitScript::OnTriggerEnter lands
// nothing without it.
void ClearHitCheck(HitScript* hitbox) {
  if (hitbox != nullptr) {
    hitbox->HitCheckBool = false;
  }
}

}  // namespace

InputScript::InputScript() = default;

// The strings are the names callers use, so they have to stay as spelled even if a method is
// renamed.
void InputScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("AttackFunction", &InputScript::AttackFunction);
  table.Add("SendDodge", &InputScript::SendDodge);
  table.Add("CancledDodge", &InputScript::CancledDodge);
  table.Add("EndOfAttack", &InputScript::EndOfAttack);
  table.Add("EndOfAttack2", &InputScript::EndOfAttack2);
  table.Add("EndOfHitTrigger", &InputScript::EndOfHitTrigger);
  table.Add("EndOfPassiv", &InputScript::EndOfPassiv);
  table.Add("EndOfBlock", &InputScript::EndOfBlock);
  table.Add("EndOFKO", &InputScript::EndOFKO);
  table.Add("EndingEnd", &InputScript::EndingEnd);
  table.Add("EndOfEtnry", &InputScript::EndOfEtnry);
  table.Add("EndOfMovement", &InputScript::EndOfMovement);
  table.Add("CheckDistance", &InputScript::CheckDistance);
  table.Add("BlockBreaker", &InputScript::BlockBreaker);
  table.Add("HardBreakFalse", &InputScript::HardBreakFalse);
  table.Add("YouCanCounter", &InputScript::YouCanCounter);
  table.Add("HeadBlockBool", &InputScript::HeadBlockBool);
  table.Add("BodyBlockBool", &InputScript::BodyBlockBool);
  table.Add("MultiplayerBlock", &InputScript::MultiplayerBlock);
  table.Add("GotHitted2", &InputScript::GotHitted2);
  table.Add("KnockDown_SoundF", &InputScript::KnockDown_SoundF);
  table.Add("SlowMotionVoid", &InputScript::SlowMotionVoid);
  table.Add("SlowMotionEnd", &InputScript::SlowMotionEnd);
  table.Add("DisableClinchButton", &InputScript::DisableClinchButton);
  table.Add("HighKick", &InputScript::HighKick);
  table.Add("IdleEnd", &InputScript::IdleEnd);
  table.Add("CheckGeneration", &InputScript::CheckGeneration);
  table.Add("SuperBtn3", &InputScript::SuperBtn3);
  table.Add("ResetInputScript", &InputScript::ResetInputScript);
  table.Add("ResetAIBlock", &InputScript::ResetAIBlock);
}

// The opponent is reached through the object that holds its animator, so this is null while
// OtherPlayerAnimC is unset or the object has no HealthScript.
game::HealthScript* InputScript::OtherHealth() const {
  return OtherPlayerAnimC ? OtherPlayerAnimC->GetGameObject().GetComponent<game::HealthScript>() : nullptr;
}

InputScript* InputScript::OtherInput() const {
  return OtherPlayerAnimC ? OtherPlayerAnimC->GetGameObject().GetComponent<InputScript>() : nullptr;
}

// Where several ids share a move the first row wins: move 41 gives 113 and move 35 gives 107. A
// move without a row gives 0.
std::int32_t InputScript::AttackIdOfMove(std::size_t index) {
  for (const AttackCase& row : kAttackCases) {
    if (static_cast<std::size_t>(row.move) == index) {
      return row.id;
    }
  }
  return 0;
}

// Returns null for an index outside the list or an empty entry, and callers must handle it. The
// warning is written once for each index, remembered in a vector that grows as needed: index 41
// makes it 42 long.
const Moves* InputScript::MoveRecord(std::int32_t attackId, std::size_t index) {
  const Moves* record = index < MoveList.size() ? MoveList[index].Get() : nullptr;
  if (record == nullptr) {
    if (missingMoveWarned_.size() <= index) {
      missingMoveWarned_.resize(index + 1, false);
    }
    if (!missingMoveWarned_[index]) {
      missingMoveWarned_[index] = true;
      engine::Log::Warning(
          "{0}: no move record at move list index {1} for attack id {2}; the blow costs nothing "
          "and has no knock-out value.",
          GetGameObject().Name(), index, attackId);
    }
  }
  return record;
}

// The answer comes from the SpawnScript beside the controller; without a controller it is no
// tutorial.
bool InputScript::IsTutorial() const {
  if (!ControllerScript) {
    return false;
  }
  const auto* spawn = ControllerScript->GetGameObject().GetComponent<SpawnScript>();
  return spawn != nullptr && spawn->TutorialBool;
}

// ---------------------------------------------------------------------------------------------
// The strike

void InputScript::AttackFunction(std::int32_t AttackInt) {
  // Qualified with game:: because a member named HealthScript hides the class name inside this
  // class.
  game::HealthScript* own = GetGameObject().GetComponent<game::HealthScript>();
  game::HealthScript* defender = OtherHealth();

  MyLastAttacKFunction = AttackInt;
  if (own != nullptr) {
    // Restarting the timer and stopping regeneration happens for every attack, even one that costs
    // no stamina.
    own->StaminaRegenTimerF = 0.0f;
    own->StaminaRegenSTOP = true;
  }
  // Only the first attack of a combo is stored. SuperHardKicksFunc lowers the flag, so the next
  // attack counts as the first again.
  if (!FirstComboAttackBool && defender != nullptr) {
    defender->ComboInt = AttackInt;
  }
  FirstComboAttackBool = true;

  // Tiredness shrinks the full stamina.
  if (own != nullptr && own->StartEnergy > 0.0f) {
    // The loss grows with the missing stamina, up to 0.51 for each attack: at half stamina 0.5 *
    // 0.6 * 0.85 = 0.255 is lost, at full stamina nothing. The minimum on the next line keeps the
    // divisor from shrinking away.
    own->StartEnergy = own->StartEnergy + (1.0f - own->energy / own->StartEnergy) * -0.6f * 0.85f;
    own->StartEnergy = std::max(own->StartEnergy, game::HealthScript::MinStartEnergy);
  }

  if (ComboMissedBool) {
    ComboThroughCounter += 1;
    // SuperHardKicksFunc starts the count at 0, so the third attack of the combo begins the
    // delayed shutdown.
    if (ComboThroughCounter >= 3) {
      StartRoutine(DelayTurnOffMissingCombo());
    }
  }

  std::int32_t id = AttackInt;
  // While this flag is set the attack counts, charges and arms nothing, but the damage further
  // down is still written, using the unreduced id.
  if (!NotBetweenTheRounds) {
    if (GameModeFile::Exists() && GameModeFile::Read() != "Prison_Challenge" && LookAtScript) {
      LookAtScript->Z_Angry();
    }
    // Both hands are switched off first, so a hand left armed by the previous attack cannot land
    // along with the one armed now.
    DisarmHands(true);
    // The id as passed in decides, before any reduction. The text shows just the sum of both
    // counters.
    if (AttackInt <= 12) {
      TotalPunchesStarted += 1;
    } else {
      TotalKicksStarted += 1;
    }
    if (!IsTutorial() && HealthScript && HealthScript->punchesThrownText) {
      HealthScript->punchesThrownText->SetText("T: " + std::to_string(TotalPunchesStarted + TotalKicksStarted));
    }
    if (defender != nullptr) {
      defender->KOInt = AttackInt;
      defender->KOInteger = AttackInt;
    }
    // Ids above 200 share the rows 100 below: 207 becomes 107 and uses its left hand and reaction
    // 8. The opponent's knock-out numbers are rewritten to match, while MyLastAttacKFunction keeps
    // 207.
    if (id > 200) {
      id -= 100;
      if (defender != nullptr) {
        defender->KOInt = id;
        defender->KOInteger = id;
      }
    }
    if (const AttackCase* row = FindAttackCase(id)) {
      if (defender != nullptr && row->mark != nullptr) {
        // Stays set until ClearOpponentMarks lowers it at the end of the attack.
        defender->*(row->mark) = true;
      }
      const Moves* record = MoveRecord(id, static_cast<std::size_t>(row->move));
      if (defender != nullptr) {
        // Without a move record the value is 0, unless the row fixes it: id 118 gives 1.5 whatever
        // move 41 says.
        defender->NextPunchKO_Value = row->fixedKnockout ? 1.5f : (record != nullptr ? record->KnockoutValue : 0.0f);
      }
      // Id 4 is the one row with such a charge, 15, requested separately from the move's own cost.
      if (row->fixedCharge > 0.0f) {
        StaminaCostPunch(row->fixedCharge);
      }
      StaminaCostPunch(record != nullptr ? record->EnergyCost : 0.0f);
      Arm((this->*(row->hitbox)).Get(), row->passive, row->dodge);
    }
  }

  // Damage of the coming hit.
  if (defender != nullptr && !AttackListDmg2.empty()) {
    const float startEnergy = own != nullptr ? own->StartEnergy : 0.0f;
    const float energy = own != nullptr ? own->energy : 0.0f;
    // energy 0 gives an infinite ratio: the factor is then 1.
    const float factor = energy > 0.0f ? std::min(1.0f, startEnergy / energy + 0.45f) : 1.0f;
    // An id outside the damage list takes entry 2, without the factor. If the list is too short
    // for that as well, LifeFloat2 keeps its earlier value.
    if (id >= 0 && static_cast<std::size_t>(id) < AttackListDmg2.size()) {
      defender->LifeFloat2 = AttackListDmg2[static_cast<std::size_t>(id)] * factor;
    } else if (AttackListDmg2.size() > 2) {
      defender->LifeFloat2 = AttackListDmg2[2];
    }
  }
  // A dodge counts for one attack, so SendDodge has to come before the AttackFunction call it is
  // meant to spoil.
  SuccesfullDodge = false;
}

// A dodge blocks the arming only for rows marked for it, ids 1 to 6; the other attacks arm in
// spite of it. When nothing is armed, AttackInt_Passiv keeps its previous number.
void InputScript::Arm(HitScript* hitbox, std::int32_t passive, bool dodgeable) {
  if (hitbox == nullptr || (dodgeable && SuccesfullDodge)) {
    return;
  }
  // Flag, capsule and reaction number are set before the object is activated, so a contact that
  // follows at once finds them ready.
  hitbox->HitCheckBool = true;
  if (auto* capsule = hitbox->GetGameObject().GetComponent<engine::CapsuleCollider>()) {
    capsule->SetEnabled(true);
  }
  AttackInt_Passiv = passive;
  hitbox->GetGameObject().SetActive(true);
}

void InputScript::DisarmHands(bool deactivate) {
  SetHitboxArmed(MyLeftHand.Get(), false, deactivate);
  SetHitboxArmed(MyRightHand.Get(), false, deactivate);
}

void InputScript::StaminaCostPunch(float EnergyCost) {
  // Each call counts down, and charges are skipped while the result is above 0. Starting at 3, the
  // first call leaves 2 and the second 1, both free; the third reaches 0 and is charged.
  NoEnergyCounter -= 1;
  if (NoEnergyCounter > 0 || not2energylost) {
    return;
  }
  game::HealthScript* own = GetGameObject().GetComponent<game::HealthScript>();
  if (own != nullptr) {
    const float cost = ReducedStaminaCoost_Bool ? EnergyCost - 2.0f : EnergyCost;
    // The inner maximum keeps the upper bound from falling below 0, since std::clamp requires
    // ordered bounds.
    own->energy = std::clamp(own->energy - cost, 0.0f, std::max(0.0f, own->StartEnergy));
    own->StaminaRegenSTOP = true;
  }
  StartRoutine(DontLooeAgainSoFast());
}

// Holds not2energylost for a quarter of a second, during which StaminaCostPunch drops further
// charges.
engine::Routine InputScript::DontLooeAgainSoFast() {
  not2energylost = true;
  co_await engine::WaitForSeconds(kChargeGuardSeconds);
  not2energylost = false;
}

engine::Routine InputScript::DelayTurnOffMissingCombo() {
  co_await engine::WaitForSeconds(kMissedComboSeconds);
  ComboMissedBool = false;
  // If the combo is still running after the delay it is ended here and its pictures are hidden at
  // once, not a second later as in TunrOFCombo.
  if (ComboBool) {
    ComboCounter = 0;
    ComboBool = false;
    for (const auto& picture : ComboImgs) {
      if (picture) {
        picture->GetGameObject().SetActive(false);
      }
    }
  }
}

// Hides every picture before showing the one for the current count, so no two remain visible:
// count 3 shows index 2. A count beyond the list shows none. Computer fighters have no combo
// pictures.
void InputScript::ShowComboImg2() {
  if (AI_Bool || !ComboBool || ComboCounter <= 0) {
    return;
  }
  for (const auto& picture : ComboImgs) {
    if (picture) {
      picture->GetGameObject().SetActive(false);
    }
  }
  const auto index = static_cast<std::size_t>(ComboCounter - 1);
  if (index < ComboImgs.size() && ComboImgs[index]) {
    ComboImgs[index]->GetGameObject().SetActive(true);
  }
}

// The combo ends immediately, but the last picture stays for one more second through DelayTurnOff.
void InputScript::TunrOFCombo() {
  ComboCounter = 0;
  ComboBool = false;
  if (!AI_Bool) {
    StartRoutine(DelayTurnOff());
  }
}

engine::Routine InputScript::DelayTurnOff() {
  co_await engine::WaitForSeconds(kComboPictureSeconds);
  for (const auto& picture : ComboImgs) {
    if (picture) {
      picture->GetGameObject().SetActive(false);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Every physics step

void InputScript::FixedUpdate() {
  engine::Animator* animator = PlayerAnimator.Get();
  if (animator == nullptr) {
    return;
  }
  const float distance = LookAtScript ? LookAtScript->Distance : 0.0f;
  if (distance > 1.25f && animator->GetCurrentAnimatorStateInfo(0).IsName("idle")) {
    // The time adds up over separate idle spells, because nothing here resets it when the fighter
    // leaves idle or comes closer. Past 0.75 s the idle variation is set and counting restarts.
    IdleTimer += engine::Time::DeltaTime();
    if (IdleTimer > 0.75f) {
      animator->SetInteger("IdleInt", 1);
      IdleTimer = 0.0f;
    }
  }
  // The rest handles the special buttons, which are updated for the player's fighter only.
  if (AI_Bool) {
    return;
  }
  // Busy means that layer 3 is outside its empty state, a block is up or under way on layer 4, or
  // NoEventBool is set. The special buttons are then grey and cannot be pressed.
  const bool busy = !animator->GetCurrentAnimatorStateInfo(3).IsName("New State") || animator->GetBool("BlockUp") ||
                    !animator->GetCurrentAnimatorStateInfo(4).IsName("NoBlock") || NoEventBool;
  const std::array<std::pair<engine::GameObject*, engine::GameObject*>, 3> slots = {{
      {SuperPunchBtn1.Get(), GroundBtnGO1.Get()},
      {SuperPunchBtn2.Get(), GroundBtnGO2.Get()},
      {SuperPunchBtn3.Get(), GroundBtnGO3.Get()},
  }};
  for (const auto& [button, ground] : slots) {
    // A button registered as a ground button is left alone, so it keeps its colour and stays
    // usable during a busy state.
    if (button == nullptr || button == ground) {
      continue;
    }
    if (auto* image = button->GetComponent<engine::Image>()) {
      image->SetColor(busy ? engine::Color::Grey() : engine::Color::White());
    }
    if (auto* clickable = button->GetComponent<engine::Button>()) {
      clickable->SetEnabled(!busy);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The hit reaction

void InputScript::PassivFunction() {
  engine::Animator* defender = OtherPlayerAnimC.Get();
  if (defender == nullptr) {
    return;
  }
  const engine::AnimatorStateInfo base = defender->GetCurrentAnimatorStateInfo(0);
  // A defender who stands idle and is not attacking shows the reaction at full weight, as does
  // anyone hit by an attack id above 12. Otherwise it is blended at half: id 5 against a defender
  // in mid-attack gives 0.5.
  const bool still = (base.IsName("idle") || base.IsName("Switch")) && defender->GetInteger("Attack") == 0;
  defender->SetLayerWeight(1, still || MyLastAttacKFunction > 12 ? 1.0f : 0.5f);
  if (!NoPassivOnDodge && IsReactionPassive(AttackInt_Passiv)) {
    defender->SetInteger("Passiv", AttackInt_Passiv);
  }
  // Suppresses one reaction at most, since it is cleared whether or not it was needed.
  NoPassivOnDodge = false;
}

// ---------------------------------------------------------------------------------------------
// Animation events

void InputScript::SendDodge(std::int32_t DodgeInt) {
  // Counts down like NoEnergyCounter: a start at 3 lets two events pass without a dodge, and the
  // third may cause one.
  NoDodgeCounter -= 1;
  if (NoDodgeCounter > 0 || NotSoMuchDodges) {
    return;
  }
  engine::Animator* defender = OtherPlayerAnimC.Get();
  if (defender == nullptr) {
    return;
  }
  const float r = static_cast<float>(engine::Random::Range(0, 10000));
  const float distance = LookAtScript ? LookAtScript->Distance : 0.0f;
  // The dodge is played by the defender, but success is stored on this attacking script, where Arm
  // reads it. A number outside 1 to 3 sets no trigger and still counts as a dodge.
  auto dodge = [&] {
    defender->SetLayerWeight(1, 0.35f);
    if (DodgeInt >= 1 && DodgeInt <= 3) {
      defender->SetTrigger("Dodge" + std::to_string(DodgeInt));
    }
    SuccesfullDodge = true;
  };
  if (!AI_Bool) {
    InputScript* other = OtherInput();
    const float chance = other != nullptr ? other->DodgeChance : 0.0f;
    // The draw divided by 100 is compared with the opponent's DodgeChance as a percentage: a draw
    // of 2500 is 25, so a chance of 30 dodges. The defender must also be unblocked and nearer than
    // 1.85.
    if (chance > r / 100.0f && defender->GetCurrentAnimatorStateInfo(4).IsName("NoBlock") && distance < 1.85f) {
      // A defender whose own attack number is above 12 does not dodge, yet the pause between
      // dodges starts all the same. With a lower number its attack is broken off in favour of the
      // dodge.
      if (defender->GetInteger("Attack") <= 12) {
        dodge();
        defender->SetInteger("Attack", 0);
        defender->Play("ExitAnim");
      }
      StartRoutine(NotMoreDodges());
    } else {
      SuccesfullDodge = false;
    }
  }
  // This path needs no luck and ignores blocking, just a distance under 1.7. The pause flag is
  // tested again because the roll above may have started the pause.
  if (DummyDodgeActive && !NotSoMuchDodges) {
    if (distance < 1.7f) {
      if (defender->GetInteger("Attack") <= 12) {
        dodge();
        engine::Log::Info("DODGE");
        StartRoutine(NotMoreDodges());
      }
    } else {
      SuccesfullDodge = false;
    }
  }
}

// While the flag is up SendDodge returns early, so dodges are at least 0.4 s apart.
engine::Routine InputScript::NotMoreDodges() {
  NotSoMuchDodges = true;
  co_await engine::WaitForSeconds(kDodgeGuardSeconds);
  NotSoMuchDodges = false;
}

void InputScript::CancledDodge() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("DodgeInt", 0);
  }
}

// Returns the fighter to neutral: no attack number, both hands' hits off, opponent's marks
// cleared. It also unlocks the block button that LockBlockButton locked, under the same tutorial
// exception.
void InputScript::EndOfAttack() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 0);
  }
  ClearHitCheck(MyLeftHand.Get());
  ClearHitCheck(MyRightHand.Get());
  engine::GameObject* blockButton = ControllerScript ? ControllerScript->BlockButtonObject() : nullptr;
  if (!IsTutorial() && blockButton != nullptr) {
    if (auto* block = blockButton->GetComponent<engine::Button>()) {
      block->SetInteractable(true);
    }
  }
  ClearOpponentMarks();
}

void InputScript::EndOfAttack2() {
  EndOfAttack();
}

// The marks sit on the opponent because AttackFunction sets them there before the hit.
void InputScript::ClearOpponentMarks() {
  if (game::HealthScript* defender = OtherHealth()) {
    defender->LeftEyeBool = false;
    defender->RightEyeBool = false;
    defender->NoseBool = false;
    defender->LeftBodyBool = false;
    defender->RightBodyBool = false;
  }
}

void InputScript::EndOfHitTrigger() {
  ClearHitCheck(MyLeftHand.Get());
  ClearHitCheck(MyRightHand.Get());
}

void InputScript::EndOfPassiv() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Passiv", 0);
  }
  // A strike cut short by the reaction would otherwise leave a hand ready to land.
  ClearHitCheck(MyLeftHand.Get());
  ClearHitCheck(MyRightHand.Get());
}

void InputScript::EndOfBlock() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Block", 0);
    // The attack number is cleared along with the block, so an attack requested during the block
    // does not remain set.
    PlayerAnimator->SetInteger("Attack", 0);
  }
  ClearHitCheck(MyLeftHand.Get());
  ClearHitCheck(MyRightHand.Get());
}

void InputScript::EndOFKO() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("KO", 0);
  }
}

void InputScript::EndingEnd() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("KO", 0);
    PlayerAnimator->SetInteger("EndingInt", 0);
  }
}

void InputScript::EndOfEtnry() {
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("StartFight", false);
  }
}

void InputScript::EndOfMovement() {
  if (!PlayerAnimator) {
    return;
  }
  // All eight flags are cleared, so it does not matter which step has just ended.
  for (const char* step : {"StepForward", "StepBackward", "StepRight", "StepLeft", "BigStepBackward", "BigStepForward",
                           "BigStepLeft", "BigStepRight"}) {
    PlayerAnimator->SetBool(step, false);
  }
}

void InputScript::CheckDistance(float neededDistance) {
  if (PlayerAnimator) {
    const float distance = LookAtScript ? LookAtScript->Distance : 0.0f;
    // The animator receives a near or far mark, not the distance: 0 when closer than needed, 1
    // otherwise. Without a LookAtScript the distance counts as 0, which is near for any positive
    // need.
    PlayerAnimator->SetFloat("distance", distance < neededDistance ? 0.0f : 1.0f);
  }
}

void InputScript::BlockBreaker() {
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("BlockBreaker", false);
  }
}

void InputScript::HardBreakFalse() {
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("HardBreak", false);
  }
}

void InputScript::YouCanCounter() {
  YouCanCounterBool = true;
}

// Acts on the player's script only, and gives the computer opponent a chance to block through its
// AICombat.
void InputScript::HeadBlockBool() {
  if (!AI_Bool && AI_CombatScript) {
    AI_CombatScript->RandomBlock();
  }
}

void InputScript::BodyBlockBool() {
  HeadBlockBool();
}

void InputScript::MultiplayerBlock() {
  if (Multiplayerbool) {
    HeadBlockBool();
  }
}

void InputScript::GotHitted2() {
  if (HittedEnemyBool) {
    PassivFunction();
    HittedEnemyBool = false;
  }
}

void InputScript::KnockDown_SoundF() {
  if (!KnockDownSoundGO) {
    return;
  }
  if (auto* source = KnockDownSoundGO->GetComponent<engine::AudioSource>()) {
    source->SetClip(GroundKOSound);
    source->Play();
  }
}

// Number 1 slows the fight to 0.15 at any time; other numbers slow it to 0.4, and only while
// ComboMissedBool is set. Both fighters get the same factor so that they stay in step, and
// RegenEnergySmooth passes it on to the animation speeds.
void InputScript::SlowMotionVoid(std::int32_t SlowMotionPunch) {
  float factor = 0.0f;
  std::shared_ptr<engine::AudioClip> clip;
  if (SlowMotionPunch == 1) {
    factor = 0.15f;
    clip = SlowMotionSound;
  } else if (ComboMissedBool) {
    factor = 0.4f;
    clip = ComboSound;
  } else {
    return;
  }
  if (auto* own = GetGameObject().GetComponent<game::HealthScript>()) {
    own->SpeedReducedMultiplierF = factor;
  }
  if (game::HealthScript* other = OtherHealth()) {
    other->SpeedReducedMultiplierF = factor;
  }
  if (clip) {
    if (auto* source = GetGameObject().GetComponent<engine::AudioSource>()) {
      source->PlayOneShot(clip);
    }
  }
}

// The number is ignored because both kinds of slow motion end the same way, with factor 1 for both
// fighters.
void InputScript::SlowMotionEnd(std::int32_t) {
  if (auto* own = GetGameObject().GetComponent<game::HealthScript>()) {
    own->SpeedReducedMultiplierF = 1.0f;
  }
  if (game::HealthScript* other = OtherHealth()) {
    other->SpeedReducedMultiplierF = 1.0f;
  }
}

void InputScript::DisableClinchButton() {
  if (clinchButton) {
    clinchButton->SetActive(false);
  }
}

void InputScript::HighKick() {
  if (PlayerAnimator) {
    PlayerAnimator->SetInteger("Attack", 15);
  }
  if (SuperPunchBtn3) {
    SuperPunchBtn3->SetActive(false);
  }
}

// Lowers aiBlock after five seconds; raising it is left to whoever starts the routine.
engine::Routine InputScript::ResetAIBlock() {
  co_await engine::WaitForSeconds(kAIBlockSeconds);
  aiBlock = false;
}

// The special buttons (codes 7 and 8 of the fight buttons).

namespace {

// The id at a list index; 0 (nothing) when the index lies outside the list.
std::int32_t AtIndex(const std::vector<std::int32_t>& list, std::int32_t index) {
  return index >= 0 && index < static_cast<std::int32_t>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

}  // namespace

void InputScript::SuperPunchesFunc(std::int32_t btnPressed) {
  if (!PlayerAnimator) return;
  // A computer fighter caught outside idle drops its current attack first. If layer 2 is in its
  // empty state, the hitbox flags and marks are cleared too; the layer count is checked before
  // that layer is queried.
  if (AI_Bool && !PlayerAnimator->GetCurrentAnimatorStateInfo(0).IsName("idle")) {
    PlayerAnimator->SetInteger("Attack", 0);
    if (PlayerAnimator->LayerCount() > 2 && PlayerAnimator->GetCurrentAnimatorStateInfo(2).IsName("New State")) {
      EndOfAttack2();
    }
    NoEnergyCounter = 3;
  }
  PlayerAnimator->SetBool("BlockUp", false);
  if (btnPressed < 1 || btnPressed > 3) return;
  // These indices are chosen when the button lights, as LightSuperPunchButton does with Punch_ID1.
  const std::int32_t index = btnPressed == 1 ? Punch_ID1 : btnPressed == 2 ? Punch_ID2 : Punch_ID3;
  // An id of 0 means the index found nothing, and the animator's attack number is left as it was.
  if (const std::int32_t id = AtIndex(SuperPunchesF, index); id != 0) PlayerAnimator->SetInteger("Attack", id);
  // Makes the next two stamina charges free, as counted in StaminaCostPunch.
  NoEnergyCounter = 3;
}

// Runs like SuperPunchesFunc with the kick list, but grants no free charges and opens a combo.
void InputScript::SuperHardKicksFunc(std::int32_t BtnPressed) {
  if (!PlayerAnimator) return;
  if (AI_Bool && !PlayerAnimator->GetCurrentAnimatorStateInfo(0).IsName("idle")) {
    PlayerAnimator->SetInteger("Attack", 0);
    if (PlayerAnimator->LayerCount() > 2 && PlayerAnimator->GetCurrentAnimatorStateInfo(2).IsName("New State")) {
      EndOfAttack2();
    }
  }
  PlayerAnimator->SetBool("BlockUp", false);
  if (BtnPressed >= 1 && BtnPressed <= 3) {
    const std::int32_t index = BtnPressed == 1 ? Kick_ID1 : BtnPressed == 2 ? Kick_ID2 : Kick_ID3;
    if (const std::int32_t id = AtIndex(SuperKicksF, index); id != 0) PlayerAnimator->SetInteger("Attack", id);
  }
  // Opens the combo: the next attack is recorded as its first, and the count toward the delayed
  // shutdown begins at 0.
  FirstComboAttackBool = false;
  ComboBool = true;
  ComboMissedBool = true;
  ComboThroughCounter = 0;
}

void InputScript::SuperBtn1() {
  if (!AI_Bool) {
    // SendDodge on this script then ignores its next two calls, so the special move is not dodged
    // straight away.
    NoDodgeCounter = 3;
    LockBlockButton();
  }
  const std::int32_t kind = SuperBtn1Int;
  RunSuperButton(kind, 1);
  // A press of a known kind also ends the button's registration as a ground button, here and in
  // the controller.
  if (kind >= 1 && kind <= 5) {
    GroundBtnGO1 = nullptr;
    if (ControllerScript) ControllerScript->GroundBtnGO1 = nullptr;
  }
  if (SuperBtn1Counter > 0) --SuperBtn1Counter;
  // Without a kind a further press does nothing until the button is lit again.
  SuperBtn1Int = 0;
  if (SuperPunchBtn1) SuperPunchBtn1->SetActive(false);
}

void InputScript::SuperBtn2() {
  if (!AI_Bool) {
    if (InputScript* other = OtherInput()) other->NoDodgeCounter = 3;
    LockBlockButton();
  }
  // Read once before the move runs, so the test after the call uses the same kind even if the move
  // changes the field.
  const std::int32_t kind = SuperBtn2Int;
  RunSuperButton(kind, 2);
  if (kind >= 1 && kind <= 5) {
    GroundBtnGO2 = nullptr;
    if (ControllerScript) ControllerScript->GroundBtnGO2 = nullptr;
  }
  SuperBtn2Int = 0;
  if (SuperPunchBtn2) SuperPunchBtn2->SetActive(false);
}

// Outside the tutorial a special move greys the block button.
void InputScript::LockBlockButton() {
  // EndOfAttack unlocks the button again and skips the tutorial in the same way.
  if (IsTutorial() || !ControllerScript) return;
  engine::GameObject* block = ControllerScript->BlockButtonObject();
  if (auto* button = block ? block->GetComponent<engine::Button>() : nullptr) button->SetInteractable(false);
}

// What a special button of this kind starts (1 super punches, 2 super kicks, 3 takedown, 4
// clinch, 5 clinch knee); `button` is 1 or 2.
void InputScript::RunSuperButton(std::int32_t kind, std::int32_t button) {
  static constexpr const char* kKinds[] = {"super punch", "combo", "takedown", "clinch", "knee clinch"};
  if (!AI_Bool && kind >= 1 && kind <= 5) {
    Transcript::Current().Add("Special button " + std::to_string(button) + " used: " + kKinds[kind - 1]);
  }
  switch (kind) {
    case 1:
      SuperPunchesFunc(button);
      break;
    case 2:
      SuperHardKicksFunc(button);
      // Repeats what SuperHardKicksFunc sets, because that method returns before reaching it when
      // there is no animator.
      FirstComboAttackBool = false;
      ComboBool = true;
      ComboMissedBool = true;
      break;
    case 3:
      // Kinds 3 to 5 are carried out by the controller. Without one nothing happens, but the
      // caller still uses up the button.
      if (ControllerScript) ControllerScript->GroundTakeDowns();
      break;
    case 4:
      if (ControllerScript) ControllerScript->ClinchFunction();
      break;
    case 5:
      if (ControllerScript) ControllerScript->Clinch_Knee_Kick();
      break;
    default:
      break;
  }
}

}  // namespace game
