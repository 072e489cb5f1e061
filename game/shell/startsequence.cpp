/*
 * Start launches the timed routine, while the level load waits for a separate call by name, so the
 * end of the count does not itself start the fight.
 */
#include "game/shell/startsequence.h"

#include "engine/core/Wait.h"
#include "game/common/PlaySingleAudio.h"
#include "game/shell/LoadLevel.h"

namespace game {

void startsequence::RegisterMethods(engine::MethodTable& table) {
  table.Add("X_StartLoadLevel", &startsequence::X_StartLoadLevel);
}

void startsequence::Start() {
  StartRoutine(Sequence());
}

engine::Routine startsequence::Sequence() {
  constexpr int kSteps = 6;
  constexpr int kBorderStep = 5;
  for (int step = 1; step <= kSteps; ++step) {
    // Waiting before the sound puts the first one at 0.8 s and the border at about 5 x 0.8 = 4 s.
    co_await engine::WaitForSeconds(0.8f);
    if (step == kBorderStep) {
      if (engine::GameObject* border = ShowUIBorderGO.Get()) border->SetActive(true);
    }
    if (auto* sound = GetComponent<PlaySingleAudio>()) sound->SucessSound();
  }
}

void startsequence::X_StartLoadLevel() {
  if (auto* router = GetComponent<LoadLevel>()) router->LoadLevelFunc("MMA_GameScene");
}

}  // namespace game
