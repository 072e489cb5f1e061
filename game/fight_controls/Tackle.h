/*
 * Holds the state of one fighter's ground fight as public fields, each with a starting value, so
 * other code can read and write them directly. The class runs no logic of its own: EndGroundDelay
 * writes its argument to DelayTimeF, and the other methods have empty bodies.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

// Clinch, takedowns and the ground game of one fighter.
class Tackle : public engine::Component {
 public:
  void DeactivateGround() {}
  void GetOutOfGround_FromTop() {}
  void Submission2(std::int32_t) {}
  void ContinueGround() {}
  void ContinueGroundDelay() {}
  // Only stores the delay. No timer starts here, so whoever reads DelayTimeF has to do the
  // waiting.
  void EndGroundDelay(float DelayT) { DelayTimeF = DelayT; }
  void EndGround() {}
  void Correcty_MY_POSITION() {}
  void ElbowGround() {}
  void HammerSlamGroundF() {}
  void RandomSubmission() {}
  void RegularAttacks() {}

  bool GameOverBool = false;
  float DelayTimeF = 0.0f;
  std::int32_t HammerCounter = 0;
  std::int32_t ElbowCounter = 0;
  float DamageValue2 = 0.0f;
  engine::Ref<engine::GameObject> Passiv_Ground_Bar;
  engine::Ref<engine::GameObject> Activ_Ground_Bar;
  engine::Ref<engine::GameObject> SuperBunchBtn1;
  engine::Ref<engine::GameObject> SuperBunchBtn2;
  engine::Ref<engine::GameObject> SuperBunchBtn3;
  engine::Ref<engine::GameObject> SuperPassivBtn1;
  engine::Ref<engine::GameObject> SuperPassivBtn2;
  engine::Ref<engine::GameObject> SuperPassivBtn3;
  // The speeds and MultiplyDmgValue start at 1, which changes nothing when used as a factor; the
  // damage fields start at 0 until they are filled.
  float Player1SpeedF = 1.0f;
  float Player2SpeedF = 1.0f;
  float Damage_RegularPunches = 0.0f;
  float MultiplyDmgValue = 1.0f;
  // The empty braces set all three entries to 0.
  std::array<float, 3> TakeDownDamageF = {};
  std::vector<std::int32_t> SubmissionList;
  float Damage_LeftElbow = 0.0f;
  float Damage_RightElbow = 0.0f;
  float Damage_LeftGroundHammer = 0.0f;
  float Damage_RightGroundHammer = 0.0f;
  bool Player1_LAY_On_Ground_Bool = false;
  engine::Ref<engine::GameObject> GroundBarGO;
  bool TutorialBool = false;
  engine::Ref<engine::GameObject> TutorialGO;
};

}  // namespace game
