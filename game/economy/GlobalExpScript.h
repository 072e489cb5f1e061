#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/CurrencyCounter.h"

namespace engine {
class MethodTable;
}

namespace game {

// The Silver wallet's counter (its object on the currency bar is "Coins"). Renders "Silver" when its scene starts.
class GlobalExpScript : public CurrencyCounter {
 public:
  static constexpr const char* Key = "Silver";

  static void RegisterMethods(engine::MethodTable& table);

  // Spends the cost from the wallet (no check of funds) and redraws; 0 only redraws.
  void CalcSilver(std::int32_t Silver_Cost);

  std::string SilverString;
  std::int32_t StringINt = 0;
  std::string showSilver;

 protected:
  Fields TextFields() override { return {SilverString, StringINt, showSilver}; }
  std::optional<std::string> WalletKey() const override { return Key; }
  std::string WalletName() const override { return Key; }
};

}  // namespace game
