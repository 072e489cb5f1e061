#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioClip;
class Image;
class MethodTable;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class Controller;
class Tutorial_Send;

// The tutorial controller of the scene "Tutorial": one scripted fight taught as a chain of
// stages. Each intro panel's button enters a stage (shows its task panel, switches the controls,
// the opponent and the fight components' tutorial modes); the fight code and the event relay
// report what the player did; end routines put the fighters back home and show the next intro.
// The stage is not stored: it is which panel is up and which task flags are set. The receivers
// are virtual so that the fight's tests can record them.
class TutorialScript : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void Update() override;

  // Stage entries, bound to the intro panels' buttons.
  void Session_Movment_1();
  void Session_Movment_3();
  void Start_Punching_Event();
  void Start_Super_Moves();
  void Start_Blocking_Event();
  void Start_Dodgeing_Event();
  void Start_Clinch_Event();
  void Start_Clinch_Event_Activ();
  void Start_Ground_Tackle_Event();
  void StartGroundBottom_Event();
  void Start_Rage_Event();
  void Start_Critical();
  void Start_Coins();
  void END_TUTORIAL();
  void LoadLevel();

  // Task buttons.
  void PressedSuperPunch();
  void PressedSuperKick1();
  void PressedHammer();
  void PressedElbow();
  void PressedSubmission();
  void FreezeSubmissionHints_FUNC();
  void PressedClinchBtn();

  // Hint continue buttons.
  void ContinueWithClinch();
  void ContinueWithGround();
  void ContinueWithGround_Punches();
  void Continue_Bottom_Ground();
  void Continue_Ground_Bootm_Clinch();
  void Continue_Ground_After_Tackle();
  void Continue_WithSubmissions();

  // Stage shortcuts: each finishes its stage at once.
  void Session_Movment_2();
  void Session_Movment_4();
  void Session_Punches_Done();
  void Super_Moves_Done();
  void FakeFuncPunches();

  // Receivers of the touch controller and the relay.
  virtual void RecieveResult_Moevemnt_Forward_1();
  virtual void RecieveResult_Moevemnt_Backward_1();
  virtual void RecieveResult_Moevemnt_Left_1();
  virtual void RecieveResult_Moevemnt_Right_1();
  virtual void RecieveResult_Moevemnt_Forward_1_BIG();
  virtual void RecieveResult_Moevemnt_Backward_1_BIG();
  virtual void RecieveResult_Moevemnt_Left_1_BIG();
  virtual void RecieveResult_Moevemnt_Right_1_BIG();
  virtual void Tutorial_Jab();
  virtual void TutorialHooks();
  virtual void Tutorial_UpperCut();
  virtual void TutorialBodyPunches();
  // Receivers of the fight code.
  virtual void RecievesBlocks();
  virtual void SendEndOfDodingEvent();
  virtual void FreezeTutorial_Clinch();
  virtual void EndOf_Clinch_Event_Tutorial();
  virtual void FreezeTutorial_TakeDown();
  virtual void FreezeTutorial_Ground_PunchesHints();
  virtual void FreezeGround_bottom_Clinch_Hints();
  virtual void END_Ground();
  virtual void CriticalEventEnd2();
  virtual void Reset_Rage_Event();

  // Sounds on SoundGO's audio source.
  void YouGotIt_Sound();
  void Yess_Sound();
  void YouGotIt_Sound2();
  void Cash_Sound();

  // Fighters, controls, camera and the fight components the stages switch.
  engine::Ref<engine::GameObject> Player1GO;
  engine::Ref<engine::GameObject> Player2GO;
  engine::Ref<engine::GameObject> ControllerGO;
  engine::Ref<Controller> controllerS;
  engine::Ref<engine::GameObject> Main_Cam;
  engine::Ref<engine::GameObject> Joy_Stick_GO;
  engine::Ref<engine::GameObject> JoyStick_Off_Check_Quit_GO;
  engine::Ref<Tutorial_Send> tutorialS;
  engine::Ref<engine::GameObject> MinibarGO;
  engine::Ref<engine::GameObject> MiniBarBtnGO;
  engine::Ref<engine::GameObject> Rage_SoundGO;
  engine::Ref<engine::GameObject> CriticalPos1;
  engine::Ref<engine::GameObject> CriticalPos2;
  engine::Ref<engine::GameObject> CamPos2;
  engine::Ref<engine::GameObject> SoundGO;
  std::shared_ptr<engine::AudioClip> YouGotIt;
  std::shared_ptr<engine::AudioClip> Yess;
  std::shared_ptr<engine::AudioClip> YouGotI2;
  std::shared_ptr<engine::AudioClip> CashSound;
  std::shared_ptr<engine::Sprite> ClinchImage;
  std::shared_ptr<engine::Sprite> ClinchImage_Knee;
  std::shared_ptr<engine::Sprite> Ground_Tackle_Image;

  // Panels and groups.
  engine::Ref<engine::GameObject> Welcome_Border;
  engine::Ref<engine::GameObject> Session1_Border_GO_2;
  engine::Ref<engine::GameObject> WalkingGrpGO;
  engine::Ref<engine::GameObject> WalkingGrpGO_BIG;
  engine::Ref<engine::GameObject> Session1_Border_GO_3;
  engine::Ref<engine::GameObject> Players_Border_GO;
  engine::Ref<engine::GameObject> All_PUnches_GrpGO;
  engine::Ref<engine::GameObject> Next_Event_Moves_GO;
  engine::Ref<engine::GameObject> AttackBar_GO;
  engine::Ref<engine::GameObject> Special_Move_GRP;
  engine::Ref<engine::GameObject> Next_Event_Block_GO;
  engine::Ref<engine::GameObject> Block_GO1;
  engine::Ref<engine::Text> BLock_Text;
  engine::Ref<engine::GameObject> BlockBtnGO;
  engine::Ref<engine::GameObject> DodgeBtnGO;
  engine::Ref<engine::GameObject> NextEventDogeGO;
  engine::Ref<engine::GameObject> NextEvent_ClinchGO;
  engine::Ref<engine::GameObject> ATTACK_Btn1;
  engine::Ref<engine::GameObject> ATTACK_Btn2;
  engine::Ref<engine::GameObject> ATTACK_Btn3;
  engine::Ref<engine::GameObject> NextEvent_ClinchGO_Hint;
  engine::Ref<engine::GameObject> KNee_CLinch_Hints_GO;
  engine::Ref<engine::GameObject> Knee_Clinch_Border_GO;
  engine::Ref<engine::GameObject> Next_Event_Ground;
  engine::Ref<engine::GameObject> TakeDownHints_GO;
  engine::Ref<engine::GameObject> GroundHints_GO;
  engine::Ref<engine::GameObject> Ground_Bottom_Hints;
  engine::Ref<engine::GameObject> Free_Ground_Bottom_Clinch_Hints_GO;
  engine::Ref<engine::GameObject> Submission_Hints_GO;
  engine::Ref<engine::GameObject> AI_Tackled_Event_GO;
  engine::Ref<engine::GameObject> GroundGrp;
  engine::Ref<engine::GameObject> Start_Ground_Bottom_Event;
  engine::Ref<engine::GameObject> BodyConditionGO;
  engine::Ref<engine::GameObject> BodyConditionGO2;
  engine::Ref<engine::GameObject> BodyPlayer1;
  engine::Ref<engine::GameObject> BodyPlayer2;
  engine::Ref<engine::GameObject> Start_Specials_GO;
  engine::Ref<engine::GameObject> Critical_GO;
  engine::Ref<engine::GameObject> Boost;
  engine::Ref<engine::GameObject> CoinsGO;
  engine::Ref<engine::GameObject> End_TutoriaL_GO;
  engine::Ref<engine::GameObject> Completed_10K_COins_GO;

  // Task images, turned green when their task is done.
  engine::Ref<engine::Image> WalkForwardGO, WalkBackwardGO, WalkLeftGO, WalkRightGO;
  engine::Ref<engine::Image> WalkForwardGO_BIG, WalkBackwardGO_BIG, WalkLeftGO_BIG, WalkRightGO_BIG;
  engine::Ref<engine::Image> Jabs_GO, Hook_GO, Uppercut_GO, BodyPunches_Bool;
  engine::Ref<engine::Image> Special_Move_GO1, Special_Move_GO2;
  engine::Ref<engine::Image> Hammer_GO, Elbow_GO, Susbmission_GO;

  // Task flags.
  bool ForwardBool = false, BackwardBool = false, LEftBool = false, RightBool = false;
  bool ForwardBool_BIG = false, BackwardBool_BIG = false, LEftBool_BIG = false, RightBool_BIG = false;
  bool Jab_Bool = false, Hook_Bool = false, UpperCut_Bool = false, BodyPuncches_Bool = false;
  bool Super_Punch_Bool = false, Super_Kick_Bool = false;
  int BlockCounterInt = 0;
  bool Send_Block_Event_Once = false;
  bool Submission_Bool = false;

  bool IfEventReady = false;
  int EndOF_CLinch_COutner = 0;
  int GroundCounter = 0;
  int GetSelected_Tutorial = 0;

  // The home pose, taken at creation.
  engine::Vector3 StartPosPlayer1, StartPosPlayer2, StartCamPos;
  engine::Vector3 StartRotationPlayer1, StartRotationPlayer2, StartCamRotation;

  // Timed routines (end routines and hint freezes).
  engine::Routine Reset_With_Delay_Movment1();
  engine::Routine Reset_With_Delay_Movment2();
  engine::Routine Reset_With_Delay_Punches();
  engine::Routine Reset_Super_Moves();
  engine::Routine Reset_Blocking_Event();
  engine::Routine EndDodgeDelay();
  engine::Routine Reset_ClinchEvent();
  engine::Routine Reset_KneeClinchEvent();
  engine::Routine End_Of_GroundEvent();
  engine::Routine End_Of_GroundEvent_1();
  engine::Routine Critical_Delay_End();
  engine::Routine ClinchDelay();
  engine::Routine Freeze_Takedown_Hints();
  engine::Routine FreezeGround();
  engine::Routine FreezeGround_Bottom_Clinch();
  engine::Routine FreezeSubmissionHints();
  engine::Routine Freeze_Tackle_CLinchAI();
  engine::Routine Show_Elbow();

 private:
  // Stage checks.
  void CheckAllMovements_Done();
  void CheckAllMovements_Done_BIG();
  void Check_All_Punches_Done();
  void Check_ALL_Superpunches();
  void Blocking_Done();
  void EndDodgingEvent();

  // Building blocks.
  void Mark(bool& flag, engine::Image* image, const char* task, void (TutorialScript::*check)());
  void ControlsOn();
  void ButtonStageControls();
  void OpponentActive();
  void OpponentOff(bool tutorialFlag, bool groundEnd = false);
  void ControlsOff(bool replace);
  void FirstAttackButton(const std::shared_ptr<engine::Sprite>& picture, int kind, bool setKind = true);
  // A mini-game lesson's entry: its first button, the stage controls, its panel hidden, blocks
  // counted, the mini-game in tutorial mode.
  void EnterMiniGameStage(const std::shared_ptr<engine::Sprite>& image, int kind, engine::GameObject* panel,
                          const char* stage);
  void StageReset();
  void ResetControlsDodgeAndBlock(bool block = true);
  void MiniGameTutorial();
  void MashButton(bool on);
  void Freeze(const char* what);
  void Unfreeze();
  void ReplaceJoystick(bool centre);
  void SetPlayingBool(bool on);
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
  void SuccessSound();
  void Panel(engine::GameObject* panel, bool shown);
  void EntryState(const char* stage);
  void BlockText();
};

}  // namespace game
