#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/CurrencyCounter.h"

namespace engine {
class MethodTable;
}

namespace game {

// The training-ticket wallet's counter. Renders "TrainingTickets" when its scene starts.
class GlobalTrainingTickets : public CurrencyCounter {
 public:
  static constexpr const char* Key = "TrainingTickets";

  static void RegisterMethods(engine::MethodTable& table);

  // Spends the cost from the wallet (no check of funds) and redraws; 0 only redraws.
  void CalcTrainingTickets(std::int32_t TrainingTickets_Cost);

  std::string TrainingTicketsString;
  std::int32_t StringINt = 0;
  std::string showTrainingTickets;

 protected:
  Fields TextFields() override { return {TrainingTicketsString, StringINt, showTrainingTickets}; }
  std::optional<std::string> WalletKey() const override { return Key; }
  std::string WalletName() const override { return Key; }
};

}  // namespace game
