/*
 * Polls Escape and passes it to the object's button; without a button nothing happens.
 */
#include "game/shell/IngameExit.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace game {

void IngameExit::Update() {
  if (!engine::Input::GetKey(engine::KeyCode::Escape)) return;
  if (auto* button = GetComponent<engine::Button>()) button->OnClick().Invoke();
}

}  // namespace game
