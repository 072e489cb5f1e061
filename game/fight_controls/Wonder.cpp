/*
 * Keeps a navigation agent walking between path points. Update sends the agent to currentPath each
 * frame, and reaching that point sets lastRandomNumber equal to index, which permits the next
 * pick. Two delayed routines then try to pick; a pick that changes index closes that gate until
 * the next arrival. The list of free points changes only when UpdateAvailablePaths has run.
 */
#include "game/fight_controls/Wonder.h"

#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/fight_controls/BehaviourSetup.h"
#include "game/fight_controls/BlockAIPath.h"
#include "game/fight_controls/NavigationHandler.h"

namespace game {

void Wonder::RegisterMethods(engine::MethodTable& table) {
  table.Add("RandomDestination", &Wonder::RandomDestination);
  table.Add("IsAIWalking", &Wonder::IsAIWalking);
}

float Wonder::DelaySeconds() {
  // The upper bound of the integer range is excluded, which the index draws below rely on too.
  return static_cast<float>(engine::Random::Range(5, 8));
}

void Wonder::Awake() {
  behaviourSetup = GetComponent<BehaviourSetup>();
  navHandler = GetComponent<NavigationHandler>();
  rig = GetComponent<engine::Rigidbody>();
  // Until the first refresh every point counts as free.
  availablePaths = aiPaths;
  if (aiPaths.empty()) {
    engine::Log::Warning("Wonder on \"{0}\" has no path points: the walker stands", GetGameObject().Name());
  } else {
    index = engine::Random::Range(0, static_cast<int>(aiPaths.size()));
    currentPath = aiPaths[static_cast<std::size_t>(index)];
  }
  if (engine::Rigidbody* body = rig.Get()) body->SetUseGravity(false);
  // Equal values open the gate, so a pick can be made before the first arrival.
  lastRandomNumber = index;
}

void Wonder::Update() {
  const BehaviourSetup* mode = behaviourSetup.Get();
  if (mode == nullptr || !mode->isWondering) return;
  NavigationHandler* handler = navHandler.Get();
  engine::NavMeshAgent* agent = handler != nullptr ? handler->agent.Get() : nullptr;
  const engine::GameObject* target = currentPath.Get();
  if (agent != nullptr && target != nullptr) agent->SetDestination(target->GetTransform().Position());
}

void Wonder::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject* target = currentPath.Get();
  if (target == nullptr || !other.GetGameObject().CompareTag(PathTag)) return;
  const engine::Vector3 gap = other.GetTransform().Position() - target->GetTransform().Position();
  // Other path points crossed on the way are ignored. The negated test also rejects a gap that is
  // not a number.
  if (!(gap.SqrMagnitude() < ArrivalSqrDistance)) return;
  lastRandomNumber = index;
  StartRoutine(RandomDestinationDelay(DelaySeconds()));
  // Normally finds the gate closed by the earlier pick. If that pick drew the same index again,
  // the gate is still open and this one draws once more.
  StartRoutine(CheckIfStuck(StuckCheckSeconds));
}

engine::Routine Wonder::UpdateAvailablePaths(float waitTime) {
  // The routine may run on a cube: the wanderer is looked at again after the wait.
  const engine::Ref<Wonder> self = this;
  co_await engine::WaitForSeconds(waitTime);
  if (Wonder* wonder = self.Get()) wonder->RefreshAvailablePaths();
}

engine::Routine Wonder::RandomDestinationDelay(float waitTime) {
  const engine::Ref<Wonder> self = this;
  co_await engine::WaitForSeconds(waitTime);
  if (Wonder* wonder = self.Get()) wonder->RandomDestination();
}

engine::Routine Wonder::CheckIfStuck(float waitTime) {
  const engine::Ref<Wonder> self = this;
  co_await engine::WaitForSeconds(waitTime);
  if (Wonder* wonder = self.Get()) wonder->RandomDestination();
}

void Wonder::RandomDestination() {
  if (index != lastRandomNumber) return;
  if (availablePaths.empty()) {
    StartRoutine(RandomDestinationDelay(DelaySeconds()));
    return;
  }
  // Here index counts within availablePaths, in IsAIWalking within aiPaths. It serves as the
  // gate's marker; currentPath holds the actual target.
  index = engine::Random::Range(0, static_cast<int>(availablePaths.size()));
  currentPath = availablePaths[static_cast<std::size_t>(index)];
  ++picks;
  pickedFrom = availablePaths;
}

void Wonder::IsAIWalking() {
  if (index != lastRandomNumber || aiPaths.empty()) return;
  index = engine::Random::Range(0, static_cast<int>(aiPaths.size()));
  currentPath = aiPaths[static_cast<std::size_t>(index)];
}

// A missing cube, or one without BlockAIPath, leaves its point free. Points beyond the last cube
// are left out: with five points and three cubes only the first three can enter the list.
void Wonder::RefreshAvailablePaths() {
  availablePaths.clear();
  if (aiPaths.size() < walls.size()) {
    engine::Log::WarningOnce("Wonder.ShortPaths",
                             "Wonder has fewer path points than blocking cubes: the cubes past "
                             "the last point guard nothing");
  }
  for (std::size_t i = 0; i < walls.size() && i < aiPaths.size(); ++i) {
    const engine::GameObject* wall = walls[i].Get();
    const BlockAIPath* cube = wall != nullptr ? wall->GetComponent<BlockAIPath>() : nullptr;
    if (cube == nullptr || !cube->blocked) availablePaths.push_back(aiPaths[i]);
  }
}

}  // namespace game
