/*
 * Steers a walker's agent towards the player while its BehaviourSetup is chasing. Start looks up
 * the player and the sibling components once; Update then sends the player's current position each
 * frame, so the agent follows a moving target.
 */
#include "game/fight_controls/Chase.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/fight_controls/BehaviourSetup.h"
#include "game/fight_controls/NavigationHandler.h"
#include "game/fight_controls/PlayerDetection.h"

namespace game {

void Chase::Start() {
  player = engine::GameObject::FindWithTag(std::string(PlayerDetection::PlayerTag));
  navHandler = GetComponent<NavigationHandler>();
  behaviourSetUp = GetComponent<BehaviourSetup>();
}

void Chase::Update() {
  CheckIfChasing();
}

void Chase::CheckIfChasing() {
  const BehaviourSetup* mode = behaviourSetUp.Get();
  const NavigationHandler* handler = navHandler.Get();
  engine::NavMeshAgent* agent = handler != nullptr ? handler->agent.Get() : nullptr;
  const engine::GameObject* target = player.Get();
  // Without a chase or with a reference unset, the agent simply gets no new destination.
  if (mode == nullptr || !mode->isChasing || agent == nullptr || target == nullptr) return;
  agent->SetDestination(target->GetTransform().Position());
}

}  // namespace game
