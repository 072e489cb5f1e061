#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace game {

// A previewed fighter turned in quarter turns by buttons and its animator's events: "Idle2" is
// on while the model faces away after one, two or three net quarter turns.
class Deactivate_Turn : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  void Start_Turn_Right();
  void Start_Turn_Left();
  void TurnRight_False();
  void TurnLeft_False();
  void StopCasual();
  void Update() override;

  int Left_right_Int = 0;
  engine::Ref<engine::GameObject> PlayerGO;
};

}  // namespace game
