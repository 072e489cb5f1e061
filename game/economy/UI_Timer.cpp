/*
 * Keeps a number in Counter and writes it to the Text on the same object after each change.
 * Main_MenuBool decides in Start whether a routine counts it down by the second or whether it
 * waits at 5 for calls to CountDown.
 */
#include "game/economy/UI_Timer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Wait.h"
#include "engine/ui/Text.h"

namespace game {

void UI_Timer::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartSeq", &UI_Timer::StartSeq);
}

void UI_Timer::Start() {
  if (Main_MenuBool) {
    Counter = 10;
    ShowCounter();
    StartRoutine(MenuCountdown());
  } else {
    StartSeq();
  }
}

// Shows 9 after one second and 1 after nine; the last wait keeps the 1 up for a full second before
// the text is cleared.
engine::Routine UI_Timer::MenuCountdown() {
  while (Counter > 1) {
    co_await engine::WaitForSeconds(1.0f);
    --Counter;
    ShowCounter();
  }
  co_await engine::WaitForSeconds(1.0f);
  if (auto* text = GetComponent<engine::Text>()) text->SetText("");
}

void UI_Timer::StartSeq() {
  Counter = 5;
  ShowCounter();
}

// Has no lower limit; StartSeq brings the number back to 5.
void UI_Timer::CountDown() {
  --Counter;
  ShowCounter();
}

void UI_Timer::ShowCounter() {
  if (auto* text = GetComponent<engine::Text>()) text->SetText(std::to_string(Counter));
}

}  // namespace game
