#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AI_Options;
class CameraScript;
class CornerMiniGame;
class RoundTimer;
class TouchScript;
class InputScript;
class MidPosition;
class TutorialScript;

// The player's on-screen fight controls: the six punches (repeated presses alternate left and
// right), the four-way pad, and the timed block and dodge modes with their bars, run every
// frame. Development builds also map the keyboard (it carries a cheat).
class Controller : public engine::Component {
 public:
  void Update() override;

  // The punches; each first ends block and dodge.
  void TapJabHead();
  void SwipeR();
  void SwipeUP();
  void TapJabBody();
  void SwipeRLow();
  void SwipeDown();

  // Block and dodge.
  void BlockUP();
  void StartBlockUP();
  void ResetBlock();
  void DodgeUP();
  void ResetDodge();
  // The joystick tap: the player's dodge chance is 100 for 0.6 s.
  void DodgeActiv();
  engine::Routine ActiveDodge();

  // The four-way pad: SendInput2 sets, SendInput clears the bool of direction 0..3.
  void SendInput(std::int32_t InputInt);
  void SendInput2(std::int32_t InputInt);
  void ForwardEnd() { SendInput(0); }
  void BackwardEnd() { SendInput(1); }
  void UpEnd() { SendInput(2); }
  void DownEnd() { SendInput(3); }
  void Forward() { SendInput2(0); }
  void Backward() { SendInput2(1); }
  void Up() { SendInput2(2); }
  void Down() { SendInput2(3); }

  void ContinueTime();
  // After waitTime seconds (outside the tutorial) collects the cameras and applies the
  // post-processing option.
  engine::Routine GetAllCams(float waitTime);

  // Every hitbox of both fighters off (and both "Attack" 0), or on again.
  void ColliderOff();
  void ColliderON();

  // Clinch and takedown starters: both fighters leave free fighting, are placed for the
  // grapple and the button-mash struggle opens.
  void ClinchFunction();
  void Clinch_Knee_Kick();
  // The player's next takedown from TakeDownList (1 slam, 2 throw, 3 trip), round robin.
  void GroundTakeDowns();
  void GroundFunction();
  void GroundFunction_ThrowDown();
  void GroundFunction_TripTakedown();

  engine::Ref<engine::Animator> PlayerAnimator;
  engine::Ref<engine::Animator> OtherPlayerAnimC;
  engine::Ref<InputScript> OtherPlayerInputScript;
  bool NoPunchesKnockedOn = false;
  engine::Ref<engine::GameObject> GroundBtnGO1;
  engine::Ref<engine::GameObject> GroundBtnGO2;
  engine::Ref<engine::GameObject> GroundBtnGO3;
  engine::Ref<MidPosition> MidPositionScript;
  std::vector<std::int32_t> TakeDownList;
  std::int32_t GroundTakeDown_Counter = 0;
  engine::Ref<engine::GameObject> allCamsGO;
  // Played by a second fighter model's glove-touch greeting.
  engine::Ref<engine::AudioSource> gloveSound;
  std::vector<engine::Ref<engine::GameObject>> allCams;
  // The options component (its post-processing switch is called by name).
  engine::Ref<engine::Component> optionsS;
  bool TutorialBool = false;
  engine::Ref<TutorialScript> totorialS;

  // Block and dodge.
  bool BlockingUp = false;
  float BlockTimer = 0.0f;
  bool DodgeBool = false;
  float DodgeTimer = 0.0f;
  float waitABitDodgeF = 0.0f;
  bool YouCanDodgeAgain = true;
  float CD_Timer_Dodge = 0.0f;
  engine::Ref<engine::Image> Filling_CD_Dodge;
  engine::Ref<engine::Text> DodgeCD_Text;
  bool YouCanBlockAgain = true;
  engine::Ref<engine::Image> Filling_CD_Block;
  float ExtraBlockTime = 0.0f;
  float ExtraTimeDodgeF = 0.0f;
  std::int32_t ExtraBlockCounter = 0;
  engine::Ref<engine::Image> BlockBar;
  engine::Ref<engine::Image> DodgeBar;
  engine::Ref<engine::GameObject> BlockBarBorderGO;
  engine::Ref<engine::GameObject> DodgeBarBorderGO;
  engine::Ref<engine::GameObject> blockButton;

  engine::Ref<engine::GameObject> illegalMoveset;
  engine::Ref<engine::GameObject> sideCam;
  engine::Ref<engine::GameObject> backCam;
  std::vector<engine::Ref<engine::GameObject>> Player1Collider;
  std::vector<engine::Ref<engine::GameObject>> Player2Collider;
  engine::Ref<engine::GameObject> BlockBtnGO;
  // The block button the scene sets: blockButton, or BlockBtnGO where only that one is set.
  engine::GameObject* BlockButtonObject() const { return blockButton ? blockButton.Get() : BlockBtnGO.Get(); }

  // Grapple starts.
  engine::Ref<TouchScript> touchscript;
  engine::Ref<engine::GameObject> JoyStickGO;
  engine::Ref<RoundTimer> roundTimerScript;
  engine::Ref<CameraScript> camScript;
  engine::Ref<CameraScript> CamScript;
  engine::Ref<CornerMiniGame> MiniGameBorderScript;
  // Where the player stands during a clinch (set against the opponent).
  engine::Ref<engine::Transform> ClinchStayPos;
  bool ClinchPosFixBool = false;
  engine::Vector3 SmoothV;
  float SmoothF = 0.0f;

 private:
  // One punch button: the left id from rest, the right id while the left one runs.
  void Punch(std::int32_t left, std::int32_t right, const char* leftState);
  void DevelopmentKeys();
  enum class Grapple { Clinch, KneeClinch, Slam, Throw, Trip };
  void StartGrapple(Grapple kind);
  void GroundButtonsAvailability();
};

}  // namespace game
