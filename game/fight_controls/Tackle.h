#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {

class CameraScript;
class Controller;
class TouchScript;

// Clinch, takedowns and the ground game of one fighter. Both fighters carry one; on each,
// Player1AnimC is its own fighter's animator and Player2AnimC the opponent's, while Player1GO
// and Player2GO are always the player's and the computer's fighters. Most operations are
// animation events of the grappling clips or handlers of the ground buttons.
class Tackle : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Clinch and ground strikes: the damage the opponent's next hit reaction applies.
  void Player1GroundAttack(std::int32_t PassivInt);

  // The release: upright at once, back to the stand-up fight after DelayT seconds, the event
  // lock cleared 1.5 s after the release began.
  void EndGroundDelay(float DelayT);
  void ExtraDelayEndGround();
  void EndGround();
  void ActivatePhyisics();
  void SubmissionEndOF();

  // Takedowns.
  void RejectTacle();
  void ContinueGround();
  void ContinueGroundDelay();
  void ActivateGroundLogic();
  void Correcty_MY_POSITION();

  // Ground specials and submissions of the top fighter.
  void HammerSlamGroundF();
  void ElbowGround();
  void EndOFGroundSpecial();
  void RandomSubmission();
  void Submission1();
  void Submission3();
  void Submission4();
  void Submission5();
  // The ground clinch from underneath (BtnInt 1 to 3: which underneath button; 0 none).
  void Submission2(std::int32_t BtnInt);

  // Ending the ground game early.
  void DeactivateGround();
  void GetOutOfGround_FromTop();

  // Position corrections, physics, layers and sounds the clips call.
  void ContinueGroundIdle();
  void DelayShoBorder();
  void StartFirstCorrectioN();
  void ActivateRest();
  void ActivateColliders();
  void CorrectyMyPosB();
  void MoreIntensityBlock();
  void LessIntensityBlock();
  void EndRegularAttack();
  void EndGroundPunch();
  void PlayGroundSound();
  void PlayGrapSound();

  // Kept for the clips and the computer's ground decisions; they do nothing.
  void RegularAttacks() {}
  void TakeDownDamage(std::int32_t) {}
  void CheckDamageValue() {}
  void FixTacklePosition() {}
  void SendHealthScriptPassiv() {}

  engine::Ref<engine::GameObject> JoyStickGO;
  engine::Ref<engine::Transform> EndGroundPosIdleGround;
  bool Player1_LAY_On_Ground_Bool = false;
  engine::Ref<engine::GameObject> Passiv_Ground_Bar;
  engine::Ref<engine::GameObject> Activ_Ground_Bar;
  engine::Ref<engine::GameObject> GroundBarGO;
  engine::Ref<engine::GameObject> AllButtonsGO;
  bool AiBool = false;
  engine::Ref<engine::GameObject> CornerMiniGame;
  engine::Ref<engine::Animator> Player1AnimC;
  engine::Ref<engine::Animator> Player2AnimC;
  engine::Ref<engine::AudioSource> Player1AudioSource;
  engine::Ref<engine::AudioSource> Player2AudioSource;
  std::shared_ptr<engine::AudioClip> GroundSound;
  std::shared_ptr<engine::AudioClip> GrapSound;
  engine::Ref<engine::GameObject> Player1GO;
  engine::Ref<engine::GameObject> Player2GO;
  bool RegularAttacksBool = false;
  bool SpecialGroundPunches = false;
  std::int32_t HammerCounter = 0;
  std::int32_t ElbowCounter = 0;
  engine::Ref<engine::GameObject> SuperBunchBtn1;
  engine::Ref<engine::GameObject> SuperBunchBtn2;
  engine::Ref<engine::GameObject> SuperBunchBtn3;
  engine::Ref<engine::GameObject> SuperPassivBtn1;
  engine::Ref<engine::GameObject> SuperPassivBtn2;
  engine::Ref<engine::GameObject> SuperPassivBtn3;
  engine::Ref<engine::GameObject> GroundArmbarPos;
  float Player1SpeedF = 1.0f;
  float Player2SpeedF = 1.0f;
  std::int32_t SubmissionCounter = 0;
  std::vector<std::int32_t> SubmissionList;
  engine::Ref<engine::GameObject> KneeBar_Start_Pos;
  float RotationDelayF = 0.0f;
  engine::Ref<engine::GameObject> GuitineStartPos;
  engine::Ref<engine::Transform> TackleFinalPos;
  engine::Ref<TouchScript> touchscript;
  bool TutorialBool = false;
  engine::Ref<engine::GameObject> TutorialGO;
  std::array<float, 3> TakeDownDamageF = {};
  engine::Ref<Controller> ControllerScript;
  float DamageValue2 = 0.0f;
  float MultiplyDmgValue = 1.0f;
  float Damage_RegularPunches = 0.0f;
  float Damage_LeftGroundHammer = 0.0f;
  float Damage_RightGroundHammer = 0.0f;
  float Damage_LeftElbow = 0.0f;
  float Damage_RightElbow = 0.0f;
  engine::Ref<CameraScript> CamScript;
  float DelayTimeF = 0.0f;
  bool GameOverBool = false;

  // Standing and ground root heights of a fighter (world height of its root).
  static constexpr float kStandingHeight = 1.01f;
  static constexpr float kGroundHeight = 0.973f;

 private:
  engine::Routine EndGroundAfter(float delay);
  engine::Routine ClearEventLockAfter(float delay);
  engine::Routine GroundCameraAfter(float delay);
  engine::Routine ShowGroundBarAfter(float delay);
  engine::Routine ContinueGroundAfter(float delay);
  engine::Routine SubmissionMiniGameAfter(float delay);
  engine::Routine LetGoAfter(float delay);
  engine::Routine StepBackAfter(float delay);
  engine::Routine FacingBackAfter(float delay);

  // The three submissions with triggers: hold kind 1 armbar, 4 guillotine, 5 kneebar.
  void Submission(std::int32_t kind);
  // Both fighters' "Speed" and "MovementSpeed": the player's Player1SpeedF, the computer's
  // Player2SpeedF.
  void RestoreSpeeds();
  void BothAnimators(void (*action)(engine::Animator&));
  void SetGroundFlagsOff();
  void ShowStandUpButtons();
};

}  // namespace game
