#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Animator;
class VirtualJoystick;
}  // namespace engine

namespace game {

class Controller;
class HealthScript;

// The player's touch controls, every frame: the joystick "Movement" sets the fighter's step
// bools (small steps after a short hold, big steps when pushed far and not tired, the exhausted
// walk while hurt), a held stick let go without being pushed is a dodge tap, finished touches
// on the right half of the screen are punches (swipes and taps), and a second finger held with
// the stick raises the guard.
class TouchScript : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // All ten step bools false (the exhausted walk too).
  void ResetMovement();
  void ResetSmalMovement() { ResetMovement(); }
  void NormalMovment() {}
  // Evaluates a finished touch: right, up and down swipes and the tap, each on its own.
  void Punches();

  engine::Ref<game::Controller> Controller;
  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Ref<HealthScript> HealthScriptS;
  // The stick "Movement" (scene).
  engine::Ref<engine::VirtualJoystick> Joystick;
  // The shortest swipe: a twentieth of the screen height.
  float minDistanceX = 0.0f;
  float minDistanceY = 0.0f;
  engine::Vector2 JoyStickPos;
  float Distance = 0.0f;
  float DelayT = 0.0f;
  bool Not_MovedJoystick = false;
  bool BigStepBackward_Bool = false;
  bool TutorialBool = false;
  engine::Ref<engine::GameObject> TutorialGO;
  bool No_BigSwipeBool = false;
  bool No_Tutorial_Punches = false;
  engine::Vector2 startPosAttack;
  engine::Vector2 StartVector2;
  engine::Vector2 ScreenScaleV2;
  engine::Vector2 EndVector2;
  engine::Vector2 directionAttack;
  float DelayBlockF = 0.0f;

 private:
  void SetStep(const char* step);
  void SmallSteps();
  void BigSteps();
  void Touches();
  void TwoFingerBlock(float dt);
  // One pass of the swipe rules over a rectangle of the screen.
  void PunchPass(float bottom, float top, float upThreshold);
  float Stamina() const;
  bool KnockedOn() const;
  bool Attacking() const;
};

}  // namespace game
