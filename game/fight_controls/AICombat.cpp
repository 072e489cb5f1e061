/*
 * Decides how the computer fighter attacks, guards, clinches and fights on the ground. Update
 * picks the path: with the guard up it looks for a reason to drop it and returns; otherwise it
 * tries a clinch, then makes ground decisions or chooses a standing attack by distance. Rolls are
 * stored in RandomAttack, which CombatAI, CombatAI3 and ON_GroundAI turn into moves, and standing
 * strikes are requested through the animator's Attack number. AttackTimer, BlockTimer and
 * CanBlockAgain are shared between these paths, so a reset in one delays or frees another.
 */
#include "game/fight_controls/AICombat.h"

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/CameraScript.h"

namespace game {

namespace {

// Guard and flag states and the ids of the six basic strikes.
struct StrikeRow {
  const char* guardState;  // layer 5 state needed, or null
  const char* flagState;   // layer 0 state that sets the hand flag first
  // Strike chooses between the two by LastPunchLeftBool. In each row the second id is the first
  // plus 3.
  int first, second;
  bool dropAlways;  // else only offline
};
constexpr StrikeRow kJabHead{"Layer5Idle", "LeftJab", 1, 4, true};
constexpr StrikeRow kHook{nullptr, "LeftHook", 2, 5, true};
constexpr StrikeRow kUppercut{"Layer5Idle", "LeftUppercut", 3, 6, false};
constexpr StrikeRow kJabBody{"Layer5Idle", "LeftJabBody", 7, 10, true};
constexpr StrikeRow kHookLow{"Layer5Idle", "RightUppercutBody", 8, 11, false};
constexpr StrikeRow kHookBody{"Layer5Idle", "LeftHookBody", 9, 12, false};

// The clinch check: its timer grows by 5 a second and passes above 19; the check past the punch
// gate sets it back to -30. The blows the computer must have landed are 60 / GroundFighterInt.
constexpr float kClinchTimerRate = 5.0f;
constexpr float kClinchTimerReady = 19.0f;
// From here the timer needs (19 + 30) / 5 = 9.8 seconds to become ready again.
constexpr float kClinchTimerReset = -30.0f;
constexpr float kClinchMinDistance = 0.35f;
constexpr float kClinchMaxDistance = 1.4f;
constexpr int kClinchPunchGate = 60;
// Set against a roll of up to 10000, this caps the clinch chance at about 45 percent, however high
// RandomGroundF is.
constexpr int kClinchRollTop = 4499;
// A ground decision every 0.45 s; the pause holds the timer at -3.
constexpr float kGroundDecisionInterval = 0.45f;
// Together with the 0.45 interval, the next decision comes about 3.45 seconds after the timer
// starts running again.
constexpr float kGroundPauseTimer = -3.0f;
constexpr int kSpecialsBeforePause = 3;

// Follow-up routines: 0 DoubleAttackAI, 1 DoubleAttackAI2, 2 DoubleAttackAI3.
enum FollowUpKind { kJabFollow = 0, kUppercutFollow = 1, kHookFollow = 2 };

}  // namespace

// References that are already set are kept; the rest are looked up on this object, and the
// player's health through Player1Animator. AIMovement receives Blockchance as its starting block
// chance.
void AICombat::Start() {
  engine::GameObject& self = GetGameObject();
  if (!AI_Inputscript) AI_Inputscript = self.GetComponent<InputScript>();
  if (!TackleScript) TackleScript = self.GetComponent<Tackle>();
  if (!AI_HealthScript) AI_HealthScript = self.GetComponent<HealthScript>();
  if (!AI_LoockAtScript) AI_LoockAtScript = self.GetComponent<LookAtScript>();
  if (!AI_Animator) AI_Animator = self.GetComponent<engine::Animator>();
  if (Player1Animator && !player1HealthScript) {
    player1HealthScript = Player1Animator->GetGameObject().GetComponent<HealthScript>();
  }
  if (AIMovement) AIMovement->StartBlockChance = Blockchance;
}

// A missing animator or layer answers false, so a check that requires a state fails. The layer
// count is compared first because the index must exist before its state is read.
bool AICombat::InState(int layer, const char* state) const {
  return AI_Animator && AI_Animator->LayerCount() > layer &&
         AI_Animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
}

bool AICombat::PlayerInState(int layer, const char* state) const {
  return Player1Animator && Player1Animator->LayerCount() > layer &&
         Player1Animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
}

bool AICombat::Hurt() const {
  return AI_Inputscript && AI_Inputscript->NoPunchesKnockedOn;
}

float AICombat::Distance() const {
  // AIMovement's figure is preferred and the LookAtScript's is the fallback. With neither the
  // result is 0, which Update takes as close range but the clinch checks reject as below 0.35.
  return AIMovement ? AIMovement->Distance : LookDistance();
}

float AICombat::LookDistance() const {
  return AI_LoockAtScript ? AI_LoockAtScript->Distance : 0.0f;
}

float AICombat::Stamina() const {
  return AI_HealthScript ? AI_HealthScript->energy : 0.0f;
}

float AICombat::StartStamina() const {
  // Update divides by this value, so a missing script or a StartEnergy of 0 gives 1 instead.
  return AI_HealthScript && AI_HealthScript->StartEnergy > 0.0f ? AI_HealthScript->StartEnergy : 1.0f;
}

void AICombat::Strike(const char* guardState, const char* flagState, int first, int second, bool dropGuard) {
  if (!AI_Animator || !MayAttack()) return;
  if (guardState != nullptr && !InState(5, guardState)) return;
  // While the row's flag state is playing, the second id is forced. Otherwise the two alternate: a
  // head jab with the flag false writes 1 and raises it, and the next one writes 4 and lowers it.
  if (InState(0, flagState)) LastPunchLeftBool = true;
  AI_Animator->SetInteger("Attack", LastPunchLeftBool ? second : first);
  LastPunchLeftBool = !LastPunchLeftBool;
  if (dropGuard) AI_Animator->SetBool("BlockUp", false);
}

void AICombat::TapJabHead() {
  Strike(kJabHead.guardState, kJabHead.flagState, kJabHead.first, kJabHead.second, true);
}
void AICombat::SwipeR() {
  Strike(kHook.guardState, kHook.flagState, kHook.first, kHook.second, true);
}
void AICombat::SwipeUP() {
  // In multiplayer this strike leaves BlockUp as it was; the two low strikes below that pass the
  // same argument do so too.
  Strike(kUppercut.guardState, kUppercut.flagState, kUppercut.first, kUppercut.second, !MultiplayerBool);
}
void AICombat::TapJabBody() {
  Strike(kJabBody.guardState, kJabBody.flagState, kJabBody.first, kJabBody.second, true);
}
void AICombat::SwipeRLow() {
  Strike(kHookLow.guardState, kHookLow.flagState, kHookLow.first, kHookLow.second, !MultiplayerBool);
}
void AICombat::SwipeDown() {
  Strike(kHookBody.guardState, kHookBody.flagState, kHookBody.first, kHookBody.second, !MultiplayerBool);
}

void AICombat::RandomSuperHit() {
  // An early return leaves superHitCounter as it is, so SuperCheck will try again on a later turn.
  if (!MayAttack() || !InState(5, "Layer5Idle") || SuperPunchesF.empty() || !AI_Animator) return;
  if (AI_Inputscript) AI_Inputscript->TotalPunches += 1;
  DropGuards();
  AI_Animator->SetInteger("Attack", NextInTurn(SuperPunchesF, SuperPunchesCounter));
  superHitCounter = 0;
}

void AICombat::RandomSuperKick() {
  // Unlike RandomSuperHit, this does not need layer 5 to be idle, and it sets the combo fields
  // instead of raising TotalPunches.
  if (!MayAttack() || SuperKicksF.empty() || !AI_Animator) return;
  AI_Animator->SetBool("BlockUp", false);
  BlockTimer = 0.0f;
  if (AI_Inputscript) {
    AI_Inputscript->ComboThroughCounter = 0;
    AI_Inputscript->ComboBool = true;
    AI_Inputscript->ComboMissedBool = true;
  }
  ReleasePlayersBlock();
  AI_Animator->SetInteger("Attack", NextInTurn(SuperKicksF, SuperKicksCounter));
  superComboCounter = 0;
}

// The computer's guard comes down for a super strike, and the player's block against it is off.
void AICombat::DropGuards() {
  AI_Animator->SetBool("BlockUp", false);
  BlockTimer = 0.0f;
  ReleasePlayersBlock();
}

// In multiplayer, Update raises the computer's guard whenever the player's aiBlock is set.
// Clearing it keeps the guard from coming straight back up during the super strike.
void AICombat::ReleasePlayersBlock() {
  if (Player1Animator) {
    if (InputScript* player = Player1Animator->GetGameObject().GetComponent<InputScript>()) player->aiBlock = false;
  }
}

// The list's entry at the counter (restarted when out of range), the counter moving on in turn.
std::int32_t AICombat::NextInTurn(const std::vector<std::int32_t>& list, std::int32_t& counter) {
  // The list must not be empty, because an entry is read even after the restart; both callers test
  // for that. With {21, 22, 23} and the counter at 2, it returns 23 and sets the counter to 0.
  const auto size = static_cast<std::int32_t>(list.size());
  if (counter < 0 || counter >= size) counter = 0;
  const std::int32_t id = list[static_cast<std::size_t>(counter)];
  counter = counter + 1 >= size ? 0 : counter + 1;
  return id;
}

// True means the turn is used up and the caller throws no basic strike. When both counters are due
// the kick goes first, and the super hit waits for a later check.
bool AICombat::SuperCheck() {
  if (superComboCounter >= 10) {
    RandomSuperKick();
    return true;
  }
  if (superHitCounter >= 6) {
    RandomSuperHit();
    return true;
  }
  return false;
}

// Asked again after each wait in FollowUp, since the fighter may have been hit, raised its guard
// or moved out of the 1.95 range in the meantime.
bool AICombat::Ready() const {
  return AI_Animator && Distance() < 1.95f && !AI_Animator->GetBool("BlockUp") &&
         AI_Animator->GetInteger("DodgeInt") == 0 && InState(4, "NoBlock") && MayAttack() && !Hurt() && !GroundBool2;
}

// Adds up to two more strikes after the opening one: the kind's own strike after firstWait, then a
// random one half a second later. Each is dropped on its own if the fighter is not ready at that
// moment.
engine::Routine AICombat::FollowUp(float firstWait, int kind) {
  if (!InState(5, "Layer5Idle") || !Ready()) co_return;
  // Closes the standing attack branch in Update until the last line lowers it. An added early exit
  // after this point has to lower it as well, or that branch stays shut.
  NoMoreAttack = true;
  AttackTimer = 0.0f;
  co_await engine::WaitForSeconds(firstWait);
  auto ready = [this, kind] { return Ready() && (kind != kHookFollow || InState(1, "New State")); };
  if (ready()) {
    if (kind == kJabFollow) TapJabHead();
    if (kind == kUppercutFollow) SwipeUP();
    if (kind == kHookFollow) SwipeR();
  }
  co_await engine::WaitForSeconds(0.5f);
  if (ready() && AI_Animator) {
    // Gives 1 to 7, with 1 and 7 about half as likely as the others. The number goes straight to
    // Attack, so LastPunchLeftBool does not change.
    RandomDoubleAttack = random->Range(1499, 7499) / 1000;
    AI_Animator->SetInteger("Attack", RandomDoubleAttack);
  }
  NoMoreAttack = false;
}

engine::Routine AICombat::DoubleAttackAI() {
  return FollowUp(0.45f, kJabFollow);
}
engine::Routine AICombat::DoubleAttackAI2() {
  return FollowUp(0.5f, kUppercutFollow);
}
engine::Routine AICombat::DoubleAttackAI3() {
  return FollowUp(0.45f, kHookFollow);
}

// Middle-range attack for a RandomAttack of 1 to 9. By the weights in RollMiddle, the head jab
// cases 1, 4, 7, 8 and 9 make up about half of the rolls.
void AICombat::CombatAI() {
  if (!AI_Animator || AI_Animator->GetBool("BlockUp") || AI_Animator->GetInteger("DodgeInt") != 0 ||
      !InState(4, "NoBlock") || !InState(5, "Layer5Idle") || Hurt() || GroundBool2 || !MayAttack()) {
    return;
  }
  AI_Animator->SetBool("BlockUp", false);
  BlockTimer = 0.0f;
  switch (RandomAttack) {
    case 1:
    case 4:
      if (!SuperCheck()) TapJabHead();
      // Started even when SuperCheck took the turn; FollowUp makes its own checks and may end
      // without a strike.
      StartRoutine(DoubleAttackAI());
      break;
    case 2:
      if (!SuperCheck()) SwipeR();
      StartRoutine(DoubleAttackAI2());
      break;
    case 3:
      if (!SuperCheck()) SwipeUP();
      StartRoutine(DoubleAttackAI3());
      break;
    case 5:
      if (!SuperCheck()) SwipeR();
      StartRoutine(DoubleAttackAI());
      break;
    case 6:
      if (!SuperCheck()) SwipeDown();
      break;
    case 7:
    case 8:
    case 9:
      if (!SuperCheck()) TapJabHead();
      StartRoutine(DoubleAttackAI2());
      break;
    default:
      break;
  }
}

// Close-range counterpart for rolls of 1 to 20, where eleven cases lead to a head jab. It does not
// test DodgeInt as CombatAI does, though the follow-ups still do through Ready.
void AICombat::CombatAI3() {
  if (!AI_Animator || AI_Animator->GetBool("BlockUp") || !InState(4, "NoBlock") || !InState(5, "Layer5Idle") ||
      Hurt() || GroundBool2 || !MayAttack()) {
    return;
  }
  BlockTimer = 0.0f;
  switch (RandomAttack) {
    case 1:
    case 4:
    case 7:
    case 9:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
      if (!SuperCheck()) TapJabHead();
      StartRoutine(DoubleAttackAI());
      break;
    case 2:
    case 14:
      if (!SuperCheck()) SwipeR();
      StartRoutine(DoubleAttackAI2());
      break;
    case 3:
      if (!SuperCheck()) SwipeUP();
      break;
    case 5:
      if (!SuperCheck()) SwipeR();
      StartRoutine(DoubleAttackAI());
      break;
    case 6:
      if (!SuperCheck()) SwipeDown();
      break;
    case 8:  // no super check
      SwipeR();
      StartRoutine(DoubleAttackAI());
      break;
    case 10:
      if (!SuperCheck()) SwipeDown();
      StartRoutine(DoubleAttackAI());
      break;
    case 11:
      if (!SuperCheck()) SwipeRLow();
      StartRoutine(DoubleAttackAI2());
      break;
    case 12:
      if (!SuperCheck()) TapJabBody();
      StartRoutine(DoubleAttackAI());
      break;
    default:
      break;
  }
}

void AICombat::CombatAI_Counter2() {
  // This gate applies to calls made through here; calling Multiplayer_Counter directly skips it.
  if (noCounterAttacks) return;
  Multiplayer_Counter();
}

void AICombat::Multiplayer_Counter() {
  if (GroundBool2) return;
  // Reuses the latest attack roll instead of making a new one. RollMiddle stops at 9 and ground
  // rolls at 2, so a counter depends on a close-range roll of 18 to 20.
  switch (RandomAttack) {
    case 18:
      // On 8 or more the computer dodges in one of three ways; below that it answers just when a
      // super strike is due.
      if (random->Range(0, 11) >= 8) {
        AI_Dodge(random->Range(1, 4));
      } else {
        SuperCheck();
      }
      break;
    case 19:
      if (!SuperCheck()) TapJabHead();
      break;
    case 20:
      SuperCheck();
      break;
    default:
      break;
  }
}

void AICombat::AI_Dodge(std::int32_t DodgeInt) {
  // The basic strikes use ids 1 to 12, so those can be dodged, while anything from 13 up cannot.
  if (Player1Animator && Player1Animator->GetInteger("Attack") >= 13) return;
  if (!AI_Animator) return;
  if (DodgeInt >= 1 && DodgeInt <= 3) {
    static constexpr const char* triggers[] = {"Dodge1", "Dodge2", "Dodge3"};
    // The names are indexed from 0, so DodgeInt 2 takes entry 1, "Dodge2". Other numbers fire no
    // trigger, but the dodge is still recorded below.
    AI_Animator->SetTrigger(triggers[DodgeInt - 1]);
  }
  if (AI_Inputscript) AI_Inputscript->SuccesfullDodge = true;
  AI_Animator->SetInteger("Attack", 0);
}

// AI_Animator must be set, which each caller checks beforehand. A layerWeight of 0 leaves the
// weight of layer 4 unchanged.
void AICombat::RaiseGuard(float layerWeight) {
  AI_Animator->SetBool("BlockUp", true);
  if (layerWeight > 0.0f && AI_Animator->LayerCount() > 4) AI_Animator->SetLayerWeight(4, layerWeight);
  if (AI_HealthScript) AI_HealthScript->BlockCounter2 = 0;
  BlockTimer = 0.0f;
}

void AICombat::RandomBlock() {
  if (!AI_Animator || !InState(4, "NoBlock") || !InState(2, "New State") || AI_Animator->GetInteger("Attack") != 0 ||
      !CanBlockAgain || AI_Animator->GetBool("Injured") || AI_Animator->GetBool("BlockUp")) {
    return;
  }
  const int r = random->Range(0, 100);
  // A Blockchance of 30 accepts rolls 0 to 29, so about 30 percent of the calls raise the guard,
  // provided the player is within 2.65.
  if (Blockchance > static_cast<float>(r) && LookDistance() < 2.65f && (!MayAttack() || InState(2, "New State"))) {
    RaiseGuard(0.85f);
  }
}

void AICombat::Block_Multiplayer() {
  // Skips the roll, the distance test and the CanBlockAgain wait that RandomBlock applies.
  if (AI_Animator) RaiseGuard(0.85f);
}

void AICombat::ResetGuard() {
  if (AI_Animator) AI_Animator->SetBool("BlockUp", false);
  BlockTimer = 0.0f;
  if (AI_HealthScript) AI_HealthScript->BlockCounter2 = 0;
  // Starts the wait for the next block: Update must count past 2.75 seconds with the guard down
  // before CanBlockAgain returns.
  canBlockAgainF = 0.0f;
  CanBlockAgain = false;
}

void AICombat::RollMiddle() {
  // Integer division gives 1 to 9. The range starts at 1499 and ends at 9499, so 1 and 9 each
  // cover about 500 values and the others 1000, making the two ends half as likely.
  RandomAttack = random->Range(1499, 9499) / 1000;
}

void AICombat::Update() {
  if (!AI_Animator) return;
  const float dt = engine::Time::DeltaTime();
  const float distance = Distance();
  // Three bands steer the standing attacks: below 1.25 is close, 1.25 up to 1.65 is middle, and
  // 1.65 up to 2.0 leaves just a head jab.
  const bool middle = distance >= 1.25f && distance < 1.65f;
  engine::Animator* player = Player1Animator.Get();
  const InputScript* playerInput = player ? player->GetGameObject().GetComponent<InputScript>() : nullptr;

  // While the guard is up this branch ends in a return, so the clinch check, ground decisions and
  // normal attack timing all wait.
  if (AI_Animator->GetBool("BlockUp")) {
    if (AI_Animator->GetInteger("Attack") != 0) AI_Animator->SetBool("BlockUp", false);
    if (AI_Animator->GetBool("Injured")) return;
    // Drops the guard first, because CombatAI refuses to act while BlockUp is set. In the timed
    // form, a MoreAgressivF of 0.5 needs AttackTimer above 1.25; that timer does not advance while
    // guarding, so it still holds its earlier value.
    auto attackOutOfGuard = [&](bool timed) {
      ResetGuard();
      if (middle && (!timed || AttackTimer > 1.75f - MoreAgressivF)) {
        RollMiddle();
        if (timed) AttackTimer = 0.0f;
        if (Stamina() > 40.0f) CombatAI();
      }
    };
    if (player != nullptr && player->GetBool("BlockUp")) attackOutOfGuard(true);
    // If the player's layer 2 has left "New State", the counterattack skips the timer test.
    if (player != nullptr && player->LayerCount() > 2 && !player->GetCurrentAnimatorStateInfo(2).IsName("New State")) {
      attackOutOfGuard(false);
    }
    if (playerInput != nullptr && playerInput->NoPunchesKnockedOn) attackOutOfGuard(true);
    BlockTimer += dt;
    // The guard is also given up when the player is beyond 1.9 or stamina is back at its starting
    // value.
    if (LookDistance() > 1.9f || Stamina() == StartStamina()) {
      ResetGuard();
      AttackTimer = 0.0f;
      if (middle && MoreAgressivF > 1.75f) {
        RollMiddle();
        if (Stamina() > 40.0f) CombatAI();
      }
    }
    return;
  }

  if (MultiplayerBool && playerInput != nullptr && playerInput->aiBlock) RaiseGuard(0.85f);
  canBlockAgainF += dt;
  // If an attack is running when 2.75 seconds have passed, the count keeps growing and the
  // permission comes on the first frame without one.
  if (canBlockAgainF > 2.75f && AI_Animator->GetInteger("Attack") == 0) {
    CanBlockAgain = true;
    canBlockAgainF = 0.0f;
    BlockTimer = 0.0f;
    // Dividing by 20 keeps this spontaneous guard rare: a Blockchance of 40 gives a 2 percent
    // chance each time the wait runs out.
    if (Blockchance / 20.0f > random->Range(0.0f, 100.0f)) {
      AI_Animator->SetBool("BlockUp", true);
      BlockTimer = 0.0f;
      if (AI_HealthScript) AI_HealthScript->BlockCounter2 = 0;
    }
  }
  if (!TutorialBool) ClinchCheck(dt);
  if (GroundBool2) {
    if (!DeactivateGroundForNow) GroundDecisions(dt);
  } else if (MayAttack() && !AI_Animator->GetBool("BlockUp") && !Hurt() && !NoMoreAttack) {
    // The limits below are shares of starting stamina, unlike the fixed 40 used in the guard
    // branch.
    const float s = Stamina() / StartStamina();
    AttackTimer += dt;
    // A higher MoreAgressivF shortens the wait: 0.5 allows a close attack after 1.45 seconds,
    // where 0 needs 1.95.
    if (AttackTimer > 1.95f - MoreAgressivF && distance < 1.25f) {
      RandomAttack = random->Range(1499, 20499) / 1000;
      if (s > 0.5f) {
        // At half stamina or less this is skipped and AttackTimer keeps its value, so the
        // close-range test passes again on the next frame.
        CombatAI3();
        AttackTimer = 0.0f;
      } else if (Blow20StaminaTimer > 2.0f) {
        Blow20StaminaTimer = 0.0f;
        gotoncebelow20_Energy = true;
      }
    }
    if (AttackTimer > 2.05f - MoreAgressivF) {
      if (middle) {
        RollMiddle();
        if (s > 0.75f) CombatAI();
        // Reset even when stamina was too low to attack, so a tired fighter waits out a full
        // interval before trying again.
        AttackTimer = 0.0f;
      }
      if (distance >= 1.65f && distance < 2.0f && AttackTimer > 1.75f - MoreAgressivF) {
        if (s > 0.85f) TapJabHead();
        AttackTimer = 0.0f;
      }
    }
  }
  // The flag stays up until a guard is actually raised here. Until then DefensiveMovement is
  // called on each frame that meets these conditions, and with notSoSmart set the guard step is
  // never taken.
  if (gotoncebelow20_Energy && AI_Animator->GetInteger("Attack") == 0 && LookDistance() < 2.0f &&
      InState(2, "New State")) {
    const float r = random->Range(0.0f, 100.0f);
    if (r > 50.0f && !notSoSmart && CanBlockAgain) {
      AI_Animator->SetBool("BlockUp", true);
      BlockTimer = 0.0f;
      gotoncebelow20_Energy = false;
      CanBlockAgain = false;
    }
    if (AIMovement) AIMovement->DefensiveMovement();
  }
}

// Clinch starts of the computer.
void AICombat::ClinchFunction() {
  const float distance = LookDistance();
  // Both fighters must be in the ring and within reach. NoEventBool keeps a second clinch from
  // starting on top of one already under way.
  if (!(distance > 0.35f && distance < 1.5f) || !MidPositionScript || MidPositionScript->PlayersInTheRing != 2 ||
      NoEventBool) {
    return;
  }
  notmorenow = 0;
  GroundTimerF = -30.0f;
  StartClinch(200, 201, 0.8f, true);
}

void AICombat::Clinch_Knee_Kick() {
  const float distance = LookDistance();
  // NoEventBool is not tested here, so unlike ClinchFunction this can start while an event is
  // already running.
  if (!(distance > 0.35f && distance < 1.5f) || !MidPositionScript || MidPositionScript->PlayersInTheRing != 2) {
    return;
  }
  notmorenow = 0;
  GroundTimerF = -30.0f;
  StartClinch(202, 203, 0.95f, false);
}

// Sets up both fighters for a paired animation: input and AI movement off, collisions and physics
// off, then animators, facing and spacing. Nothing here turns these back on, so whatever ends the
// clinch has to.
void AICombat::StartClinch(std::int32_t attacker, std::int32_t defender, float distance, bool dropGuards) {
  engine::Animator* self = AI_Animator.Get();
  engine::Animator* player = Player1Animator.Get();
  if (self == nullptr || player == nullptr) return;
  engine::GameObject& computer = self->GetGameObject();
  engine::GameObject& human = player->GetGameObject();
  if (auto* input = human.GetComponent<InputScript>()) input->NoEventBool = true;
  NoEventBool = true;
  if (touchscript) touchscript->SetEnabled(false);
  if (JoyStickGO) JoyStickGO->SetActive(false);
  if (TackleScript && TackleScript->AllButtonsGO) TackleScript->AllButtonsGO->SetActive(false);
  if (AIMovement) AIMovement->SetEnabled(false);
  NoAttacksAIBool2 = true;
  if (ControllerPlayer1) ControllerPlayer1->ColliderOff();
  for (engine::GameObject* fighter : {&computer, &human}) {
    // The clinch distance is short enough for the bodies to touch, so triggers and kinematic
    // bodies keep physics from pushing the pair apart.
    if (auto* capsule = fighter->GetComponent<engine::CapsuleCollider>()) capsule->SetIsTrigger(true);
    if (auto* body = fighter->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  }
  LookAtScript* looks[] = {AI_LoockAtScript.Get(), playerLookAtScript.Get()};
  auto faceEachOther = [&] {
    for (LookAtScript* look : looks) {
      if (look != nullptr) look->InstantRotation();
    }
  };
  faceEachOther();
  for (LookAtScript* look : looks) {
    if (look == nullptr) continue;
    look->FacingSmmoth = false;
    look->TimerFloat = 0.0f;
  }
  self->Rebind();
  player->Rebind();
  // Written after both Rebind calls so that the rebinding cannot undo it. The defender's number is
  // the attacker's plus 1: 200 with 201, 202 with 203.
  self->SetInteger("SubmissionInt", attacker);
  player->SetInteger("SubmissionInt", defender);
  if (dropGuards) {
    self->SetBool("BlockUp", false);
    player->SetBool("BlockUp", false);
  }
  // The computer is set against the player, who stays where it is.
  Dir = computer.GetTransform().Position() - human.GetTransform().Position();
  faceEachOther();
  const engine::Vector3 unit = Dir.Normalized();
  // With the player at x = 0, the computer at x = 2 and a distance of 0.8, the unit vector is 1
  // and the computer moves to 0.8. The next line gives the player 0.8 - 0.8 = 0, its old place.
  computer.GetTransform().SetPosition(human.GetTransform().Position() + unit * distance);
  human.GetTransform().SetPosition(computer.GetTransform().Position() - unit * distance);
  if (CamScript) CamScript->MiddelPointsOnce = false;
  // Comes after the facing calls, so when ClinchStayPos is set its rotation overrides theirs for
  // the computer.
  if (ClinchStayPos) computer.GetTransform().SetRotation(ClinchStayPos->Rotation());
  Transcript::Current().Add(attacker == 200 ? "Grapple: the opponent starts a clinch"
                                            : "Grapple: the opponent starts a knee clinch");
  if (MiniGameBorderScript) MiniGameBorderScript->StartStay_Clinch_Attacker(0);
}

bool AICombat::PunchGate() const {
  // The division is in integers: a GroundFighterInt of 7 gives 8, so 9 punches are needed. The
  // test for above 0 comes first and prevents a division by zero.
  return GroundFighterInt > 0 && AI_Inputscript && AI_Inputscript->TotalPunches > kClinchPunchGate / GroundFighterInt;
}

void AICombat::ClinchCheck(float dt) {
  GroundTimerF += kClinchTimerRate * dt;
  const float distance = LookDistance();
  // Returning here leaves the timer running, so once it is ready the roll is made on the first
  // frame that meets all the other conditions.
  if (GroundTimerF <= kClinchTimerReady || !MidPositionScript || MidPositionScript->PlayersInTheRing != 2 ||
      NoEventBool || GroundBool2 || GroundStartedBool || !PlayerInState(2, "New State") ||
      distance <= kClinchMinDistance || distance >= kClinchMaxDistance || !PunchGate()) {
    return;
  }
  const int r = random->Range(0, 10000);
  // Integer division turns the roll into whole percent: with RandomGroundF at 20, rolls 0 to 1999
  // pass, about 20 percent.
  if (r <= kClinchRollTop && RandomGroundF > static_cast<float>(r / 100) && !NotCloseToTheEndOfTheRound &&
      player1HealthScript) {
    // One clinch chance per "CD" of the style order; the limits stop all but the first.
    const std::vector<std::string> order = player1HealthScript->SpecialGenerationList;
    for (const std::string& entry : order) {
      if (entry != "CD") continue;
      // The tests above are at least as strict as those in ClinchFunction, so it does not refuse
      // here. Raising NoTMoreThenOneClinchEvent2 stops later "CD" entries, and ClinchTwice2 limits
      // the total to GroundFighterInt.
      if (ClinchTwice2 < GroundFighterInt && NoTMoreThenOneClinchEvent2 == 0 && notmorenow == 0 && PunchGate()) {
        ClinchFunction();
        NoTMoreThenOneClinchEvent2 += 1;
        ClinchTwice2 += 1;
        NO_Clinch_Counter2 += 1;
      }
    }
  }
  GroundTimerF = kClinchTimerReset;
}

void AICombat::GroundDecisions(float dt) {
  AttackTimer += dt;
  // Gives 1 or 2 with about equal chance. It is rolled on each call, but just the value present
  // when the interval runs out is used.
  RandomAttack = random->Range(1499, 2499) / 1000;
  if (AttackTimer > kGroundDecisionInterval) {
    ON_GroundAI();
    AttackTimer = 0.0f;
  }
}

void AICombat::ON_GroundAI() {
  if (AI_Animator) AI_Animator->SetBool("BlockUp", false);
  BlockTimer = 0.0f;
  // Strictly more than needed: with neededSpecialPunches at 5, the sixth punch makes a special
  // ready.
  const bool ready = SpecialAttackPunches > neededSpecialPunches;
  Tackle* tackle = TackleScript.Get();
  auto regular = [tackle] {
    if (tackle != nullptr) tackle->RegularAttacks();
  };
  if (AI_IsON_TOP_Ground_Bool) {
    if (RandomAttack == 1) {
      if (ready) {
        if (tackle != nullptr) tackle->HammerSlamGroundF();
        SpecialAttackPunches = 0;
        Submission_ON_TopCounter += 1;
      } else {
        regular();
      }
      // Also called after a regular attack, so a pause that was due but found the player in
      // another state gets a new chance at the next decision.
      PauseTest(false);
    } else if (RandomAttack == 2) {
      if (ready) {
        Submission_ON_TopCounter += 1;
        if (tackle != nullptr) tackle->ElbowGround();
        SpecialAttackPunches = 0;
      } else {
        regular();
      }
      PauseTest(true);
    }
    return;
  }
  if (RandomAttack == 2) {
    if (!ready) {
      regular();
    } else if (PlayerInState(2, "IdleAttacker") || PlayerInState(2, "Ground_RightJab") ||
               PlayerInState(2, "GroundLeftJab")) {
      if (!TutorialBool && tackle != nullptr) tackle->Submission2(0);
      SpecialAttackPunches = 0;
    }
  } else if (RandomAttack == 1) {
    regular();
  }
}

void AICombat::PauseTest(bool afterElbow) {
  // Gives the player a breather after three specials from the top, and waits until the player is
  // in one of the defender states before it begins.
  if (Submission_ON_TopCounter < kSpecialsBeforePause) return;
  if (!PlayerInState(2, "IdleDefender") && !PlayerInState(2, "RightPunchDefender") &&
      !PlayerInState(2, "LeftPunchDefender")) {
    return;
  }
  Submission_ON_TopCounter = 0;
  // Update skips GroundDecisions while this is set, so AttackTimer stays at -3 and begins to count
  // once the flag is cleared.
  DeactivateGroundForNow = true;
  AttackTimer = kGroundPauseTimer;
  if (afterElbow) SpecialAttackPunches = 0;
}

}  // namespace game
