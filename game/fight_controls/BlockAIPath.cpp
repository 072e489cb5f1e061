/*
 * Keeps one blocked flag from trigger contacts and, for the cubes named in CubeNames, starts the
 * wanderer's path update after each contact, once the flag is already written.
 */
#include "game/fight_controls/BlockAIPath.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "game/fight_controls/Wonder.h"

namespace game {

void BlockAIPath::OnEnable() {
  StartRoutine(ResetBlocked(ResetSeconds));
}

engine::Routine BlockAIPath::ResetBlocked(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  blocked = false;
}

void BlockAIPath::OnTriggerEnter(engine::Collider&) {
  blocked = true;
  Changed();
}

void BlockAIPath::OnTriggerExit(engine::Collider&) {
  blocked = false;
  Changed();
}

void BlockAIPath::Changed() {
  const std::string& name = GetGameObject().Name();
  if (std::find(std::begin(CubeNames), std::end(CubeNames), name) == std::end(CubeNames)) return;
  Wonder* wonder = refAI_WonderS.Get();
  if (wonder == nullptr) return;
  // The routine belongs to the wanderer but is started on this component.
  StartRoutine(wonder->UpdateAvailablePaths(UpdateDelaySeconds));
}

}  // namespace game
