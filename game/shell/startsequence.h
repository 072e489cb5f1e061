#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// The pre-fight count-in: six sounds 0.8 s apart, the border shown with the fifth; the fight
// starts through the router on this object when X_StartLoadLevel is called.
class startsequence : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  engine::Routine Sequence();
  void X_StartLoadLevel();

  engine::Ref<engine::GameObject> ShowUIBorderGO;
};

}  // namespace game
