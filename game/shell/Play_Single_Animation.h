/*
 * Registers one method by name, which hands the given state name to the Animator on the same
 * object.
 */
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"

namespace game {

// Plays a named state of its animator on request.
class Play_Single_Animation : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table) {
    table.Add("Play_Animation", &Play_Single_Animation::Play_Animation);
  }
  // The animator is looked up at each call; without one the request is dropped.
  void Play_Animation(const std::string& AnimatonName) {
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->Play(AnimatonName);
  }
};

}  // namespace game
