#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class BehaviourSetup;
class NavigationHandler;

// A walker's chase: while chasing, its agent heads for the first object tagged "Player".
class Chase : public engine::Component {
 public:
  void Start() override;
  void Update() override;
  void CheckIfChasing();

  engine::Ref<BehaviourSetup> behaviourSetUp;
  engine::Ref<NavigationHandler> navHandler;
  engine::Ref<engine::GameObject> player;
};

}  // namespace game
