#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class BehaviourSetup;
class NavigationHandler;

// The walking referee's wanderer: it walks to one of its path points, waits 5 to 7 s there,
// then picks the next one from the points whose blocking cube was free at the last list update
// (`walls[i]` guards `aiPaths[i]`). With every point blocked it retries every 5 to 7 s; 15 s
// after an arrival a stuck check picks again if nothing was picked in between.
class Wonder : public engine::Component {
 public:
  static constexpr std::string_view PathTag = "Path";
  // The arrival test: the entered point equals the current one (squared distance).
  static constexpr float ArrivalSqrDistance = 9.9999994e-11f;
  static constexpr float StuckCheckSeconds = 15.0f;

  static void RegisterMethods(engine::MethodTable& table);

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Each waits `waitTime` seconds of game time, then acts once.
  engine::Routine UpdateAvailablePaths(float waitTime);
  engine::Routine RandomDestinationDelay(float waitTime);
  engine::Routine CheckIfStuck(float waitTime);
  // Picks the next point, unless a pick already followed the last arrival.
  void RandomDestination();
  // Walks to a random point of all of `aiPaths` when no pick followed the last arrival.
  void IsAIWalking();

  engine::Ref<BehaviourSetup> behaviourSetup;
  engine::Ref<NavigationHandler> navHandler;
  engine::Ref<engine::Rigidbody> rig;
  std::vector<engine::Ref<engine::GameObject>> aiPaths;
  std::vector<engine::Ref<engine::GameObject>> walls;
  std::vector<engine::Ref<engine::GameObject>> availablePaths;
  engine::Ref<engine::GameObject> currentPath;
  int index = 0;
  int lastRandomNumber = 0;
  // Picks made so far, and the list the last one drew from (what the transcript reports).
  int picks = 0;
  std::vector<engine::Ref<engine::GameObject>> pickedFrom;

 private:
  // 5, 6 or 7 seconds.
  static float DelaySeconds();
  void RefreshAvailablePaths();
};

}  // namespace game
