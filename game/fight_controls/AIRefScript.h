#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The walking referee's zone reaction: entering a trigger zone tagged "AI_LEFT", "AI_RIGHT",
// "AI_CENTER", "AI_FRONT" or "AI_BACK" sets the animator bool "Left", "Right", "Idle",
// "Forward" or "Backward"; leaving it clears the same bool.
class AIRefScript : public engine::Component {
 public:
  struct Zone {
    const char* tag;
    const char* parameter;
  };
  static constexpr Zone Zones[] = {{"AI_LEFT", "Left"},
                                   {"AI_RIGHT", "Right"},
                                   {"AI_CENTER", "Idle"},
                                   {"AI_FRONT", "Forward"},
                                   {"AI_BACK", "Backward"}};

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  engine::Ref<engine::Animator> aiAnim;

 private:
  void Set(const engine::Collider& zone, bool value);
};

}  // namespace game
