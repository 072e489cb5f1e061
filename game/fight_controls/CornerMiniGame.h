#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class CameraScript;
class HealthScript;
class Tackle;
class TutorialScript;

// The one button-mash bar of the fight: every press fills it by one step, every Interval seconds
// it shrinks in proportion to its content and to the struggle's strength. Filling it in time wins
// the struggle; running out of time loses it. Serves the takedowns, the clinch, the submissions,
// the two ground struggles and the player's get-up. Its object is shown while a struggle runs.
class CornerMiniGame : public engine::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  // One press of the mash button.
  void ButtonPushEnergy();

  // The struggles' starts.
  void StartMiniGameTackleDown();
  void AI_TackleDown();
  // Player_Attacker: 1 when the player starts the clinch, 0 the computer.
  void StartStay_Clinch_Attacker(std::int32_t Player_Attacker);
  void StartMiniGameDMG_Player1();
  void StartMiniGameDMG_Player2();
  void StartContinueMiniGame();
  void StartContinueMiniGame_Player_On_Ground();
  void StartMiniGameGettingUpPlayer1();

  void ResetMiniBar();
  void ResetMiniBarAll();

  // The bar's height as last drawn.
  float BarHeight() const { return barHeight_; }

  engine::Ref<engine::GameObject> TutorialGO;
  engine::Ref<engine::GameObject> GroundButtons;
  float IntervallGet = 1.0f;
  float Interval = 1.0f;
  engine::Ref<engine::Image> ProgressBarImg;
  float MaxSizeF = 0.0f;
  float SizeMultiplicator = 0.0f;
  float timer = 0.0f;
  float HardTime = 0.0f;
  float CurrentSize = 0.0f;
  engine::Ref<engine::GameObject> Player_1;
  engine::Ref<engine::GameObject> Player_2;
  float RegenPowerClinch_AI = 1.25f;
  float Regend_Max_Life = 0.0f;
  bool TutorialBool = false;
  bool Multiplayerbool = false;
  float ExtraRegenClinch = 0.0f;
  float ExtraRegenClinch_Player2 = 0.0f;
  bool GettingUpGroundBool = false;
  float EventTimer = 0.0f;
  float CompleteEventTime = 2.5f;
  bool Player1_DMG_MiniGame = false;
  std::int32_t Player1DmgMiniGame_Counter = 1;
  bool Player2_DMG_MiniGame = false;
  float MaxHealth_Player1 = 0.0f;
  float MaxHealth_Player2 = 0.0f;
  float Damage_Tick_Player1 = 0.0f;
  float Damage_Tick_Player2 = 0.0f;
  engine::Ref<CameraScript> MainCamScript;
  bool ArmBarBool = false;
  bool KneeBarBool = false;
  bool GuitineBool = false;
  float ArmbarDmg_P1 = 0.0f;
  float KneeBarDmg_P1 = 0.0f;
  float GuitineDmg_P1 = 0.0f;
  float ArmbarDmg_P2 = 0.0f;
  float KneeBarDmg_P2 = 0.0f;
  float GuitineDmg_P2 = 0.0f;
  std::int32_t I_TackledownCounter = 0;
  bool Clich_Stay_Event = false;
  std::int32_t ClinchInt_Player_Clinch_Attacker = 2;
  bool Player1_Started_Clinch = false;
  float ExtraClinchTimeF = 0.0f;
  float ExtraClinchTimeF_player2 = 0.0f;
  float GettingUpStrength = 0.0f;
  bool CalcOnceIt = false;
  std::int32_t GroundCounterStrenghtOfAI = 0;
  bool AI_TackleDownBool = false;
  bool PlayerTackleDown = false;
  bool PlayerGetTackledContinue = false;
  std::int32_t PlayerGetTackledContinue_Counter = 0;
  bool PlayerPlayer_On_Ground = false;
  std::int32_t Player_On_Ground_Counter = 4;
  std::int32_t AI_TackleStrength = 1;
  // 1 armbar, 4 guillotine, 5 kneebar, 0 none.
  std::int32_t SubmissionEventInt = 0;

 private:
  HealthScript* Health(const engine::Ref<engine::GameObject>& fighter) const;
  game::Tackle* TackleOf(const engine::Ref<engine::GameObject>& fighter) const;
  engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& fighter) const;
  TutorialScript* Tutorial() const;
  bool ComputerClinch() const { return Clich_Stay_Event && !Player1_Started_Clinch; }

  // The tick of the coming submission by its kind; each kind's flag is used up.
  float TakeSubmissionKind(float armbar, float kneeBar, float guillotine, float tick);
  void DrawBar(float height);
  void Shrink(float strength, float factor);
  void ShrinkStep();
  void FullAtShrink();
  void TimeOut();
  // Outcomes a full bar brings by a press or at a shrink step.
  void TakedownThrough();
  void KeepOnTheGround();
  void BreakFree(bool atOnce);
  void EndComputerClinchByRegeneration();
  void EndClinch();
  // Counter, idle values and the object: what every finished struggle leaves behind.
  void Finish();
  void BothInt(const char* parameter, std::int32_t value);
  void BothBool(const char* parameter, bool value);
  void BothTimerFloat(float value);
  void RestoreIdle();
  void CameraGround(bool value);
  void CameraShake(bool value);
  void ColliderOff();
  void SubmissionTick(HealthScript* defender, game::Tackle* defenderTackle, float tick);
  void Report(const std::string& line);

  float barHeight_ = 0.0f;
};

}  // namespace game
