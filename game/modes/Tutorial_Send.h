#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class MethodTable;
}

namespace game {

// The event relay on a fighter: the step and punch clips' animation events name the move, and
// while the relay is on it passes the name to the tutorial controller on TutorialGO. Step names
// go to the small-step receivers until SecondStageBool is set, then to the big-step ones.
class Tutorial_Send : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // "Forward", "Backward", "Left" or "Right"; any other name does nothing.
  void Tutorial_Send_MoveString(const std::string& MoveString);
  // "Jab", "Hook", "Uppercut" or "BodyPunch"; any other name does nothing.
  void Tutorial_Send_PunchString(const std::string& PunchString);

  bool TutorialBool = false;
  engine::Ref<engine::GameObject> TutorialGO;
  bool SecondStageBool = false;
};

}  // namespace game
