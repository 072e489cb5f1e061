#include "game/fight/RoundTimer.h"

namespace game {

void RoundTimer::RegisterMethods(engine::MethodTable& table) {
  table.Add("ResetTimer", &RoundTimer::ResetTimer);
  table.Add("SlowDownClinch", &RoundTimer::SlowDownClinch);
}

void RoundTimer::Start() {}
void RoundTimer::Update() {}
void RoundTimer::ResetTimer() {
  timer = 0.0f;
  TimeInt = 2;
}
void RoundTimer::SlowDownClinch() {}

}  // namespace game
