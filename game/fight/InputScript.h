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

class Moves;

// Attack execution and the fighter's animation events (one per fighter).
class InputScript : public engine::Component {
 public:
  void AttackFunction(std::int32_t) {}
  // The two special buttons (codes 7 and 8 of the fight buttons).
  void SuperBtn1() {}
  void SuperBtn2() {}

  std::vector<std::int32_t> SuperPunchesF;
  std::vector<std::int32_t> SuperKicksF;
  std::vector<float> AttackListDmg2;
  std::int32_t SuperBtn1Int = 0;
  std::int32_t SuperBtn2Int = 0;
  std::vector<engine::Ref<Moves>> MoveList;
  bool AI_Bool = false;
  engine::Ref<engine::GameObject> PlayerAnimatorGO;
  engine::Ref<engine::GameObject> OtherPlayerGO;
  // Landed strikes (counted by the damage code) and started strikes (by attack execution).
  std::int32_t TotalPunches = 0;
  std::int32_t TotalKicks = 0;
  std::int32_t TotalPunchesStarted = 0;
  std::int32_t TotalKicksStarted = 0;
  float DodgeChance = 0.0f;
  bool DummyDodgeActive = false;
  bool NoPunchesKnockedOn = false;
  bool aiBlock = false;
  bool SuccesfullDodge = false;
  bool ComboBool = false;
  bool ComboMissedBool = false;
  std::int32_t ComboThroughCounter = 0;
};

}  // namespace game
