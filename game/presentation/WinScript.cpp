/*
 * Switches the fight off for the replay of a finish and later moves the picture to the win
 * cameras. Win stops the fight's scripts, hands the knockout result to ReplayScript and hides the
 * interface. The camera switch is separate: while StartWinBoardBool is set, Update counts time,
 * shows WinCamera1 once and leaves SecondWinCamera to follow with WinCamera2. ActivaceWinAgain
 * brings back the interface and StartScript, but keeps the fighters' input and AI off.
 */
#include "game/presentation/WinScript.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/fight/InputScript.h"
#include "game/fight/RoundTimer.h"
#include "game/fight/StartScript.h"
#include "game/fight_controls/AICombat.h"
#include "game/fight_controls/AIMovement.h"
#include "game/fight_controls/Controller.h"
#include "game/presentation/ReplayScript.h"

namespace game {

namespace {

// An unassigned or empty reference is skipped, so a scene may leave objects out.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class T>
void Enable(engine::GameObject* object, bool enabled) {
  if (object == nullptr) return;
  if (T* c = object->GetComponent<T>()) c->SetEnabled(enabled);
}

}  // namespace

void WinScript::RegisterMethods(engine::MethodTable& table) {
  table.Add("ActivaceWinAgain", &WinScript::ActivaceWinAgain);
}

void WinScript::ShowInterface(bool shown) {
  // The list holds addresses of the members, so the loop copies no references.
  for (const auto* object : {&BigBorderGO, &ButtonsGO, &ButtonsGO1, &ButtonsGO2, &ButtonsGO3, &KOBarBorder1,
                             &KOBarBorder2, &SuperPunchBorder}) {
    Show(*object, shown);
  }
}

void WinScript::Win(bool Player1KO) {
  engine::GameObject& logic = GetGameObject();
  // Called while the director is still enabled; the director itself is switched off three lines
  // on.
  if (StartScript* director = logic.GetComponent<StartScript>()) director->DisableInputScript();
  Enable<Controller>(&logic, false);
  Enable<RoundTimer>(&logic, false);
  Enable<StartScript>(&logic, false);
  Player1KOs = Player1KO;
  if (ReplayScript* replay = logic.GetComponent<ReplayScript>()) replay->FirsCamStart(Player1KOs);
  ShowInterface(false);
}

void WinScript::ActivaceWinAgain() {
  Enable<StartScript>(&GetGameObject(), true);
  ShowInterface(true);
  Enable<AIMovement>(Player2.Get(), false);
  Enable<AICombat>(Player2.Get(), false);
  Enable<InputScript>(Player1.Get(), false);
  Enable<InputScript>(Player2.Get(), false);
}

void WinScript::Update() {
  if (!StartWinBoardBool) return;
  timer += engine::Time::DeltaTime();
  // The sum must pass 2.5, so frames of 0.5 s switch on the sixth, at 3.0, and not on the fifth.
  if (timer <= 2.5f) return;
  engine::Log::Info("LastCAM!!!!");
  Show(OldCarema, false);
  Show(WinCamera1, true);
  StartRoutine(SecondWinCamera(2.5f));
  timer = 0.0f;
  Show(HidePlayerBorder, false);
  // Disarming makes the switch happen once; with the timer back at 0, arming it again waits the
  // full delay.
  StartWinBoardBool = false;
}

engine::Routine WinScript::SecondWinCamera(float waitTime) {
  co_await engine::WaitForSeconds(waitTime);
  // The second camera goes on before the first goes off, so the change never leaves both inactive.
  Show(WinCamera2, true);
  Show(WinCamera1, false);
}

}  // namespace game
