#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"

namespace game {

// The walker's navigation agent, found on its own object at start and set to walk at 3.5
// units a second all the way to its destination.
class NavigationHandler : public engine::Component {
 public:
  static constexpr float WalkSpeed = 3.5f;

  void Start() override;

  engine::Ref<engine::NavMeshAgent> agent;
};

}  // namespace game
