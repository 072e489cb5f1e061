#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/CurrencyCounter.h"

namespace engine {
class MethodTable;
}

namespace game {

// The Gold wallet's counter. Renders "Gold" when its scene starts.
class GlobalGoldScript : public CurrencyCounter {
 public:
  static constexpr const char* Key = "Gold";

  static void RegisterMethods(engine::MethodTable& table);

  // Spends the cost from the wallet (no check of funds) and redraws; 0 only redraws.
  void CalcGold(std::int32_t Gold_Cost);

  std::string GoldString;
  std::int32_t StringINt = 0;
  std::string showGold;

 protected:
  Fields TextFields() override { return {GoldString, StringINt, showGold}; }
  std::optional<std::string> WalletKey() const override { return Key; }
  std::string WalletName() const override { return Key; }
};

}  // namespace game
