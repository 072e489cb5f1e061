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

// The computer opponent's movement.
class AIMovement : public engine::Component {
 public:
  void ResetMovement() {}
  void DefensiveMovement() {}
  // The distance between the fighters, measured every fifth frame.
  float Distance = 0.0f;
  void NoMoreBlocks() {}

  std::int32_t ToWeakToBlockMoreInt = 0;
  bool MediumDefensiv = false;
  bool DefensivBool = false;
  float StartBlockChance = 0.0f;
  bool BigStepBackward_Bool = false;
  std::int32_t StepCounter = 0;
};

}  // namespace game
