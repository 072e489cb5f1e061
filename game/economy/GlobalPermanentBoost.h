#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/CurrencyCounter.h"

namespace engine {
class MethodTable;
}

namespace game {

// The permanent-boost wallet's counter. Renders "PermanentBoosts" when its scene starts.
class GlobalPermanentBoost : public CurrencyCounter {
 public:
  static constexpr const char* Key = "PermanentBoosts";

  static void RegisterMethods(engine::MethodTable& table);

  // Spends the cost from the wallet (no check of funds) and redraws; 0 only redraws.
  void CalcPermanentBoosts(std::int32_t PermanentBoosts_Cost);

  std::string PermanentBoostsString;
  std::int32_t StringINt = 0;
  std::string showPermanentBoosts;

 protected:
  Fields TextFields() override { return {PermanentBoostsString, StringINt, showPermanentBoosts}; }
  std::optional<std::string> WalletKey() const override { return Key; }
  std::string WalletName() const override { return Key; }
};

}  // namespace game
