/*
 * Ends a fight on points when no finish has decided it. WinPoints freezes the fighters and the
 * controls, copies both scores to the board and starts DelayedLogo. After the pause that routine
 * picks the winner and starts the end scene through Ending. FightDecided guards both steps,
 * because a finish can still arrive between them and must remain the only ending.
 */
#include "game/presentation/WinningByPoints.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/common/Transcript.h"
#include "game/fight/HealthScript.h"
#include "game/fight/InputScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/fight_controls/Tackle.h"
#include "game/fight_controls/TouchScript.h"
#include "game/presentation/Ending.h"
#include "game/presentation/Sounds.h"
#include "game/presentation/WinBoard.h"

namespace game {

namespace {

// A missing object or component is skipped, so fighters without AI or touch input need no special
// case.
template <class T>
void Disable(engine::GameObject* object) {
  if (object == nullptr) return;
  if (T* c = object->GetComponent<T>()) c->SetEnabled(false);
}

}  // namespace

// One fighter's DontCalcITonEndBool is enough. A missing fighter or HealthScript counts as
// undecided.
bool WinningByPoints::FightDecided() const {
  for (engine::GameObject* fighter : {Player1.Get(), Player2.Get()}) {
    const HealthScript* health = fighter != nullptr ? fighter->GetComponent<HealthScript>() : nullptr;
    if (health != nullptr && health->DontCalcITonEndBool) return true;
  }
  return false;
}

void WinningByPoints::WinPoints() {
  // A fight already decided (a finish at the bell, a clock started again after it) has its ending.
  if (FightDecided()) return;
  if (MiniGameGO) MiniGameGO->SetActive(false);
  if (Player2) {
    // Ground fighting is ended through player 1's Tackle while the fight's components are still
    // enabled, before the disabling below.
    if (AICombat* ai = Player2->GetComponent<AICombat>(); ai != nullptr && ai->GroundBool2 && Player1) {
      if (Tackle* tackle = Player1->GetComponent<Tackle>()) tackle->DeactivateGround();
    }
  }
  WinBoard* board = WinBoardGO ? WinBoardGO->GetComponent<WinBoard>() : nullptr;
  if (board != nullptr) {
    // The scores go over at the bell, but WinningByPointsBool waits for DelayedLogo, so a late
    // finish leaves the board unmarked as a points win.
    board->Player1_WinningByPoints = Player1Points2;
    board->Player2_WinningByPoints = Player2Points2;
  }
  if (JoyStickGO) JoyStickGO->SetActive(false);
  engine::GameObject* self = &GetGameObject();
  Disable<Controller>(self);
  Disable<RoundTimer>(self);
  Disable<StartScript>(self);
  for (engine::GameObject* fighter : {Player1.Get(), Player2.Get()}) {
    if (engine::Animator* a = fighter ? fighter->GetComponent<engine::Animator>() : nullptr) {
      // Set on both animators, since disabling the scripts below does not by itself stop an
      // animation.
      a->SetBool("StopFightBool", true);
    }
  }
  Disable<TouchScript>(self);
  Disable<InputScript>(Player1.Get());
  Disable<InputScript>(Player2.Get());
  Disable<AICombat>(Player2.Get());
  Disable<AIMovement>(Player2.Get());
  Transcript::Current().Add("Final bell: the fight goes to the judges, " + std::to_string(Player1Points2) + " to " +
                            std::to_string(Player2Points2));
  StartRoutine(DelayedLogo());
  if (Sounds* sounds = SoundsGO ? SoundsGO->GetComponent<Sounds>() : nullptr) sounds->BoxingBell2();
}

// The two waits add up to 3 seconds. The time scale is reset to 1 before the checks, so this
// happens even when the routine then leaves without starting an ending.
engine::Routine WinningByPoints::DelayedLogo() {
  co_await engine::WaitForSeconds(2.5f);
  co_await engine::WaitForSeconds(0.5f);
  if (StartScript* start = GetGameObject().GetComponent<StartScript>()) start->DisableAnimations();
  engine::Time::SetTimeScale(1.0f);
  Ending* ending = GetGameObject().GetComponent<Ending>();
  WinBoard* board = WinBoardGO ? WinBoardGO->GetComponent<WinBoard>() : nullptr;
  if (ending == nullptr) co_return;
  // A blow in flight at the bell that finished the fight meanwhile is the fight's one ending.
  if (FightDecided()) co_return;
  // A draw goes to player 1: 10 to 10 gives true, 9 to 10 gives false.
  ending->Player1WinsBool = Player1Points2 >= Player2Points2;
  if (board != nullptr) board->WinningByPointsBool = true;
  // The winner and the decision flags are set before StartEndScene, so they are in place when the
  // scene begins.
  ending->WinnerByDecissionBool = true;
  ending->StartEndScene(0);
}

}  // namespace game
