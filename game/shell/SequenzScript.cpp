/*
 * Start finds the image on its own object and launches a routine that steps through the sprites
 * once.
 */
#include "game/shell/SequenzScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/Image.h"

namespace game {

void SequenzScript::Start() {
  SequenceImg = GetGameObject().GetComponent<engine::Image>();
  if (!Sequenz.empty()) StartRoutine(Play());
}

engine::Routine SequenzScript::Play() {
  do {
    co_await engine::WaitForSeconds(FrameSeconds);
    // The loop body runs before its test, so Start's check for an empty list protects this first
    // access.
    if (engine::Image* image = SequenceImg.Get()) image->SetSprite(Sequenz[static_cast<std::size_t>(SequenzCounter)]);
    ++SequenzCounter;
  } while (SequenzCounter < static_cast<int>(Sequenz.size()));
}

}  // namespace game
