#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/fight_controls/AIRandom.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

// The computer opponent's movement: every fifth frame it measures the distance to the player and
// steps in, steps out, circles or escapes by setting the fighter's step bools (the step clips do
// the moving), covers up while hurt and falls back with big steps when tired. It also sets the
// computer's block chance by situation.
class AIMovement : public engine::Component {
 public:
  void Update() override;

  // The nine step bools of the fighter's animator.
  static constexpr const char* StepBools[] = {"StepForward", "StepBackward",   "StepLeft",
                                              "StepRight",   "BigStepForward", "BigStepBackward",
                                              "BigStepLeft", "BigStepRight",   "BigStepBackwardSkilled"};

  // All nine step bools off.
  void ResetMovement();
  // A small defensive step (the low-stamina defence and the random choice call it).
  void DefensiveMovement();
  // Step choices.
  void MoveRandom2();
  void Escape();
  void RotationMovement();
  // Step forward or big step back.
  void DefensiveMovement2();
  // The computer drops its guard and may not hold it for 3 s.
  void NoMoreBlocks();
  // Clinch and ground movement come with the grappling.

  // Time since the last step decision.
  float Timer = 0.0f;
  // The last random step choice, 1 to 24.
  std::int32_t RandomMovementInt = 0;
  engine::Ref<engine::Animator> AI_AnimC;
  engine::Ref<engine::GameObject> OtherPlayer;
  // The distance between the fighters, measured every fifth frame.
  float Distance = 0.0f;
  // Raised by 100 at each of the computer's critical events: covering up with the normal block
  // chance grows more likely.
  std::int32_t StepCounter = 0;
  std::int32_t notEveryFrame = 0;
  // Extra wait before the next step decision.
  float Add_ExtraTime = 0.0f;
  float StartBlockChance = 0.0f;
  bool DefensivBool = false;
  bool MediumDefensiv = false;
  // Extra distance kept (redrawn at each decision for a defensive opponent).
  float RandomDistance = 0.0f;
  engine::Ref<engine::Transform> RingMiddle;
  float ringmiddleDistance = 0.0f;
  bool BigStepBackward_Bool = false;
  std::int32_t ToWeakToBlockMoreInt = 0;
  bool NoMoreBlocksBool = false;

  // The draws of the decisions (the game's seeded source unless a test scripts them).
  std::shared_ptr<AIRandom> random = AIRandom::Game();

 private:
  void StepLoop();
  void SetStep(const char* step);
  bool Hurt() const;
  bool PlayerHurt() const;
  float Stamina() const;
  float MiddleDistance();
  void SetBlockChance(float chance);
  // The hurt computer's cover-up: the normal block chance or 100 (then the extra wait).
  void CoverUp(bool extraWaitOnFullGuard, bool extraWaitOnNormal);
  // The forward-or-back step near the ring centre.
  void ForwardOrBack();
  // A big step back, the skilled one with the ability.
  void BigStepBack();
  // k from a draw in [1000, top], truncated to whole thousands, minus 1.
  int DrawK(int top);
  engine::Routine NoMoreBlocksRoutine();
};

}  // namespace game
