/*
 * Registers one method by name that plays a fixed state on the Animator of the same object, looked
 * up at each press; without an animator nothing happens.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace game {

// Plays its animator's "ButtonPressingAnim" on request.
class PressButton : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table) { table.Add("PressBtn", &PressButton::PressBtn); }
  void PressBtn() {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->Play("ButtonPressingAnim");
  }
};

}  // namespace game
