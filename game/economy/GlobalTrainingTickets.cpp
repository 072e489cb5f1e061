/*
 * Makes spending training tickets callable by the name "CalcTrainingTickets"; the base counter
 * subtracts the cost and redraws the text.
 */
#include "game/economy/GlobalTrainingTickets.h"

#include "engine/core/MethodTable.h"

namespace game {

void GlobalTrainingTickets::RegisterMethods(engine::MethodTable& table) {
  table.Add("CalcTrainingTickets", &GlobalTrainingTickets::CalcTrainingTickets);
}

void GlobalTrainingTickets::CalcTrainingTickets(std::int32_t TrainingTickets_Cost) {
  SpendAndRender(TrainingTickets_Cost);
}

}  // namespace game
