#include "game/fight/CountDown.h"

namespace game {

void CountDown::RegisterMethods(engine::MethodTable& table) {
  table.Add("StartCountDown", &CountDown::StartCountDown);
  table.Add("StartCounting", &CountDown::StartCounting);
}

void CountDown::StartCountDown() {
  StartRoutine(StartCounting());
}

engine::Routine CountDown::StartCounting() {
  co_return;
}

}  // namespace game
