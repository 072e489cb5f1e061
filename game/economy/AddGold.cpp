/*
 * Adds a fixed amount to the Gold or Silver wallet from two handlers registered by name, each
 * checking the build kind at the moment of the press.
 */
#include "game/economy/AddGold.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/MethodTable.h"
#include "game/economy/CurrencyCounter.h"

namespace game {

void AddGold::RegisterMethods(engine::MethodTable& table) {
  table.Add("AddGoldFunc", &AddGold::AddGoldFunc);
  table.Add("AddSilverFunc", &AddGold::AddSilverFunc);
}

void AddGold::AddGoldFunc() {
  if (engine::BuildInfo::IsDevelopmentBuild()) CurrencyCounter::AddToWallet("Gold", Amount);
}

void AddGold::AddSilverFunc() {
  if (engine::BuildInfo::IsDevelopmentBuild()) CurrencyCounter::AddToWallet("Silver", Amount);
}

}  // namespace game
