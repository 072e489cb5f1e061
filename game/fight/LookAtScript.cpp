/*
 * Turns the owner toward OtherOpponent in FixedUpdate and feeds the measured distance to the
 * animator. One step counter paces the work: a fighter measures and turns on the same thinned-out
 * steps, while a referee turns on every step and only measures on some. ResetSmooth starts a
 * gradual turn that T and TimerFloat then carry from one measured step to the next;
 * InstantRotation bypasses that timer. Both turning paths take their goal from TargetRotation. The
 * face expressions are separate from the turning and go through Expression.
 */
#include "game/fight/LookAtScript.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/common/FighterStats.h"
#include "game/common/GameModeFile.h"
#include "game/common/TransformDeepChildExtension.h"
#include "game/fight/InputScript.h"
#include "game/fight/SpawnScript.h"
#include "game/fight_controls/Controller.h"

namespace game {

namespace {

constexpr int kFighterCadence = 3;
constexpr int kRefereeCadence = 8;
constexpr float kInjuredDistance = 1.85f;
constexpr float kSmoothDivisor = 1.5f;
constexpr float kSmoothEnd = 2.0f;

}  // namespace

void LookAtScript::FixedUpdate() {
  noteachFrame += 1;
  bool measured = false;
  if (!isRef) {
    // On two of three steps a fighter leaves here, so its turn below is skipped too, not only the
    // measuring.
    if (noteachFrame % kFighterCadence != 0) {
      return;
    }
    noteachFrame = 0;
    MeasureDistance();
    measured = true;
    if (PlayerAnimator) {
      engine::Animator* other = OtherOpponent ? OtherOpponent->GetComponent<engine::Animator>() : nullptr;
      const bool injured = other != nullptr && other->GetBool("Injured");
      // While the other fighter is injured the animator gets the fixed 1.85, but Distance keeps
      // the measured value.
      PlayerAnimator->SetFloat("MovementDistance", injured ? kInjuredDistance : Distance);
    }
  } else if (noteachFrame % kRefereeCadence == 0) {
    noteachFrame = 0;
    MeasureDistance();
    measured = true;
  }
  // T grows on measured steps only. T = 0.75 gives TimerFloat 0.5, half of the remaining turn;
  // from T = 1.5 the clamp below makes the turn complete. At T = 2 the timer ends and TimerFloat
  // stays at 2, so later turns are full until ResetSmooth lowers it.
  if (measured && FacingSmmoth) {
    T += engine::Time::DeltaTime();
    TimerFloat = T / kSmoothDivisor;
    if (T >= kSmoothEnd) {
      FacingSmmoth = false;
      T = 0.0f;
      TimerFloat = kSmoothEnd;
    }
  }
  engine::Quaternion target;
  if (!TargetRotation(target)) {
    return;
  }
  newRotation = target;
  engine::Transform& own = GetTransform();
  own.SetRotation(engine::Quaternion::Lerp(own.Rotation(), target, std::clamp(TimerFloat, 0.0f, 1.0f)));
}

void LookAtScript::MeasureDistance() {
  if (OtherOpponent) {
    Distance = engine::Vector3::Distance(GetTransform().Position(), OtherOpponent->GetTransform().Position());
  }
}

bool LookAtScript::TargetRotation(engine::Quaternion& target) const {
  if (!OtherOpponent) {
    return false;
  }
  const engine::Vector3 direction = OtherOpponent->GetTransform().Position() - GetTransform().Position();
  const engine::Vector3 hint = engine::Vector3::Forward();
  // Rejects a zero direction and one parallel to the hint, ahead or behind, because the two
  // vectors then define no plane to build a look rotation from.
  if (direction.Normalized().SqrMagnitude() == 0.0f ||
      engine::Vector3::Cross(hint, direction.Normalized()).Normalized().SqrMagnitude() == 0.0f) {
    return false;
  }
  engine::Quaternion look = engine::Quaternion::LookRotation(direction, hint);
  // Keeping only y and w leaves the turn about the vertical axis. The result can be shorter than
  // unit length, which is why InstantRotation normalizes it.
  look.x = 0.0f;
  look.z = 0.0f;
  target = look;
  return true;
}

void LookAtScript::InstantRotation() {
  engine::Quaternion target;
  if (TargetRotation(target)) {
    GetTransform().SetRotation(target.Normalized());
  }
}

void LookAtScript::ResetSmooth() {
  // The referee turns by this quarter until its next measured step computes TimerFloat from T
  // again.
  TimerFloat = 0.25f;
  FacingSmmoth = true;
}

void LookAtScript::Z_Pain() {
  if (!isRef) {
    Expression("Pain", true);
  }
}

void LookAtScript::Z_Angry() {
  Expression("Angry", false);
}

void LookAtScript::Expression(const char* state, bool /*isPain*/) {
  if (!GameModeFile::Exists() || GameModeFile::Read() == "Prison_Challenge") {
    return;
  }
  if (MeshAnimator) {
    MeshAnimator->Play(state);
  }
  // The beard follows with its own "Angry" for both expressions.
  const auto* input = GetGameObject().GetComponent<InputScript>();
  if (input == nullptr || !input->ControllerScript) {
    return;
  }
  const auto* spawn = input->ControllerScript->GetGameObject().GetComponent<SpawnScript>();
  if (spawn == nullptr) {
    return;
  }
  // AI_Bool picks the second player's record, so the beard name belongs to the fighter this script
  // sits on.
  const FighterStats* record = input->AI_Bool ? spawn->Script_Prefab_Player2.Get() : spawn->Script_Prefab_Player1.Get();
  if (record == nullptr || record->Beard_Name.empty()) {
    return;
  }
  if (engine::Transform* beard = TransformDeepChildExtension::FindDeepChild(GetTransform(), record->Beard_Name)) {
    if (auto* animator = beard->GetGameObject().GetComponent<engine::Animator>()) {
      animator->Play("Angry");
    }
  }
}

}  // namespace game
