#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class AudioClip;
class Image;
class Sprite;
}  // namespace engine

namespace game {

class AICombat;
class Controller;
class HealthScript;
class HitScript;
class LookAtScript;
class Moves;

// Attack execution and the fighter's animation events (one per fighter). A blow starts when
// "Attack" is written into the fighter's animator; the attack clip's event calls AttackFunction
// at the strike frame, which charges stamina, arms one hitbox and writes the coming hit's data
// into the opponent's HealthScript.
class InputScript : public engine::Component {
 public:
  InputScript();

  static void RegisterMethods(engine::MethodTable& table);

  void FixedUpdate() override;

  // The strike (attack clip event).
  void AttackFunction(std::int32_t AttackInt);
  void StaminaCostPunch(float EnergyCost);
  engine::Routine DontLooeAgainSoFast();
  engine::Routine DelayTurnOffMissingCombo();

  // Combo display, called by the damage code when a combo hit lands.
  void ShowComboImg2();
  void TunrOFCombo();
  engine::Routine DelayTurnOff();

  // The defender's hit reaction (on the attacker's component).
  void PassivFunction();

  // Animation events.
  void SendDodge(std::int32_t DodgeInt);
  engine::Routine NotMoreDodges();
  void CancledDodge();
  void EndOfAttack();
  void EndOfAttack2();
  void EndOfHitTrigger();
  void EndOfPassiv();
  void EndOfBlock();
  void EndOFKO();
  void EndingEnd();
  void EndOfEtnry();
  void EndOfMovement();
  void CheckDistance(float neededDistance);
  void BlockBreaker();
  void HardBreakFalse();
  void YouCanCounter();
  void HeadBlockBool();
  void BodyBlockBool();
  void MultiplayerBlock();
  void GotHitted2();
  void KnockDown_SoundF();
  void SlowMotionVoid(std::int32_t SlowMotionPunch);
  void SlowMotionEnd(std::int32_t);
  void DisableClinchButton();
  void HighKick();
  void IdleEnd() {}
  void CheckGeneration() {}
  void SuperBtn3() {}
  // The two special buttons: each performs its kind (1 super punch, 2 combo, 3 takedown,
  // 4 clinch, 5 knee clinch), then the kind is consumed and the button hidden.
  void SuperBtn1();
  void SuperBtn2();
  void SuperPunchesFunc(std::int32_t btnPressed);
  void SuperHardKicksFunc(std::int32_t BtnPressed);
  std::int32_t SuperBtn1Counter = 0;
  std::int32_t Punch_ID1 = 0, Punch_ID2 = 0, Punch_ID3 = 0;
  std::int32_t Kick_ID1 = 0, Kick_ID2 = 0, Kick_ID3 = 0;

  // Called when input is switched off; does nothing.
  void ResetInputScript() {}
  engine::Routine ResetAIBlock();

  // The opponent's components, found on the object of OtherPlayerAnimC (null when unset).
  game::HealthScript* OtherHealth() const;
  InputScript* OtherInput() const;
  // The fight is the tutorial (the controller object's SpawnScript says so).
  bool IsTutorial() const;

  // The move list's length and, for each of its indices, the attack id whose record stands
  // there (the first attack case that reads the index; 0 for an index no case reads).
  static constexpr std::size_t MoveListSize = 45;
  static std::int32_t AttackIdOfMove(std::size_t index);

  bool ReducedStaminaCoost_Bool = false;
  std::vector<engine::Ref<Moves>> MoveList;
  engine::Ref<HitScript> MyRightHand;
  engine::Ref<HitScript> MyLeftHand;
  engine::Ref<HitScript> MyRightLegLow;
  engine::Ref<HitScript> MyLeftLegLow;
  engine::Ref<engine::Animator> PlayerAnimator;
  std::int32_t TotalPunchesStarted = 0;
  std::int32_t TotalKicksStarted = 0;
  std::vector<float> AttackListDmg2;
  std::vector<float> HardKickList;
  std::vector<std::int32_t> SuperPunchesF;
  std::vector<std::int32_t> SuperKicksF;
  std::int32_t SuperBtn1Int = 0;
  std::int32_t SuperBtn2Int = 0;
  // Extra uses of the elbow and hammer buttons, stored when they are lit again while shown.
  std::int32_t SuperPunchAvaibleCounter = 0;
  std::int32_t SuperKicksAvaibleCounter = 0;
  bool SuccesfullDodge = false;
  engine::Ref<game::LookAtScript> LookAtScript;
  bool AI_Bool = false;
  engine::Ref<engine::Animator> OtherPlayerAnimC;
  bool NoEventBool = false;
  float IdleTimer = 0.0f;
  std::vector<engine::Ref<engine::Image>> ComboImgs;
  engine::Ref<game::HealthScript> HealthScript;
  engine::Ref<engine::GameObject> SuperPunchBtn1;
  engine::Ref<engine::GameObject> SuperPunchBtn2;
  engine::Ref<engine::GameObject> SuperPunchBtn3;
  engine::Ref<engine::GameObject> GroundBtnGO1;
  engine::Ref<engine::GameObject> GroundBtnGO2;
  engine::Ref<engine::GameObject> GroundBtnGO3;
  engine::Ref<Controller> ControllerScript;
  bool ComboBool = false;
  std::int32_t ComboCounter = 0;
  bool NotBetweenTheRounds = false;
  std::int32_t NoEnergyCounter = 0;
  bool not2energylost = false;
  bool ComboMissedBool = false;
  std::int32_t ComboThroughCounter = 0;
  std::int32_t MyLastAttacKFunction = 0;
  bool FirstComboAttackBool = false;
  std::int32_t AttackInt_Passiv = 0;
  bool NoPassivOnDodge = false;

  // Animation events and dodges.
  std::int32_t NoDodgeCounter = 0;
  bool NotSoMuchDodges = false;
  float DodgeChance = 0.0f;
  float BlockChanceF = 0.0f;
  bool DummyDodgeActive = false;
  bool YouCanCounterBool = false;
  bool HittedEnemyBool = false;
  bool Multiplayerbool = false;
  bool aiBlock = false;
  std::int32_t mp_AISmartBlock = 0;
  engine::Ref<AICombat> AI_CombatScript;
  engine::Ref<engine::GameObject> clinchButton;
  engine::Ref<engine::GameObject> KnockDownSoundGO;
  std::shared_ptr<engine::AudioClip> GroundKOSound;
  std::shared_ptr<engine::AudioClip> SlowMotionSound;
  std::shared_ptr<engine::AudioClip> ComboSound;

  // Read and counted by the damage code and the controls.
  std::int32_t RoundHits = 0;
  std::int32_t TotalPunches = 0;
  std::int32_t TotalKicks = 0;
  std::int32_t TotalBlocks = 0;
  bool NoPunchesKnockedOn = false;

 private:
  void LockBlockButton();
  void RunSuperButton(std::int32_t kind, std::int32_t button);
  void DisarmHands(bool deactivate);
  void ClearOpponentMarks();
  void Arm(HitScript* hitbox, std::int32_t passive, bool dodgeable);
  const Moves* MoveRecord(std::int32_t attackId, std::size_t index);

  // Move-list indices already reported as missing (one warning each).
  std::vector<bool> missingMoveWarned_;
};

}  // namespace game
