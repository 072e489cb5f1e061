/*
 * Redraws the training tab's bars from the fighter that the training component holds, at once or
 * after one short delay.
 */
#include "game/multiplayer/MultiplayerTraining.h"

#include "engine/core/Wait.h"
#include "engine/ui/Image.h"
#include "game/common/FighterStats.h"
#include "game/economy/Abillity_Script.h"

namespace game {

void MultiplayerTraining::OnEnable() {
  const Abillity_Script* training = AS.Get();
  if (training != nullptr && training->Script_Prefab_Player1.Get() != nullptr) {
    ReDraw();
  } else {
    // The fighter may not be set yet when the tab opens, so it gets 0.1 s; this is tried once, not
    // repeated.
    StartRoutine(ReCalc(0.1f));
  }
}

engine::Routine MultiplayerTraining::ReCalc(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  ReDraw();
}

// Checks both references again, since the delayed path arrives here without knowing whether a
// fighter has appeared.
void MultiplayerTraining::ReDraw() {
  Abillity_Script* training = AS.Get();
  if (training == nullptr) return;
  const FighterStats* fighter = training->Script_Prefab_Player1.Get();
  if (fighter == nullptr) return;
  training->Re_Calc_Bars(training->Defence_Image.Get(), fighter->Defense);
  training->Re_Calc_Bars(training->SpeedBar_Image.Get(), fighter->Speed);
  training->Re_Calc_Bars(training->PowerBar_Image.Get(), fighter->Power);
  training->Re_Calc_Bars(training->HealthBar_Image.Get(), fighter->Health);
  training->Re_Calc_Bars(training->StaminaBar_Image.Get(), fighter->Stamina);
}

}  // namespace game
