/*
 * Turns the player's buttons into animator parameters for the player's fighter, times the guard
 * and the dodge, and starts clinches and takedowns. The button methods set a state and its timer;
 * Update counts the timers down, draws the bars and ends the state. Guard and dodge exclude each
 * other: BlockUP clears DodgeBool, DodgeUP calls ResetBlock, and a punch resets both. The grapple
 * methods meet in StartGrapple, which stops the normal fight for both fighters; ColliderON gives
 * back the hitboxes and the computer's movement and attacks.
 */
#include "game/fight_controls/Controller.h"

#include <cstdio>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/stores/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Stores.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/HitScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/LookAtScript.h"
#include "game/fight/MidPosition.h"
#include "game/fight/RoundTimer.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/CornerMiniGame.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/modes/TutorialScript.h"
#include "game/presentation/CameraScript.h"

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

// Indexed by the codes of SendInput (release) and SendInput2 (press), so the order matters: 0
// forward, 1 backward, 2 left, 3 right.
constexpr const char* kPadBools[] = {"ForwardBool", "BackwardBool", "LeftBool", "RightBool"};

}  // namespace

// Alternates hands on repeated presses: the right punch is sent if the left one is already
// requested or its state is playing on layer 0, otherwise the left. TapJabHead first sends 1; a
// second tap finds Attack at 1 and sends 4; a third sends 1 again unless LeftJab is still playing.
// leftState must be the state's exact name in the animator.
void Controller::Punch(std::int32_t left, std::int32_t right, const char* leftState) {
  // Guard and dodge are dropped before NoPunchesKnockedOn is tested, so even a refused punch ends
  // them.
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

// Pressing again while the guard is up restarts its full time and its count, because BlockTimer
// and BlockCounter2 are both set anew.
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
  // Update takes off half a unit per second, so 1 holds the guard for 2 s, each 0.5 of
  // ExtraBlockTime adds 1 s, and the tutorial's 6 lasts 12 s.
  BlockTimer = TutorialBool ? 6.0f : 1.0f + ExtraBlockTime;
  Show(BlockBarBorderGO.Get(), true);
  Fill(BlockBar.Get(), 0.0f);
}

// May be called with no guard up, as Punch and DodgeUP do. Clearing BlockCounter2 here also keeps
// the limit test in Update from firing again on the next frame.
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
  // Looked up again after the wait, because PlayerAnimator may have been cleared or pointed
  // elsewhere in the meantime.
  InputScript* input = PlayerAnimator ? PlayerAnimator->GetGameObject().GetComponent<InputScript>() : nullptr;
  // A later tap or another writer of the chance keeps its own value.
  if (input != nullptr && input->DodgeChance == 100.0f) input->DodgeChance = 0.0f;
}

void Controller::DodgeUP() {
  if (!YouCanDodgeAgain) return;
  ResetBlock();
  DodgeBool = true;
  // The tutorial hears of every accepted dodge, before the dodge plays.
  if (TutorialBool && totorialS) totorialS->SendEndOfDodingEvent();
  if (PlayerAnimator) {
    PlayerAnimator->SetBool("BlockUp", false);
    if (PlayerAnimator->LayerCount() > 1) PlayerAnimator->SetLayerWeight(1, 1.0f);
    PlayerAnimator->SetTrigger("DodgeStart");
  }
  waitABitDodgeF = 0.0f;
  // The dodge runs down at half speed, so 1 lasts 2 s. The cooldown set below runs at full speed
  // for 4.5 s, so it outlasts the dodge as long as ExtraTimeDodgeF stays under 1.25.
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

// After the wait, and outside the tutorial, collects the camera objects under allCamsGO. A camera
// counts if it is on a direct child or on that child's first child; deeper ones are not found.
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
  // Below a fifth of the starting energy (under 20 of 100) the bool is cleared on every frame, so
  // a guard raised then lasts only until the next Update.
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
  // Ends the guard by count instead of time: with ExtraBlockCounter 0 it falls once BlockCounter2
  // reaches 2, with 1 once it reaches 3. ResetBlock clears BlockingUp, so the timer step below is
  // skipped in that frame.
  if (health != nullptr && health->BlockCounter2 >= ExtraBlockCounter + 2) ResetBlock();
  if (BlockingUp) {
    BlockTimer -= 0.5f * dt;
    Fill(BlockBar.Get(), BlockTimer);
    if (BlockTimer <= 0.0f) ResetBlock();
  }
  // Outside the tutorial the block button works only while no attack is requested. Both flags are
  // set because ButtonPressedHandler tests both before it passes a press on.
  if (!TutorialBool && PlayerAnimator) {
    engine::GameObject* button = BlockButtonObject();
    if (engine::Button* b = button ? button->GetComponent<engine::Button>() : nullptr) {
      const bool free = PlayerAnimator->GetInteger("Attack") == 0;
      b->SetInteractable(free);
      b->SetEnabled(free);
    }
  }
  if (DodgeBool) {
    // Time spent in layer 2's "New State" is added up, and past 0.35 s the dodge is triggered
    // again, so the move repeats until DodgeTimer runs out.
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
  // Sent after the timer above, so a dodge that has just run out is reported as ended in the same
  // frame.
  if (OtherPlayerInputScript) OtherPlayerInputScript->DummyDodgeActive = DodgeBool;
  GroundButtonsAvailability();
  // The clinch position fix: the player glides onto its clinch spot for 1.5 s.
  if (ClinchPosFixBool) {
    if (PlayerAnimator && ClinchStayPos) {
      engine::Transform& t = PlayerAnimator->GetTransform();
      // SmoothV carries the glide's speed from one frame to the next. SmoothF measures time alone,
      // so the fix ends after 1.5 s even if the spot hasn't been reached.
      t.SetPosition(engine::Vector3::SmoothDamp(t.Position(), ClinchStayPos->Position(), SmoothV, 1.5f, dt));
    }
    SmoothF += dt;
    if (SmoothF > 1.5f) {
      ClinchPosFixBool = false;
      SmoothF = 0.0f;
    }
  }
#ifndef NDEBUG
  DevelopmentKeys();
#endif
}

// Switches off the hitboxes of both fighters. HitCheckBool is cleared as well, so it isn't still
// set when ColliderON enables the objects again, and any requested attack is cancelled on both
// animators.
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

// Undoes only part of StartGrapple: the touch script, joystick, buttons, capsule triggers and
// kinematic bodies are not restored here.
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

// A clinch button is usable at grappling distance, a takedown button also needs both fighters
// inside the ring; neither while the opponent is in a grapple or hit pose.
void Controller::GroundButtonsAvailability() {
  if (!PlayerAnimator) return;
  HealthScript* health = HealthOf(PlayerAnimator.Get());
  const LookAtScript* look = PlayerAnimator->GetGameObject().GetComponent<LookAtScript>();
  // Without a LookAtScript the distance counts as 0, which fails the test for more than 0.35 and
  // so disables the buttons.
  const float distance = look != nullptr ? look->Distance : 0.0f;
  const bool opponentFree = OtherPlayerAnimC && OtherPlayerAnimC->LayerCount() > 2 &&
                            OtherPlayerAnimC->GetCurrentAnimatorStateInfo(2).IsName("New State");
  for (const auto* slot : {&GroundBtnGO1, &GroundBtnGO2, &GroundBtnGO3}) {
    engine::GameObject* object = slot->Get();
    if (object == nullptr) continue;
    auto* image = object->GetComponent<engine::Image>();
    const auto& sprite = image != nullptr ? image->GetSprite() : nullptr;
    // The kind of button is read from the picture it shows, not from its slot: either clinch
    // sprite makes it a clinch button, any other or missing picture a takedown button. Changing a
    // sprite therefore changes the rule that applies.
    const bool clinch = health != nullptr && sprite != nullptr &&
                        (sprite == health->ClinchImage || sprite == health->Clinch_Knee_Image);
    bool available = distance > 0.35f && distance < 1.5f && opponentFree;
    if (!clinch) available = available && MidPositionScript && MidPositionScript->PlayersInTheRing == 2;
    if (auto* button = object->GetComponent<engine::Button>()) button->SetEnabled(available);
    if (image != nullptr) image->SetColor(available ? engine::Color::White() : engine::Color::Grey());
  }
}

void Controller::ClinchFunction() {
  StartGrapple(Grapple::Clinch);
}

void Controller::Clinch_Knee_Kick() {
  StartGrapple(Grapple::KneeClinch);
}

void Controller::GroundFunction() {
  StartGrapple(Grapple::Slam);
}

void Controller::GroundFunction_ThrowDown() {
  StartGrapple(Grapple::Throw);
}

void Controller::GroundFunction_TripTakedown() {
  StartGrapple(Grapple::Trip);
}

// Goes through TakeDownList in turn, one entry per call. With the list {1, 3} the calls give slam,
// trip, slam: the counter stands at 2 after the second, and the range test sets it back to 0 at
// the start of the third. An entry outside 1 to 3 starts nothing but still uses up its turn.
void Controller::GroundTakeDowns() {
  if (GroundTakeDown_Counter < 0 || static_cast<std::size_t>(GroundTakeDown_Counter) >= TakeDownList.size()) {
    GroundTakeDown_Counter = 0;
  }
  // No takedown move: nothing to start (the button is never offered then).
  if (TakeDownList.empty()) return;
  switch (TakeDownList[static_cast<std::size_t>(GroundTakeDown_Counter)]) {
    case 1:
      GroundFunction();
      break;
    case 2:
      GroundFunction_ThrowDown();
      break;
    case 3:
      GroundFunction_TripTakedown();
      break;
    default:
      break;
  }
  ++GroundTakeDown_Counter;
}

// Common start of the five grapples; nothing is changed unless both animators are set. Controls,
// computer and hitboxes are stopped first, then the bodies are taken out of the physics, the
// animators started and the fighters placed, and the mini-game begins last.
void Controller::StartGrapple(Grapple kind) {
  engine::Animator* player = PlayerAnimator.Get();
  engine::Animator* opponent = OtherPlayerAnimC.Get();
  if (player == nullptr || opponent == nullptr) return;
  engine::GameObject& p1 = player->GetGameObject();
  engine::GameObject& p2 = opponent->GetGameObject();
  const bool clinch = kind == Grapple::Clinch || kind == Grapple::KneeClinch;
  AICombat* computer = p2.GetComponent<AICombat>();

  player->SetBool("RejectTacle", false);
  opponent->SetBool("RejectTacle", false);
  if (auto* input = p1.GetComponent<InputScript>()) input->NoEventBool = true;
  if (computer != nullptr) computer->NoEventBool = true;
  if (kind == Grapple::Clinch && roundTimerScript && roundTimerScript->timer <= 10.0f) {
    roundTimerScript->SlowDownClinch();
  }
  if (!clinch) {
    if (camScript) camScript->Player1TopBool = true;
    if (computer != nullptr) computer->DeactivateGroundForNow = false;
  }
  if (touchscript) touchscript->SetEnabled(false);
  Show(JoyStickGO.Get(), false);
  if (auto* tackle = p1.GetComponent<Tackle>()) Show(tackle->AllButtonsGO.Get(), false);
  if (auto* movement = p2.GetComponent<AIMovement>()) movement->SetEnabled(false);
  if (computer != nullptr) {
    computer->NoAttacksAIBool2 = true;
    if (!clinch) computer->AttackTimer = 0.0f;
  }
  if (kind == Grapple::KneeClinch) {
    if (auto* tackle = p2.GetComponent<Tackle>()) tackle->Player1_LAY_On_Ground_Bool = false;
  }
  ColliderOff();
  for (engine::GameObject* fighter : {&p1, &p2}) {
    // A trigger capsule no longer pushes others away and a kinematic body ignores forces, so
    // physics can't part the fighters when they are placed as close as 0.7 below.
    if (auto* capsule = fighter->GetComponent<engine::CapsuleCollider>()) capsule->SetIsTrigger(true);
    if (auto* body = fighter->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
  }
  LookAtScript* look1 = p1.GetComponent<LookAtScript>();
  LookAtScript* look2 = p2.GetComponent<LookAtScript>();
  auto faceEachOther = [&] {
    for (LookAtScript* look : {look1, look2}) {
      if (look != nullptr) look->InstantRotation();
    }
  };
  faceEachOther();
  for (LookAtScript* look : {look1, look2}) {
    if (look == nullptr) continue;
    look->FacingSmmoth = false;
    look->TimerFloat = 0.0f;
  }
  // Both animators are rebound before the grapple's parameters are written, so the rebind can't
  // wipe what starts the clips.
  player->Rebind();
  opponent->Rebind();
  // The parameters come in pairs for attacker and defender: 200 with 201, 202 with 203, and one
  // trigger each for a takedown. Change them together, or the two fighters no longer play matching
  // halves.
  switch (kind) {
    case Grapple::Clinch:
      player->SetInteger("SubmissionInt", 200);
      opponent->SetInteger("SubmissionInt", 201);
      player->SetBool("BlockUp", false);
      opponent->SetBool("BlockUp", false);
      break;
    case Grapple::KneeClinch:
      player->SetInteger("SubmissionInt", 202);
      opponent->SetInteger("SubmissionInt", 203);
      break;
    case Grapple::Slam:
      player->SetTrigger("SlamAttacker");
      opponent->SetTrigger("SlamDefender");
      break;
    case Grapple::Throw:
      player->SetTrigger("ThrowDownAttacker");
      opponent->SetTrigger("ThrowDownDefender");
      break;
    case Grapple::Trip:
      player->SetTrigger("TripTakeDownAttacker");
      opponent->SetTrigger("TripTakeDownDefender");
      break;
  }
  // The player is set against the opponent, which stays where it is.
  const float distance = kind == Grapple::Clinch ? 0.7f : kind == Grapple::KneeClinch ? 0.8f : 1.35f;
  const engine::Vector3 at = p2.GetTransform().Position();
  // dir points from the opponent to the player. In a clinch with the opponent at x = 0 and the
  // player at x = 2, dir is 1 and the player lands at 0.7; the opponent is then set to 0.7 - 0.7 =
  // 0, where it stood.
  const engine::Vector3 dir = (p1.GetTransform().Position() - at).Normalized();
  p1.GetTransform().SetPosition(at + dir * distance);
  p2.GetTransform().SetPosition(p1.GetTransform().Position() - dir * distance);
  if (clinch) faceEachOther();
  if (CamScript) CamScript->MiddelPointsOnce = false;
  // Indexed by the value of Grapple, so a new kind needs its name at the matching place.
  static constexpr const char* kNames[] = {"a clinch", "a knee clinch", "a slam takedown", "a throw takedown",
                                           "a trip takedown"};
  Transcript::Current().Add(std::string("Grapple: the player starts ") + kNames[static_cast<int>(kind)]);
  if (clinch) {
    // Comes after faceEachOther, so the spot's rotation wins over the one that faces the opponent.
    // ClinchPosFixBool then has Update glide the player to the spot's position.
    if (ClinchStayPos) p1.GetTransform().SetRotation(ClinchStayPos->Rotation());
    ClinchPosFixBool = true;
    if (MiniGameBorderScript) MiniGameBorderScript->StartStay_Clinch_Attacker(1);
  } else {
    for (LookAtScript* look : {look1, look2}) {
      if (look != nullptr) look->TimerFloat = 0.0f;
    }
    faceEachOther();
    if (MiniGameBorderScript) MiniGameBorderScript->StartMiniGameTackleDown();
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
    // Serves both edges: GetKeyDown is true on the press and raises the guard, false on the
    // release and lowers it. BlockingUp isn't set, so the guard timer doesn't run.
    PlayerAnimator->SetBool("BlockUp", Input::GetKeyDown("q"));
  }
  if (Input::GetKeyDown("0") && OtherPlayerAnimC) {
    // Both fighters into the ground clinch, free to move and then held upright.
    PlayerAnimator->SetInteger("GroundInt", 202);
    OtherPlayerAnimC->SetInteger("GroundInt", 201);
    for (engine::Animator* animator : {PlayerAnimator.Get(), OtherPlayerAnimC.Get()}) {
      if (auto* body = animator->GetGameObject().GetComponent<engine::Rigidbody>()) {
        body->SetConstraints(engine::RigidbodyConstraints::None);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
      }
    }
  }
  if (Input::GetKeyDown("r")) ClinchFunction();
  if (Input::GetKeyDown("t")) {
    if (Tackle* tackle = PlayerAnimator->GetGameObject().GetComponent<Tackle>()) tackle->Submission1();
  }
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
      // Runs after the "d" row has set the bool, so a press of "d" at a distance of 0.5 is undone
      // in the same frame.
      const LookAtScript* look = PlayerAnimator->GetGameObject().GetComponent<LookAtScript>();
      if (look != nullptr && look->Distance < 0.75f) PlayerAnimator->SetBool("StepForward", false);
    }
  }
}

}  // namespace game
