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

class AI_Options;

// The ending sequence.
class Ending : public engine::Component {
 public:
  void StartEndScene(std::int32_t) {}

  bool Player1WinsBool = false;
  bool KO_Bool = false;
  bool TKO_Bool = false;
  bool WinnerBySubmission = false;
  bool EndingOnGroundBool = false;
  bool WinnerByDecissionBool = false;
  bool BigCelebrationBool = false;
  bool useRagdollOnKO = false;
  engine::Ref<engine::GameObject> MainCamGO;
  engine::Ref<AI_Options> optionsScript;
};

}  // namespace game
