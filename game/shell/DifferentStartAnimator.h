#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace game {

// Enables its object's animator `StartTime` seconds after the scene starts.
class DifferentStartAnimator : public engine::Component {
 public:
  void Start() override;

  float StartTime = 0.0f;

 private:
  engine::Routine EnableLater();
};

}  // namespace game
