#pragma once

#include "engine/core/Component.h"

namespace game {

// A walker's mode: wandering between its path points or chasing; wandering wins when both are
// set, and at most one stays true after each frame.
class BehaviourSetup : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  // The per-frame rule, for a caller that wants it at once.
  void InitialStartUp();

  bool isWondering = false;
  bool isChasing = false;
};

}  // namespace game
