/*
 * Adds up frame time and, once past a step, hides every target before showing the next; the wrap
 * test at the top also keeps an empty list from being indexed.
 */
#include "game/shell/TargetJumps.h"

#include "engine/core/Time.h"

namespace game {

void TargetJumps::Update() {
  if (CounterInt >= static_cast<int>(Targets.size())) {
    CounterInt = 0;
    return;
  }
  Timer += engine::Time::DeltaTime();
  if (Timer <= StepSeconds) return;
  for (const auto& target : Targets) {
    if (engine::GameObject* go = target.Get()) go->SetActive(false);
  }
  if (engine::GameObject* shown = Targets[static_cast<std::size_t>(CounterInt)].Get()) shown->SetActive(true);
  Timer = 0.0f;
  ++CounterInt;
}

}  // namespace game
