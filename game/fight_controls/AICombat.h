#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/fight_controls/AIRandom.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class AIMovement;
class HealthScript;
class InputScript;
class LookAtScript;
class MidPosition;
class Tackle;

// The computer opponent's striking: every frame it raises or drops its guard and, by distance
// band, stamina and its attack timer, throws strikes from its decision tables, with follow-ups,
// super punches and combos, counters and dodges. The same loop starts the computer's clinches
// while standing and, on the ground, throws its ground specials or escapes with a ground clinch.
class AICombat : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // The six basic strikes; the hand alternates across kinds.
  void TapJabHead();
  void SwipeR();
  void SwipeUP();
  void TapJabBody();
  void SwipeRLow();
  void SwipeDown();
  void RandomSuperHit();
  void RandomSuperKick();
  // Choose and throw an attack from RandomAttack: middle distance (1 to 9) and close (1 to 20).
  void CombatAI();
  void CombatAI3();
  engine::Routine DoubleAttackAI();
  engine::Routine DoubleAttackAI2();
  engine::Routine DoubleAttackAI3();
  void CombatAI_Counter2();
  void Multiplayer_Counter();
  void AI_Dodge(std::int32_t DodgeInt);
  // A guard chance on the player's attack (called by the player's attack clips).
  void RandomBlock();
  void Block_Multiplayer();
  // Clinch and ground decisions come with the grappling.
  void ClinchFunction() {}
  // One ground decision: a hammer or an elbow from on top once enough ground blows landed on the
  // player, the ground clinch from underneath, and the pause after the third special.
  void ON_GroundAI();

  // Per multiplayer stage (8 and the belt fight): the ranges of the focus and rage phases.
  static constexpr int kStages = 8;
  std::array<float, kStages> minFocusTime = {};
  std::array<float, kStages> maxFocusTime = {};
  std::array<float, kStages> minRageTime = {};
  std::array<float, kStages> maxRageTime = {};
  float beltMinFocusTime = 0.0f;
  float beltMaxFocusTime = 0.0f;
  float beltMinRageTime = 0.0f;
  float beltMaxRageTime = 0.0f;
  float focusTime = 0.0f;
  float rageTime = 0.0f;
  std::int32_t Submission_ON_TopCounter = 0;
  std::int32_t NoTMoreThenOneClinchEvent2 = 0;
  std::int32_t ClinchTwice2 = 0;
  bool NoEventBool = false;
  bool AI_IsON_TOP_Ground_Bool = false;
  engine::Ref<engine::Animator> AI_Animator;
  std::int32_t RandomAttack = 0;
  bool TutorialBool = false;
  engine::Ref<InputScript> AI_Inputscript;
  engine::Ref<Tackle> TackleScript;
  engine::Ref<HealthScript> AI_HealthScript;
  engine::Ref<LookAtScript> AI_LoockAtScript;
  engine::Ref<LookAtScript> playerLookAtScript;
  engine::Ref<HealthScript> player1HealthScript;
  bool MultiplayerBool = false;
  std::int32_t SuperPunchesCounter = 0;
  std::int32_t superHitCounter = 0;
  std::int32_t superComboCounter = 0;
  // Ground blows the player has taken since the computer's last ground special.
  std::int32_t SpecialAttackPunches = 0;
  std::vector<std::int32_t> SpecialAttackKicks;
  std::int32_t neededSpecialPunches = 0;
  bool GroundBool2 = false;
  std::vector<std::int32_t> SuperPunchesF;
  std::vector<std::int32_t> SuperKicksF;
  std::int32_t SuperKicksCounter = 0;
  bool LastPunchLeftBool = false;
  bool NoMoreAttack = false;
  std::int32_t RandomDoubleAttack = 0;
  float AttackTimer = 0.0f;
  engine::Ref<game::AIMovement> AIMovement;
  engine::Ref<engine::Animator> Player1Animator;
  float MoreAgressivF = 0.0f;
  float BlockTimer = 0.0f;
  float Blockchance = 0.0f;
  bool NoAttacksAIBool2 = false;
  float GroundTimerF = 0.0f;
  float RandomGroundF = 0.0f;
  bool DeactivateGroundForNow = false;
  std::int32_t notmorenow = 0;
  std::int32_t GroundFighterInt = 0;
  bool NotCloseToTheEndOfTheRound = false;
  bool GroundStartedBool = false;
  bool gotoncebelow20_Energy = false;
  float Blow20StaminaTimer = 0.0f;
  bool notSoSmart = false;
  bool noCounterAttacks = false;
  bool CanBlockAgain = false;
  float canBlockAgainF = 0.0f;
  std::vector<std::int32_t> TakeDownList;
  float Player1SpeedF = 1.0f;
  float Player2SpeedF = 1.0f;
  std::int32_t NO_Clinch_Counter2 = 0;
  std::int32_t NotMoreThenTwoGround = 0;
  bool ClinchPosFixBool = false;
  engine::Ref<MidPosition> MidPositionScript;

  // The draws of the decisions (the game's seeded source unless a test scripts them).
  std::shared_ptr<AIRandom> random = AIRandom::Game();

 private:
  bool MayAttack() const { return !NoAttacksAIBool2; }
  void DropGuards();
  void ReleasePlayersBlock();
  static std::int32_t NextInTurn(const std::vector<std::int32_t>& list, std::int32_t& counter);
  bool InState(int layer, const char* state) const;
  bool Hurt() const;
  float Distance() const;      // the movement's distance (every fifth frame)
  float LookDistance() const;  // the facing component's distance
  float Stamina() const;
  float StartStamina() const;
  // The super check before every attack choice: true when a super was thrown instead.
  bool SuperCheck();
  bool Ready() const;
  void Strike(const char* guardState, const char* flagState, int first, int second, bool dropGuard);
  void ResetGuard();
  void RollMiddle();
  void RaiseGuard(float layerWeight);
  engine::Routine FollowUp(float firstWait, int kind);
  // The standing clinch check and the ground decisions of each frame.
  void ClinchCheck(float dt);
  void GroundDecisions(float dt);
  bool PunchGate() const;
  bool PlayerInState(int layer, const char* state) const;
  // After the third special from on top, while the player lies idle: the ground decisions pause.
  void PauseTest(bool afterElbow);
};

}  // namespace game
