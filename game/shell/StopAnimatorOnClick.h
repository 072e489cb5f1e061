#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace game {

// Sets a named trigger of its animator on request (nothing without an animator).
class StopAnimatorOnClick : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table) {
    table.Add("SetTriggerName", &StopAnimatorOnClick::SetTriggerName);
  }
  void SetTriggerName(const std::string& triggerName) {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->SetTrigger(triggerName);
  }
};

}  // namespace game
