/*
 * Caches this object's navigation agent and, when there is one, gives it its walking settings.
 */
#include "game/fight_controls/NavigationHandler.h"

namespace game {

void NavigationHandler::Start() {
  agent = GetComponent<engine::NavMeshAgent>();
  if (engine::NavMeshAgent* a = agent.Get()) {
    a->SetSpeed(WalkSpeed);
    a->SetStoppingDistance(0.0f);
  }
}

}  // namespace game
