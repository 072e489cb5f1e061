/*
 * Declares the component that carries a fight from scene set-up through the intro, the bell and
 * the breaks. Start prepares the scene and launches a route of timed routines; each waits, checks
 * the skip flags and starts the next, until FirstStartFight arms the flags that Update counts down
 * to EnableALL. The public fields are the shared state between these steps, so a flag changed in
 * one place steers routines already waiting elsewhere. Refs may be empty, and the code tests them
 * before use.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "game/common/MultiplayerVerdict.h"

namespace engine {
// Refs and pointers to these types need just the names here. Code that uses their members has to
// include the full headers, as the .cpp files do.
class Animator;
class AnimatorControllerAsset;
class Rigidbody;
class Transform;
class MeshRenderer;
}  // namespace engine

namespace game {

class HealthScript;
class InputScript;
class MidPosition;
class Controller;
class JoyStickShow;

// The fight director: classifies the mode, runs the intro route, places the fighters, rings
// the bell of every round and runs the breaks between rounds.
class StartScript : public engine::Component, public MultiplayerVerdict {
 public:
  // Answers through the interface, so whoever asks for the verdict needn't know this class.
  bool MultiplayerMatchWon() const override { return MP_MatchOver; }
  static void RegisterMethods(engine::MethodTable& table);

  // True from the end of a round until the next bell; shared by the whole fight (one per
  // engine, so two devices in one process keep their own).
  static bool BetweenTheRoundBool();
  static void SetBetweenTheRoundBool(bool value);

  void Start() override;
  void Update() override;

  // Intro and round start.
  void FirstStartFight();
  // The routines take their delay in seconds and are launched with StartRoutine. GreetScene adds
  // another 7 s of its own before it starts the fight.
  engine::Routine GreetScene(int waitTime);
  engine::Routine StartFight(float waitTime);
  engine::Routine RedCornerIntro(int waitTime);
  engine::Routine BlueCornerIntro(int waitTime);
  engine::Routine StartRedCornerOn(float waitTime);
  engine::Routine StartBlueCornerOn(float waitTime);
  // The immediate form of the red corner step, without the wait of StartRedCornerOn. It sets
  // SkipToRedCorner, so a delayed call still pending gives up.
  void RedCornerOn();
  void BlueCornerOn();
  engine::Routine SkipDelay(float waitTime);
  engine::Routine SkipDelayOther(float waitTime);
  void EnableALL();
  void NextFight();
  void DisableAnimations();
  // Accepts null, in which case nothing is rebound but both fighters' idle and speed values are
  // still written.
  void DisableAnimatorValues(engine::GameObject* PlayerGOs);
  void DisableAnimationPlayer1();
  void DisableAnimationPlayer2();
  void DisableCommentatorAndCrowd();
  engine::Routine ResetMiddle();
  void ResetIt();
  engine::Routine UnloadUnusedAssetsLater(float delay);
  engine::Routine FirstTimeOptions(float waitTime);
  engine::Routine RampageDamage(float waitTime);

  // Rounds and breaks.
  void NextRound();
  void ResetBetweenRound();
  engine::Routine StopFight(float waitTime);
  void NextRound1();
  void CoachBetweenRound();
  void CoachBetweenRoundReset();
  void ShowNextRoundQuipment();
  engine::Routine ShowCommercial();
  // Update passes 0 to this and the next two methods when the matching break timer runs out.
  void OutsideViewNextRound(int DoItOnce);
  void RedConerView(int DoItOnce);
  void BackToOldCam(int DoItOnce);
  void DisableInputScript();
  void PlayersOnStartPos();
  void EndFight();
  void ReturnTime();

  // Mode and state.
  bool isBrawling = false;
  // Besides its own route, this keeps player 2's animator controller from being replaced during
  // resets.
  bool isSurvival = false;
  // ClassifyMode sets this together with isBrawling, so a war zone also follows the brawl rules.
  bool isWarZone = false;
  // Must be set before Start runs, which otherwise sets up the place and begins an intro.
  bool TutorialBool = false;
  bool TrainingBool = false;
  bool matchCam = false;
  bool blockRef = false;
  bool MP_MatchOver = false;

  // Intro step flags.
  bool SkipToRedIntro = false;
  bool SkipToBlueIntro = false;
  // When set, BlueCornerIntro doesn't queue the red corner step.
  bool SkipToNajava = false;
  bool SkipToRedCorner = false;
  bool SkipToBlueCorner = false;
  // Ends GreetScene, both before it opens and during its 7 s.
  bool SkipToFightBool = false;
  // Calls off the corner steps and keeps the skip buttons from appearing late.
  bool SkipStartBool = false;
  // While set, Update leaves the three break timers standing.
  bool SkipCornerBool = false;

  // Start delay, walk-in, brawling clock.
  bool StartGameBool = false;
  bool StartDelaybool = false;
  float StartDelayTimer = 0.0f;
  bool MoveBool = false;
  bool StopBool = false;
  bool brawlingTimerStart = false;
  // Seconds of brawling since the first start; between 60 and 65 Update triggers the rampage.
  float brawlingTimer = 0.0f;
  // Guards a change made in place: without it, each further RampageDamage would triple the damage
  // again.
  bool isRampage = false;
  // Keeps the 1.5 bonus from compounding when EnableALL runs again: 10 becomes 15 and must not
  // grow to 22.5.
  bool firstTimeBrawlingBuff = false;

  // Break timers.
  bool StartOutViewTimerBool = false;
  bool RedViewTimerBool = false;
  bool StartNewRoundTimerBool = false;
  float OutViewTimer = 0.0f;
  float RedViewTimer = 0.0f;
  float StartNewRoundTimer = 0.0f;
  std::int32_t adCounter = 0;
  float addlife1 = 0.0f;
  float addlife2 = 0.0f;

  // Fighters.
  engine::Ref<engine::GameObject> Player1;
  engine::Ref<engine::GameObject> Player2;
  engine::Ref<engine::Animator> Player1_Animator;
  engine::Ref<engine::Animator> Player2_Animator;
  engine::Ref<engine::Rigidbody> Player1_rigidbody;
  engine::Ref<engine::Rigidbody> Player2_rigidbody;
  engine::Ref<InputScript> player1Inputscript;
  engine::Ref<InputScript> player2Inputscript;
  engine::Ref<HealthScript> Player1_HealthScript;
  engine::Ref<HealthScript> Player2_HealthScript;
  // Position and rotation as found by SetUpPlace, used to put the fighters back after the intro.
  engine::Vector3 StartPosPlayer1;
  engine::Vector3 StartPosPlayer2;
  engine::Vector3 StartRotationPlayer1;
  engine::Vector3 StartRotationPlayer2;
  // The idle and speed values are kept here because rebinding an animator resets its parameters;
  // RestoreAnimatorValues writes them back.
  float Player1_IdleFloat = 0.0f;
  float Player2_IdleFloat = 0.0f;
  float Player1SpeedF = 1.0f;
  float Player2SpeedF = 1.0f;
  // Animation state to play in the corner. If empty, a random taunt of the fighter's style is
  // used.
  std::string Player1AnimationWarmUpString;
  std::string Player2AnimationWarmUpString;
  std::vector<std::int32_t> WarmingUpList;
  engine::Ref<MidPosition> PlayerMId_Script;

  // Referee.
  engine::Ref<engine::GameObject> Ref;
  engine::Ref<engine::GameObject> regularRef;
  engine::Ref<engine::GameObject> bruskRef;
  engine::Ref<engine::GameObject> santaRef;
  engine::Ref<engine::GameObject> Ref_AI;
  // In a quick brawl on the "XMAS" map ClassifyMode redirects this to Ref_AI_Xmas, so code using
  // it needs no special case.
  engine::Ref<engine::GameObject> Ref_AI_Brawling;
  engine::Ref<engine::GameObject> Ref_AI_Xmas;
  std::string greetAnimator;
  std::string refGreetAnimator;
  std::string refDefaultAnimator;
  std::string refCounting;
  std::string refEnding;
  engine::Ref<engine::GameObject> betweenTheRoundsRefPos;
  engine::Ref<engine::GameObject> AIRefStartPos;

  // Intro.
  engine::Ref<engine::GameObject> introCameraRED;
  engine::Ref<engine::GameObject> introCameraBLUE;
  engine::Ref<engine::GameObject> introPosPlayer;
  std::string walkingAnim;
  std::vector<engine::Ref<engine::GameObject>> spotlightBlicevi;
  std::vector<engine::Ref<engine::GameObject>> REDStaff;
  std::vector<engine::Ref<engine::GameObject>> BLUEStaff;
  std::vector<engine::Ref<engine::GameObject>> Staff;
  engine::Ref<engine::GameObject> startStaff;
  engine::Ref<engine::GameObject> endStaff;
  engine::Ref<engine::GameObject> greetScene;
  engine::Ref<engine::GameObject> greetCam;
  engine::Ref<engine::GameObject> refGreetSound;
  // Read by index: 0 for secondaryModel, 1 for secondaryModelAI, 2 for the referee. With fewer
  // than three entries GreetScene places none of them; entry 2 is also where the walking referee
  // starts.
  std::vector<engine::Ref<engine::GameObject>> greetPos;

  // Cameras.
  engine::Ref<engine::GameObject> FirstStartCam;
  // This object is activated a quarter second before RedCornerOn enables the Camera on it.
  // BlueCornerStart works the same way.
  engine::Ref<engine::GameObject> RedCornerStart;
  engine::Ref<engine::GameObject> BlueCornerStart;
  engine::Ref<engine::GameObject> RedCornerCam;
  engine::Ref<engine::GameObject> BlueCornerCam;
  engine::Ref<engine::GameObject> MainCamera;
  engine::Ref<engine::GameObject> NextRoundCamGO;

  // Place.
  engine::Ref<engine::GameObject> regularBoxingRing;
  engine::Ref<engine::GameObject> brawlingBoxingRing;
  engine::Ref<engine::MeshRenderer> Ring_Mesh;
  engine::Ref<engine::GameObject> roundPanel;
  engine::Ref<engine::GameObject> brawlingPanel;
  engine::Ref<engine::GameObject> VolumetricFogGO;
  engine::Ref<engine::GameObject> Normal_Fog;
  engine::Ref<engine::GameObject> GroundLightsGO;
  engine::Ref<engine::GameObject> LaserLightsGO;
  engine::Ref<engine::GameObject> Crowd3D;
  engine::Ref<engine::GameObject> Crowd2D;
  engine::Ref<engine::GameObject> rampageMode;
  engine::Ref<engine::GameObject> AI_Paths;

  // Sound.
  engine::Ref<engine::GameObject> SoundsGO;
  engine::Ref<engine::GameObject> SoundGo;
  engine::Ref<engine::GameObject> cheeringAudioP1;
  engine::Ref<engine::GameObject> cheeringAudioP2;
  engine::Ref<engine::GameObject> ambientSound;
  engine::Ref<engine::GameObject> fenceCrowdSound;
  std::vector<engine::Ref<engine::GameObject>> replayCams;

  // User interface.
  engine::Ref<engine::GameObject> JoyStickGO;
  engine::Ref<JoyStickShow> OptionsS;
  engine::Ref<JoyStickShow> JoystickShowS;
  engine::Ref<engine::GameObject> AttackBtnsGO;
  engine::Ref<engine::GameObject> AttackBtns;
  engine::Ref<engine::GameObject> GroundBtns1;
  engine::Ref<engine::GameObject> GroundBtns2;
  engine::Ref<engine::GameObject> AllGround_PassivGO;
  engine::Ref<engine::GameObject> SkipBtn;
  engine::Ref<engine::GameObject> ScoreGO;
  engine::Ref<engine::GameObject> BigPlayerBorderGO;
  engine::Ref<engine::GameObject> LogoTransitionGO;
  engine::Ref<engine::GameObject> optionsPanel;
  engine::Ref<engine::GameObject> optionsPanelFirstTime;

  // Break.
  engine::Ref<engine::GameObject> BetweenRoundAllGO;
  engine::Ref<engine::GameObject> Player1SittingPos;
  engine::Ref<engine::GameObject> Player2SittingPos;
  engine::Ref<engine::GameObject> GlasGO;
  engine::Ref<engine::GameObject> Commercial_ADS_GO;

  // Links.
  engine::Ref<Controller> Controller_Script;

  // Next survival wave and ending.
  engine::Ref<engine::GameObject> betweenWaveCam;
  engine::Ref<engine::GameObject> zirer1Pos;
  engine::Ref<engine::GameObject> zirer2Pos;
  // The corner crews of the ending, player 1's (blue) and the opponent's (red); the celebration
  // uses the first two members of each.
  std::vector<engine::Ref<engine::GameObject>> BlueCrew;
  std::vector<engine::Ref<engine::GameObject>> RedCrew;
  std::string blueCrewAnim;
  std::string redCrewAnim;

 private:
  void ClassifyMode();
  void SetUpPlace();
  void ChooseRoute();
  void TrainingSetUp();
  void ShowWalkingReferee();
  void RestartRoundAnimators();
  void RestoreAnimatorValues();
  void BetweenRoundRecovery();
  void EndBlockAndDodge();
  void PlayTauntOrWarmUp(engine::Animator* animator, const std::string& warmUp, bool player1);
  void PlaceAtStart();
  void SetPlaying(bool playing);

  // The mode text from GameModeFile, empty if there is none. It is compared with exact,
  // case-sensitive names.
  std::string mode_;
};

}  // namespace game
