/*
 * Runs one endless routine, started from Start by its registered name, that hides the arrows on
 * each step and lights the first CounterInt of them again.
 */
#include "game/shell/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"

namespace game {

void LoadingScreen::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartArrows", &LoadingScreen::StartArrows);
}

void LoadingScreen::Start() {
  StartRoutine("StartArrows");
}

engine::Routine LoadingScreen::StartArrows() {
  // One routine that loops, where the arrows' own routine restarts itself.
  for (;;) {
    co_await engine::WaitForSeconds(StepSeconds);
    for (const auto& arrow : LoadingArrows) {
      if (engine::Image* image = arrow.Get()) image->GetGameObject().SetActive(false);
    }
    ++CounterInt;
    // With three arrows the count runs 1, 2, 3; the next step makes it 4, which wraps to 1, so the
    // row is never left dark.
    if (CounterInt > static_cast<std::int32_t>(LoadingArrows.size())) CounterInt = 1;
    for (std::int32_t i = 0; i < CounterInt && i < static_cast<std::int32_t>(LoadingArrows.size()); ++i) {
      if (engine::Image* image = LoadingArrows[static_cast<std::size_t>(i)].Get()) {
        image->GetGameObject().SetActive(true);
      }
    }
  }
}

}  // namespace game
