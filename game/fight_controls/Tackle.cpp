/*
 * Runs the grapple of two fighters from the takedown struggle through strikes and holds on the
 * ground back to standing. Player1AnimC belongs to the fighter acting through this component and
 * Player2AnimC to its partner; AiBool says whether the acting one is the computer. Steps are
 * callable by name, and timed ones are coroutines that start the next step after a wait.
 * ActivateGroundLogic freezes the pair and switches the controls off, and EndGround reverses that,
 * reached through EndGroundDelay. DeactivateGround is the forced way out and does its restoring at
 * once, except for the delayed facing.
 */
#include "game/fight_controls/Tackle.h"

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualJoystick.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/TutorialScript.h"
#include "game/presentation/CameraScript.h"

namespace game {

namespace {

using engine::Animator;
using engine::GameObject;
using engine::RigidbodyConstraints;

// Turns a missing animator into a null object, which the helpers below accept, so calls can be
// chained without a check at each step.
GameObject* ObjectOf(Animator* animator) {
  return animator != nullptr ? &animator->GetGameObject() : nullptr;
}

// Null in, null out: one test of the result covers a missing animator, a missing object and a
// missing component.
template <class T>
T* On(GameObject* fighter) {
  return fighter != nullptr ? fighter->GetComponent<T>() : nullptr;
}

void Show(GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Replaces only y, so a fighter keeps its place in the ring while it changes between
// kStandingHeight and kGroundHeight.
void SetHeight(GameObject* fighter, float height) {
  if (fighter == nullptr) return;
  engine::Transform& t = fighter->GetTransform();
  engine::Vector3 p = t.Position();
  p.y = height;
  t.SetPosition(p);
}

// Removes the pitch and roll of a lying pose but keeps the heading: angles (80, 35, 10) become (0,
// 35, 0).
void KeepYaw(GameObject* fighter) {
  if (fighter == nullptr) return;
  engine::Transform& t = fighter->GetTransform();
  t.SetEulerAngles(engine::Vector3(0.0f, t.EulerAngles().y, 0.0f));
}

void SetTrigger(GameObject* fighter, bool trigger) {
  if (auto* capsule = On<engine::CapsuleCollider>(fighter)) capsule->SetIsTrigger(trigger);
}

// Puts a fighter on a spot: its rotation, then its position (or position only).
void PlaceAt(GameObject* fighter, const engine::Transform* spot, bool rotation = true) {
  if (fighter == nullptr || spot == nullptr) return;
  if (rotation) fighter->GetTransform().SetRotation(spot->Rotation());
  fighter->GetTransform().SetPosition(spot->Position());
}

// An unassigned spot becomes null, which PlaceAt takes as nothing to do.
const engine::Transform* TransformOf(const engine::Ref<GameObject>& object) {
  return object ? &object->GetTransform() : nullptr;
}

// The action is a plain function pointer, so a lambda passed here must not capture anything.
void Lookup(GameObject* fighter, void (*action)(LookAtScript&)) {
  if (auto* look = On<LookAtScript>(fighter)) action(*look);
}

void ResetJoystick(GameObject* joystick) {
  if (joystick == nullptr) return;
  Show(joystick, true);
  if (auto* stick = joystick->GetComponentInChildren<engine::VirtualJoystick>(true)) stick->Reset();
}

// What a release ends, by the grapple the fighter's animator still plays.
std::string ReleaseLine(const Animator* animator) {
  // The names are compared with the animator's state names, so the spellings here and in the
  // animator have to stay the same.
  static constexpr const char* kClinch[] = {"ClinchIdleAttacker", "KneeClinchAttacker", "ClinchIdleDefnder"};
  static constexpr const char* kTakedown[] = {"SlamAttacker",      "SlamDefender",         "ThrowDownAttacker",
                                              "ThrowDownDefender", "TripTakeDownAttacker", "TripTakeDownDefender"};
  // Layer index 2 exists only from three layers up, hence the count check before the state is
  // read. A clinch or takedown state still active there decides the text; another state, too few
  // layers or no animator falls through to the ground line.
  if (animator != nullptr && animator->LayerCount() > 2) {
    const engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(2);
    for (const char* name : kClinch) {
      if (state.IsName(name)) return "Clinch over: both fighters stand";
    }
    for (const char* name : kTakedown) {
      if (state.IsName(name)) return "Takedown refused: both fighters stand";
    }
  }
  return "Ground over: both fighters stand up";
}

const char* Who(bool computer) {
  return computer ? "the opponent" : "the player";
}

// "an armbar", "a kneebar".
std::string WithArticle(const std::string& name) {
  // The empty test has to come first, because front() on an empty string is undefined. The choice
  // goes by the first letter, not by the sound.
  const bool vowel = !name.empty() && std::string_view("aeiouAEIOU").find(name.front()) != std::string_view::npos;
  return (vowel ? "an " : "a ") + name;
}

}  // namespace

// The strings are the names by which the methods can be called, so changing one here also means
// changing it wherever it is used as text.
void Tackle::RegisterMethods(engine::MethodTable& table) {
  table.Add("Player1GroundAttack", &Tackle::Player1GroundAttack);
  table.Add("EndGroundDelay", &Tackle::EndGroundDelay);
  table.Add("ExtraDelayEndGround", &Tackle::ExtraDelayEndGround);
  table.Add("EndGround", &Tackle::EndGround);
  table.Add("ActivatePhyisics", &Tackle::ActivatePhyisics);
  table.Add("SubmissionEndOF", &Tackle::SubmissionEndOF);
  table.Add("RejectTacle", &Tackle::RejectTacle);
  table.Add("ContinueGround", &Tackle::ContinueGround);
  table.Add("ContinueGroundDelay", &Tackle::ContinueGroundDelay);
  table.Add("ActivateGroundLogic", &Tackle::ActivateGroundLogic);
  table.Add("Correcty_MY_POSITION", &Tackle::Correcty_MY_POSITION);
  table.Add("HammerSlamGroundF", &Tackle::HammerSlamGroundF);
  table.Add("ElbowGround", &Tackle::ElbowGround);
  table.Add("EndOFGroundSpecial", &Tackle::EndOFGroundSpecial);
  table.Add("RandomSubmission", &Tackle::RandomSubmission);
  table.Add("Submission1", &Tackle::Submission1);
  table.Add("Submission2", &Tackle::Submission2);
  table.Add("Submission3", &Tackle::Submission3);
  table.Add("Submission4", &Tackle::Submission4);
  table.Add("Submission5", &Tackle::Submission5);
  table.Add("DeactivateGround", &Tackle::DeactivateGround);
  table.Add("GetOutOfGround_FromTop", &Tackle::GetOutOfGround_FromTop);
  table.Add("ContinueGroundIdle", &Tackle::ContinueGroundIdle);
  table.Add("DelayShoBorder", &Tackle::DelayShoBorder);
  table.Add("StartFirstCorrectioN", &Tackle::StartFirstCorrectioN);
  table.Add("ActivateRest", &Tackle::ActivateRest);
  table.Add("ActivateColliders", &Tackle::ActivateColliders);
  table.Add("CorrectyMyPosB", &Tackle::CorrectyMyPosB);
  table.Add("MoreIntensityBlock", &Tackle::MoreIntensityBlock);
  table.Add("LessIntensityBlock", &Tackle::LessIntensityBlock);
  table.Add("EndRegularAttack", &Tackle::EndRegularAttack);
  table.Add("EndGroundPunch", &Tackle::EndGroundPunch);
  table.Add("PlayGroundSound", &Tackle::PlayGroundSound);
  table.Add("PlayGrapSound", &Tackle::PlayGrapSound);
  table.Add("RegularAttacks", &Tackle::RegularAttacks);
  table.Add("TakeDownDamage", &Tackle::TakeDownDamage);
  table.Add("CheckDamageValue", &Tackle::CheckDamageValue);
  table.Add("FixTacklePosition", &Tackle::FixTacklePosition);
  table.Add("SendHealthScriptPassiv", &Tackle::SendHealthScriptPassiv);
}

// Applies one step to whichever of the two animators is assigned, the acting fighter first. As
// with Lookup, the lambda cannot capture, so values such as a layer weight have to be constants
// inside it.
void Tackle::BothAnimators(void (*action)(Animator&)) {
  if (Player1AnimC) action(*Player1AnimC);
  if (Player2AnimC) action(*Player2AnimC);
}

// The submissions call this straight after Rebind, so that the speeds are written into the rebound
// animators.
void Tackle::RestoreSpeeds() {
  // By fighter, not by side: on the computer's Tackle its own animator is Player1AnimC, but
  // its speed is Player2SpeedF.
  auto apply = [](GameObject* fighter, float speed) {
    if (auto* animator = On<Animator>(fighter)) {
      animator->SetFloat("Speed", speed);
      animator->SetFloat("MovementSpeed", speed);
    }
  };
  apply(Player1GO.Get(), Player1SpeedF);
  apply(Player2GO.Get(), Player2SpeedF);
}

// Drops the ground camera together with the three hold cameras that Submission can switch on, so
// an armbar view, for instance, does not outlast the release.
void Tackle::SetGroundFlagsOff() {
  if (!CamScript) return;
  CamScript->GroundBool = false;
  CamScript->Armbar_Cam_Bool = false;
  CamScript->Guitine_Cam_Bool = false;
  CamScript->Knee_Bar_Cam_Bool = false;
}

void Tackle::ShowStandUpButtons() {
  // GameOverBool holds the buttons back for one call only: it is used up here, and the next
  // release shows them again unless it has been set anew. The ground bar goes away in both cases.
  if (!GameOverBool) Show(AllButtonsGO.Get(), true);
  GameOverBool = false;
  Show(GroundBarGO.Get(), false);
}

// Clinch and ground strike damage.
void Tackle::Player1GroundAttack(std::int32_t PassivInt) {
  HealthScript* defender = On<HealthScript>(ObjectOf(Player2AnimC.Get()));
  // Regular strikes keep this value, since neither branch below changes it for them.
  float damage = DamageValue2;
  // Tested before the 700 case, so a hammer or elbow deals DamageValue2 whatever PassivInt is. The
  // flag is cleared here, which makes it count for a single hit.
  if (SpecialGroundPunches) {
    SpecialGroundPunches = false;
  } else if (PassivInt == 700) {
    float f = 0.0f;
    // The member CornerMiniGame hides the class of the same name inside this class, so the type
    // has to be written with its namespace.
    game::CornerMiniGame* bar = CornerMiniGame ? CornerMiniGame->GetComponent<game::CornerMiniGame>() : nullptr;
    if (bar != nullptr) {
      if (bar->Player1_Started_Clinch) {
        // An unmeasured bar (no full height) counts as empty.
        f = bar->MaxSizeF > 0.0f ? bar->BarHeight() / bar->MaxSizeF : 0.0f;
      } else {
        f = bar->RegenPowerClinch_AI;
      }
    }
    // f is the share of the clinch bar, or the AI's own value when player 1 did not start the
    // clinch. With a height of 30 out of 60, a multiplier of 1 and a punch damage of 2, this gives
    // 1 * (0.5 * 2) * 4 = 4. Without a bar component f stays 0, and so does the damage.
    damage = MultiplyDmgValue * (f * Damage_RegularPunches) * 4.0f;
  }
  // The damage is only stored on the defender here; no life is subtracted in this method.
  if (defender != nullptr) defender->LifeFloat2 = damage;
}

// The release sequence.
void Tackle::EndGroundDelay(float DelayT) {
  DelayTimeF = DelayT;
  SetGroundFlagsOff();
  BothAnimators([](Animator& a) { a.SetSpeed(1.0f); });
  GameObject* own = ObjectOf(Player1AnimC.Get());
  GameObject* other = ObjectOf(Player2AnimC.Get());
  KeepYaw(own);
  KeepYaw(other);
  // This vertical freeze applies until EndGround sets FreezeRotation in its place.
  if (auto* body = On<engine::Rigidbody>(own)) body->SetConstraints(RigidbodyConstraints::FreezePositionY);
  SetHeight(own, kStandingHeight);
  SetHeight(other, kStandingHeight);
  // The text depends on the state playing at this moment, so it is picked before the wait and not
  // in EndGround.
  Transcript::Current().Add(ReleaseLine(Player1AnimC.Get()));
  // Two independent timers start here. With the 2 second delay used by LetGoAfter, the event locks
  // open after 1.5 seconds, half a second before the stand-up restore.
  StartRoutine(EndGroundAfter(DelayTimeF));
  StartRoutine(ClearEventLockAfter(1.5f));
}

// Starts only the timer for the event locks; no stand-up restore is scheduled from here.
void Tackle::ExtraDelayEndGround() {
  StartRoutine(ClearEventLockAfter(1.5f));
}

engine::Routine Tackle::EndGroundAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  // The round state is read after the wait, not before it. If the round has ended in the meantime
  // the restore is dropped, so it does not switch fighters and buttons back on during the break.
  if (!StartScript::BetweenTheRoundBool()) EndGround();
}

engine::Routine Tackle::ClearEventLockAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  // Goes by Player1GO and Player2GO rather than by the animators, so the same two locks open
  // whichever fighter's Tackle started the timer. The locks also open between rounds.
  if (auto* input = On<InputScript>(Player1GO.Get())) input->NoEventBool = false;
  if (auto* combat = On<AICombat>(Player2GO.Get())) combat->NoEventBool = false;
}

// The stand-up restore.
void Tackle::EndGround() {
  BothAnimators([](Animator& a) { a.SetSpeed(1.0f); });
  GameObject* own = ObjectOf(Player1AnimC.Get());
  GameObject* other = ObjectOf(Player2AnimC.Get());
  // On the computer's Tackle the computer is the acting fighter, on the player's it is the
  // partner.
  if (auto* computer = On<AICombat>(AiBool ? own : other)) computer->notmorenow = 0;
  for (GameObject* fighter : {own, other}) {
    if (auto* health = On<HealthScript>(fighter)) health->ResetGroundBtns();
  }
  SetGroundFlagsOff();
  if (CamScript) CamScript->GroundTONormal_Cam();
  for (GameObject* fighter : {own, other}) {
    if (auto* look = On<LookAtScript>(fighter)) {
      look->SetEnabled(true);
      look->ResetSmooth();
    }
    SetTrigger(fighter, false);
  }
  // Takes back the frozen state of the ground game: gravity returns, physics moves the bodies
  // again, and only rotation stays locked so that collisions cannot tip the fighters over.
  for (GameObject* fighter : {own, other}) {
    if (auto* body = On<engine::Rigidbody>(fighter)) {
      body->SetUseGravity(true);
      body->SetConstraints(RigidbodyConstraints::None);
      body->SetConstraints(RigidbodyConstraints::FreezeRotation);
      body->SetIsKinematic(false);
    }
  }
  // A fighter without AICombat is skipped as a whole, so its AIMovement is not touched here
  // either. The partner comes first, then the acting fighter.
  for (GameObject* fighter : {other, own}) {
    auto* combat = On<AICombat>(fighter);
    if (combat == nullptr) continue;
    combat->GroundBool2 = false;
    combat->NoAttacksAIBool2 = false;
    combat->GroundStartedBool = false;
    combat->SetEnabled(true);
    if (auto* movement = On<AIMovement>(fighter)) movement->SetEnabled(true);
    ResetJoystick(JoyStickGO.Get());
    if (ControllerScript) ControllerScript->ColliderON();
  }
  if (touchscript) touchscript->SetEnabled(true);
  // Done again outside the loop, so the joystick comes back even when neither fighter has an
  // AICombat.
  ResetJoystick(JoyStickGO.Get());
  RestoreSpeeds();
  ShowStandUpButtons();
  ActivatePhyisics();
  Transcript::Current().Add("Stand-up fight resumes");
}

// Can also be called on its own by name. It frees the bodies but leaves the capsules' trigger
// setting as it is, unlike ActivateColliders.
void Tackle::ActivatePhyisics() {
  for (Animator* animator : {Player1AnimC.Get(), Player2AnimC.Get()}) {
    if (auto* body = On<engine::Rigidbody>(ObjectOf(animator))) {
      body->SetUseGravity(true);
      body->SetConstraints(RigidbodyConstraints::FreezeRotation);
      body->SetIsKinematic(false);
    }
  }
}

void Tackle::SubmissionEndOF() {
  // Clears the acting fighter's hold value, which Submission3 sets to 5 and LetGoAfter to 500.
  if (Player1AnimC) Player1AnimC->SetInteger("SubmissionInt", 0);
}

// The grab moment of a takedown: the clips nearly stop while the takedown struggle runs.
void Tackle::RejectTacle() {
  Show(AllButtonsGO.Get(), false);
  Show(CornerMiniGame.Get(), true);
  for (Animator* animator : {Player1AnimC.Get(), Player2AnimC.Get()}) {
    if (animator == nullptr) continue;
    // StartFirstCorrectioN is the counterpart: it sets FacingSmmoth to true and zeroes TimerFloat
    // in the same way.
    Lookup(ObjectOf(animator), [](LookAtScript& l) {
      l.FacingSmmoth = false;
      l.TimerFloat = 0.0f;
    });
    animator->SetBool("RejectTacle", false);
    // At 0.05 a one second clip would take twenty seconds, so the pair stays close to the grab
    // pose. Later steps such as ContinueGround, EndGroundDelay and DeactivateGround set the speed
    // back to 1.
    animator->SetSpeed(0.05f);
  }
}

void Tackle::ContinueGround() {
  // Clears what a hammer or elbow may have left set, so the new ground phase starts without a
  // strike in progress.
  RegularAttacksBool = false;
  BothAnimators([](Animator& a) { a.SetSpeed(1.0f); });
  StartRoutine(GroundCameraAfter(2.0f));
  Show(GroundBarGO.Get(), true);
  GameObject* own = ObjectOf(Player1AnimC.Get());
  GameObject* other = ObjectOf(Player2AnimC.Get());
  SetTrigger(own, false);
  SetTrigger(other, false);
  StartRoutine(ShowGroundBarAfter(1.45f));
  // From here the fighters are placed through their transforms, so gravity is off and the bodies
  // are kinematic; otherwise physics would work against the placement.
  for (GameObject* fighter : {own, other}) {
    if (auto* body = On<engine::Rigidbody>(fighter)) {
      body->SetUseGravity(false);
      body->SetIsKinematic(true);
    }
  }
  if (own != nullptr && TackleFinalPos) {
    own->GetTransform().SetPosition(TackleFinalPos->Position());
    own->GetTransform().SetRotation(TackleFinalPos->Rotation());
  }
  // Comes after the placement because it overrides the y just taken from TackleFinalPos; of that
  // spot only x, z and the rotation count.
  SetHeight(own, kGroundHeight);
  Transcript::Current().Add(std::string("Takedown: ") + Who(AiBool) + " takes the fight to the ground");
}

engine::Routine Tackle::GroundCameraAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  if (CamScript) CamScript->GroundBool = true;
}

engine::Routine Tackle::ShowGroundBarAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  // When the break has begun during the wait, the bar is left as it is.
  if (!StartScript::BetweenTheRoundBool()) Show(GroundBarGO.Get(), true);
}

void Tackle::ContinueGroundDelay() {
  StartRoutine(ContinueGroundAfter(1.25f));
}

engine::Routine Tackle::ContinueGroundAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  // The takedown goes on only if the round is still running when the wait is over, so a bell
  // within those 1.25 seconds keeps the pair from being sent to the ground.
  if (!StartScript::BetweenTheRoundBool()) ContinueGround();
}

// The pair lands; the ground game begins.
void Tackle::ActivateGroundLogic() {
  if (TutorialBool) {
    if (auto* tutorial = On<TutorialScript>(TutorialGO.Get())) tutorial->FreezeTutorial_Ground_PunchesHints();
  }
  // Touch input and the joystick stay off for the whole ground game; EndGround is where both are
  // switched on again.
  if (touchscript) touchscript->SetEnabled(false);
  Show(JoyStickGO.Get(), false);
  // Both bars are hidden first, and AiBool then brings back one: Passiv_Ground_Bar when the
  // computer is on top, Activ_Ground_Bar when the player is. This way a bar from an earlier
  // landing cannot stay beside the new one.
  Show(Passiv_Ground_Bar.Get(), false);
  Show(Activ_Ground_Bar.Get(), false);
  GameObject* own = ObjectOf(Player1AnimC.Get());
  GameObject* other = ObjectOf(Player2AnimC.Get());
  // Filled from whichever fighter carries an AICombat, so the code works from either side's
  // Tackle. It stays null when neither has one, hence the checks below.
  AICombat* computer = nullptr;
  for (GameObject* fighter : {own, other}) {
    if (auto* combat = On<AICombat>(fighter)) {
      combat->GroundBool2 = true;
      computer = combat;
    }
    if (auto* movement = On<AIMovement>(fighter)) movement->SetEnabled(false);
  }
  if (CamScript) CamScript->GroundBool = true;
  Show(AllButtonsGO.Get(), false);
  Show(GroundBarGO.Get(), true);
  // The partner's Tackle receives the same Player1_LAY_On_Ground_Bool, so both components agree on
  // who is underneath.
  Tackle* otherTackle = On<Tackle>(other);
  if (auto* health = On<HealthScript>(own)) health->ResetGroundBtns();
  if (AiBool) {
    Show(Passiv_Ground_Bar.Get(), true);
    Player1_LAY_On_Ground_Bool = true;
    if (otherTackle != nullptr) otherTackle->Player1_LAY_On_Ground_Bool = true;
    if (computer != nullptr) computer->AI_IsON_TOP_Ground_Bool = true;
  } else {
    Player1_LAY_On_Ground_Bool = false;
    if (otherTackle != nullptr) otherTackle->Player1_LAY_On_Ground_Bool = false;
    Show(Activ_Ground_Bar.Get(), true);
    if (computer != nullptr) computer->AI_IsON_TOP_Ground_Bool = false;
  }
  // The bodies are held completely while the ground clips play, so the fighters do not slide or
  // push each other away. A submission later reduces the freeze to rotation only.
  for (GameObject* fighter : {own, other}) {
    if (auto* body = On<engine::Rigidbody>(fighter)) {
      body->SetUseGravity(false);
      body->SetConstraints(RigidbodyConstraints::FreezeAll);
      body->SetIsKinematic(true);
    }
  }
  if (own != nullptr && TackleFinalPos) {
    own->GetTransform().SetPositionAndRotation(TackleFinalPos->Position(), TackleFinalPos->Rotation());
  }
  // Follows the placement, since that also wrote a height. The partner is not moved to a spot, but
  // it has to be lowered to the same level.
  SetHeight(own, kGroundHeight);
  SetHeight(other, kGroundHeight);
  for (Animator* animator : {Player1AnimC.Get(), Player2AnimC.Get()}) {
    // Index 8 needs at least nine layers, and an animator with fewer is left alone.
    // DeactivateGround lowers the weight to 0 again.
    if (animator != nullptr && animator->LayerCount() > 8) animator->SetLayerWeight(8, 0.9f);
  }
  Transcript::Current().Add(std::string("Landing: ") + Who(AiBool) + " is on top");
}

void Tackle::Correcty_MY_POSITION() {
  StartRoutine(StepBackAfter(0.35f));
}

engine::Routine Tackle::StepBackAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  // Only the computer's side steps back, by 0.1 against its own facing: looking along +z at z = 2
  // it ends at z = 1.9. The check comes after the wait, so it uses the state at that moment.
  if (AiBool && Player1AnimC) {
    engine::Transform& t = Player1AnimC->GetTransform();
    t.SetPosition(t.Position() - t.Forward() * 0.1f);
  }
}

// Ground specials of the top fighter: the first of each kind is a right one, then they alternate.
void Tackle::HammerSlamGroundF() {
  if (Player1AnimC) {
    // Jab triggers that are still waiting are cleared, so that a jab requested just before does
    // not play after the hammer.
    Player1AnimC->ResetTrigger("GroundJabRight");
    Player1AnimC->ResetTrigger("GroundJabLeft");
  }
  // The two flags end separately: SpecialGroundPunches is used up by the next Player1GroundAttack,
  // RegularAttacksBool stays set until EndOFGroundSpecial or another reset.
  SpecialGroundPunches = true;
  RegularAttacksBool = true;
  // An even count gives the right hand and an odd one the left: 0 right, 1 left, 2 right. Elbows
  // have their own counter, so a hammer does not change the side of the next elbow.
  const bool left = HammerCounter % 2 != 0;
  if (Player1AnimC) Player1AnimC->SetTrigger(left ? "GRHammerLeft" : "GRHammerRight");
  ++HammerCounter;
  Show(SuperBunchBtn2.Get(), false);
  Transcript::Current().Add(std::string("Ground: ") + Who(AiBool) +
                            (left ? " throws a left hammer" : " throws a right hammer"));
}

// Works like HammerSlamGroundF, including the cleared jabs and both flags, but hides
// SuperBunchBtn1 and counts with ElbowCounter.
void Tackle::ElbowGround() {
  if (Player1AnimC) {
    Player1AnimC->ResetTrigger("GroundJabRight");
    Player1AnimC->ResetTrigger("GroundJabLeft");
  }
  SpecialGroundPunches = true;
  RegularAttacksBool = true;
  const bool left = ElbowCounter % 2 != 0;
  if (Player1AnimC) Player1AnimC->SetTrigger(left ? "GRElbowLeft" : "GRElbowRight");
  ++ElbowCounter;
  Show(SuperBunchBtn1.Get(), false);
  Transcript::Current().Add(std::string("Ground: ") + Who(AiBool) +
                            (left ? " throws a left elbow" : " throws a right elbow"));
}

void Tackle::EndOFGroundSpecial() {
  // Ends the strike only; a damage flag that has not been used yet stays set for the next hit.
  RegularAttacksBool = false;
}

void Tackle::RandomSubmission() {
  // The tutorial gets the guillotine each time, and neither the list nor its counter is used.
  if (TutorialBool) {
    Submission4();
    return;
  }
  if (SubmissionList.empty()) return;
  // Holds are taken in list order and start over at the end; nothing is drawn at random here. With
  // the list {3, 1} the calls give guillotine, armbar, guillotine. A negative counter also
  // restarts at the first entry, which keeps the index below in range.
  if (SubmissionCounter < 0 || static_cast<std::size_t>(SubmissionCounter) >= SubmissionList.size()) {
    SubmissionCounter = 0;
  }
  const std::int32_t pick = SubmissionList[static_cast<std::size_t>(SubmissionCounter)];
  ++SubmissionCounter;
  // The list values are not the kinds that Submission expects: 2 leads to kind 5, the kneebar, and
  // 3 to kind 4, the guillotine. Another value starts nothing but still uses up its turn.
  switch (pick) {
    case 1:
      Submission1();
      break;
    case 2:
      Submission5();
      break;
    case 3:
      Submission4();
      break;
    default:
      break;
  }
}

void Tackle::Submission1() {
  Submission(1);
}
void Tackle::Submission4() {
  Submission(4);
}
void Tackle::Submission5() {
  Submission(5);
}

void Tackle::Submission(std::int32_t kind) {
  // One row holds all that differs between the holds apart from the placement. The last two fields
  // are pointers to members, so a row can name the camera flag and the bar flag to raise without a
  // branch for each hold.
  struct Hold {
    std::int32_t kind;
    const char* name;
    const char* attacker;
    const char* defender;
    bool CameraScript::*camera;
    bool game::CornerMiniGame::*flag;
  };
  static constexpr Hold holds[] = {{1, "armbar", "ArmbarAttacker", "ArmbarDefender", &CameraScript::Armbar_Cam_Bool,
                                    &game::CornerMiniGame::ArmBarBool},
                                   {4, "guillotine", "GuitineAttacker", "GuitineDefender",
                                    &CameraScript::Guitine_Cam_Bool, &game::CornerMiniGame::GuitineBool},
                                   {5, "kneebar", "KneebarAttacker", "KneebarDefender",
                                    &CameraScript::Knee_Bar_Cam_Bool, &game::CornerMiniGame::KneeBarBool}};
  const Hold* hold = nullptr;
  for (const Hold& h : holds) {
    if (h.kind == kind) hold = &h;
  }
  // An unknown kind leaves here, before the camera, the buttons or the animators have been
  // changed.
  if (hold == nullptr) return;
  game::CornerMiniGame* bar = CornerMiniGame ? CornerMiniGame->GetComponent<game::CornerMiniGame>() : nullptr;
  if (CamScript) (*CamScript).*(hold->camera) = true;
  if (bar != nullptr) bar->SubmissionEventInt = kind;
  Show(GroundBarGO.Get(), false);
  Show(SuperBunchBtn3.Get(), false);
  // The order matters: Rebind first, then the speeds, GroundInt and the triggers, so that these
  // are set on the rebound animators. GroundInt 0 ends a ground strike that was still requested.
  BothAnimators([](Animator& a) { a.Rebind(); });
  RestoreSpeeds();
  BothAnimators([](Animator& a) { a.SetInteger("GroundInt", 0); });
  if (Player1AnimC) Player1AnimC->SetTrigger(hold->attacker);
  if (Player2AnimC) Player2AnimC->SetTrigger(hold->defender);
  GameObject* own = ObjectOf(Player1AnimC.Get());
  for (GameObject* fighter : {own, ObjectOf(Player2AnimC.Get())}) {
    // Replaces the FreezeAll of the landing; whether the bodies are kinematic is not changed here.
    if (auto* body = On<engine::Rigidbody>(fighter)) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  }
  // Only the acting fighter is moved to the spot of its hold; the partner stays where it is.
  switch (kind) {
    case 1:
      PlaceAt(own, TransformOf(GroundArmbarPos));
      break;
    case 4:
      PlaceAt(own, TransformOf(GuitineStartPos));
      break;
    default:
      // Kind 5 arrives here. The kneebar takes just the position from its spot, and the fighter
      // keeps the rotation it has.
      PlaceAt(own, TransformOf(KneeBar_Start_Pos), false);
      break;
  }
  if (bar != nullptr) (*bar).*(hold->flag) = true;
  Transcript::Current().Add(std::string("Submission: ") + Who(AiBool) + " locks in " + WithArticle(hold->name));
  // The hold clips play for three seconds before the struggle begins. By then the bar already has
  // its kind and its flag.
  StartRoutine(SubmissionMiniGameAfter(3.0f));
}

// A hold outside the table: the clips are chosen by SubmissionInt, 5 for the attacker and 6 for
// the partner, instead of triggers. No camera flag or bar flag is raised, the guillotine's spot is
// reused, and the struggle starts after five seconds instead of three.
void Tackle::Submission3() {
  Show(GroundBarGO.Get(), false);
  Show(SuperBunchBtn3.Get(), false);
  BothAnimators([](Animator& a) { a.Rebind(); });
  RestoreSpeeds();
  BothAnimators([](Animator& a) { a.SetInteger("GroundInt", 0); });
  if (Player1AnimC) Player1AnimC->SetInteger("SubmissionInt", 5);
  if (Player2AnimC) Player2AnimC->SetInteger("SubmissionInt", 6);
  GameObject* own = ObjectOf(Player1AnimC.Get());
  for (GameObject* fighter : {own, ObjectOf(Player2AnimC.Get())}) {
    if (auto* body = On<engine::Rigidbody>(fighter)) body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  }
  PlaceAt(own, TransformOf(GuitineStartPos));
  Transcript::Current().Add(std::string("Submission: ") + Who(AiBool) + " locks in a hold");
  StartRoutine(SubmissionMiniGameAfter(5.0f));
}

engine::Routine Tackle::SubmissionMiniGameAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  // Tested after the wait, so a hold that was running when the round ended does not open a
  // struggle in the break.
  if (StartScript::BetweenTheRoundBool()) co_return;
  game::CornerMiniGame* bar = CornerMiniGame ? CornerMiniGame->GetComponent<game::CornerMiniGame>() : nullptr;
  if (bar == nullptr) co_return;
  // The computer's hold starts the Player2 variant, the player's hold the Player1 variant.
  if (AiBool) {
    bar->StartMiniGameDMG_Player2();
  } else {
    bar->StartMiniGameDMG_Player1();
  }
}

// The ground clinch from underneath.
void Tackle::Submission2(std::int32_t BtnInt) {
  // BtnInt selects the button to hide; a value outside 1 to 3 hides none, and the clinch starts
  // all the same.
  if (BtnInt == 3) Show(SuperPassivBtn3.Get(), false);
  if (BtnInt == 2) Show(SuperPassivBtn2.Get(), false);
  if (BtnInt == 1) Show(SuperPassivBtn1.Get(), false);
  Show(AllButtonsGO.Get(), false);
  Show(GroundBarGO.Get(), false);
  BothAnimators([](Animator& a) { a.Rebind(); });
  RestoreSpeeds();
  BothAnimators([](Animator& a) { a.SetInteger("GroundInt", 0); });
  // Here the acting fighter is the one underneath, the reverse of the submissions, so its animator
  // gets the bottom clip and the partner gets the top one.
  if (Player1AnimC) Player1AnimC->SetTrigger("GroundClinchBottom");
  if (Player2AnimC) Player2AnimC->SetTrigger("GroundClinchTop");
  // The partner is the one moved, with rotation and position; the fighter underneath stays in
  // place.
  if (EndGroundPosIdleGround) PlaceAt(ObjectOf(Player2AnimC.Get()), EndGroundPosIdleGround.Get());
  Show(CornerMiniGame.Get(), true);
  Transcript::Current().Add(std::string("Ground clinch: ") + Who(AiBool) + " ties up from underneath");
  game::CornerMiniGame* bar = CornerMiniGame ? CornerMiniGame->GetComponent<game::CornerMiniGame>() : nullptr;
  if (bar == nullptr) return;
  // AiBool means that the computer is underneath. The player has a separate entry for being on the
  // ground.
  if (AiBool) {
    bar->StartContinueMiniGame();
  } else {
    bar->StartContinueMiniGame_Player_On_Ground();
  }
}

void Tackle::ContinueGroundIdle() {
  // Takes over the position only, so the fighter keeps its present rotation.
  if (Player1AnimC && EndGroundPosIdleGround) {
    Player1AnimC->GetTransform().SetPosition(EndGroundPosIdleGround->Position());
  }
}

// The top fighter lets go.
void Tackle::GetOutOfGround_FromTop() {
  // Uses the same pair of clips as Submission2 but without a struggle. LetGoAfter follows after
  // 0.5 seconds and passes a delay of 2 to EndGroundDelay, so the stand-up restore comes 2.5
  // seconds after the call.
  BothAnimators([](Animator& a) { a.SetInteger("GroundInt", 0); });
  if (Player1AnimC) Player1AnimC->SetTrigger("GroundClinchBottom");
  if (Player2AnimC) Player2AnimC->SetTrigger("GroundClinchTop");
  Transcript::Current().Add(std::string("Ground: ") + Who(AiBool) + " lets go");
  StartRoutine(LetGoAfter(0.5f));
}

engine::Routine Tackle::LetGoAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  BothAnimators([](Animator& a) { a.SetInteger("SubmissionInt", 500); });
  SetGroundFlagsOff();
  EndGroundDelay(2.0f);
}

// The forced end of the ground game (round end, decision, ground finish).
void Tackle::DeactivateGround() {
  GameObject* own = ObjectOf(Player1AnimC.Get());
  GameObject* other = ObjectOf(Player2AnimC.Get());
  RegularAttacksBool = false;
  // The strike flag is cleared on both sides, because either fighter may have been in the middle
  // of a strike when the end was forced.
  if (auto* otherTackle = On<Tackle>(other)) otherTackle->RegularAttacksBool = false;
  for (GameObject* fighter : {own, other}) {
    SetHeight(fighter, kStandingHeight);
    KeepYaw(fighter);
  }
  BothAnimators([](Animator& a) { a.SetInteger("GroundInt", 0); });
  for (GameObject* fighter : {own, other}) {
    // The fighters may still overlap after the ground game, and as triggers their capsules do not
    // push each other apart. A trigger is not stopped by the floor either, so the vertical freeze
    // below holds them at standing height. ActivateRest, ActivateColliders and EndGround make the
    // capsules solid again.
    SetTrigger(fighter, true);
    if (auto* body = On<engine::Rigidbody>(fighter)) {
      body->SetConstraints(RigidbodyConstraints::None);
      body->SetConstraints(RigidbodyConstraints::FreezePositionY);
    }
  }
  if (CornerMiniGame) {
    // The bar is reset before its object is switched off, so the next grapple does not begin with
    // the remains of this one.
    if (auto* bar = CornerMiniGame->GetComponent<game::CornerMiniGame>()) bar->ResetMiniBarAll();
    CornerMiniGame->SetActive(false);
  }
  // The counterpart of RejectTacle, which sets this parameter to false at the grab.
  BothAnimators([](Animator& a) { a.SetBool("RejectTacle", true); });
  StartRoutine(FacingBackAfter(RotationDelayF));
  BothAnimators([](Animator& a) { a.SetSpeed(1.0f); });
  for (GameObject* fighter : {own, other}) {
    if (auto* health = On<HealthScript>(fighter)) health->ResetGroundBtns();
  }
  SetGroundFlagsOff();
  if (CamScript) {
    CamScript->GroundTONormal_Cam();
    if (auto* camera = CamScript->GetGameObject().GetComponent<Animator>()) camera->SetBool("CamShakeLoop", false);
  }
  if (other != nullptr) {
    if (auto* animator = On<Animator>(other)) {
      animator->SetInteger("Attack", 0);
      animator->Play("NoAttack");
    }
    // The partner's AICombat is switched off, where EndGround switches it on, so a computer
    // partner starts no attack after the forced end. AIMovement is enabled again below.
    if (auto* combat = On<AICombat>(other)) {
      combat->SetEnabled(false);
      combat->GroundBool2 = false;
      combat->NoAttacksAIBool2 = false;
      combat->GroundStartedBool = false;
    }
  }
  for (GameObject* fighter : {own, other}) {
    if (auto* movement = On<AIMovement>(fighter)) movement->SetEnabled(true);
  }
  RestoreSpeeds();
  ShowStandUpButtons();
  for (Animator* animator : {Player1AnimC.Get(), Player2AnimC.Get()}) {
    if (animator != nullptr && animator->LayerCount() > 8) animator->SetLayerWeight(8, 0.0f);
  }
}

engine::Routine Tackle::FacingBackAfter(float delay) {
  // Turning towards each other starts only after the delay. There is no test for the break between
  // rounds, because this routine also serves the end of a round.
  co_await engine::WaitForSeconds(delay);
  for (Animator* animator : {Player1AnimC.Get(), Player2AnimC.Get()}) {
    if (auto* look = On<LookAtScript>(ObjectOf(animator))) {
      look->SetEnabled(true);
      look->ResetSmooth();
    }
  }
}

void Tackle::DelayShoBorder() {
  // The same routine and delay as in ContinueGround, so the bar appears with the same timing when
  // only this step is called.
  StartRoutine(ShowGroundBarAfter(1.45f));
}

void Tackle::StartFirstCorrectioN() {
  for (Animator* animator : {Player1AnimC.Get(), Player2AnimC.Get()}) {
    Lookup(ObjectOf(animator), [](LookAtScript& l) {
      l.FacingSmmoth = true;
      l.TimerFloat = 0.0f;
    });
  }
}

void Tackle::ActivateRest() {
  // Makes both capsules solid and leaves gravity and constraints alone; ActivateColliders changes
  // those as well.
  SetTrigger(ObjectOf(Player1AnimC.Get()), false);
  SetTrigger(ObjectOf(Player2AnimC.Get()), false);
}

void Tackle::ActivateColliders() {
  if (ControllerScript) ControllerScript->ColliderON();
  for (Animator* animator : {Player1AnimC.Get(), Player2AnimC.Get()}) {
    GameObject* fighter = ObjectOf(animator);
    if (auto* body = On<engine::Rigidbody>(fighter)) {
      body->SetUseGravity(true);
      body->SetConstraints(RigidbodyConstraints::None);
      body->SetConstraints(RigidbodyConstraints::FreezeRotation);
      body->SetIsKinematic(false);
    }
    SetTrigger(fighter, false);
  }
}

void Tackle::CorrectyMyPosB() {
  if (!Player1AnimC) return;
  engine::Transform& t = Player1AnimC->GetTransform();
  // The step comes before the turn because it follows the current facing; after the 25 degree turn
  // the same step would lead to another spot. The computer moves 0.4 forward, the player 0.35.
  t.SetPosition(t.Position() + t.Forward() * (AiBool ? 0.4f : 0.35f));
  t.Rotate(engine::Vector3::Up(), 25.0f, engine::Space::World);
}

void Tackle::MoreIntensityBlock() {
  // Index 6 needs at least seven layers. LessIntensityBlock brings the weight down to 0.65, not to
  // 0, so the layer keeps part of its effect.
  if (Player1AnimC && Player1AnimC->LayerCount() > 6) Player1AnimC->SetLayerWeight(6, 1.0f);
}

void Tackle::LessIntensityBlock() {
  if (Player1AnimC && Player1AnimC->LayerCount() > 6) Player1AnimC->SetLayerWeight(6, 0.65f);
}

void Tackle::EndRegularAttack() {
  if (Player1AnimC) Player1AnimC->SetInteger("GroundInt", 0);
}

void Tackle::EndGroundPunch() {
  // Uses the animator on this component's own object, where EndRegularAttack goes through
  // Player1AnimC; it therefore works without that link.
  if (auto* animator = GetGameObject().GetComponent<Animator>()) animator->SetInteger("GroundInt", 0);
}

void Tackle::PlayGroundSound() {
  // Nothing plays unless both the source and the clip are assigned.
  if (Player1AudioSource && GroundSound) Player1AudioSource->PlayOneShot(GroundSound);
}

void Tackle::PlayGrapSound() {
  // This sound comes from the second audio source, so it is independent of the source used for the
  // ground sound.
  if (Player2AudioSource && GrapSound) Player2AudioSource->PlayOneShot(GrapSound);
}

}  // namespace game
