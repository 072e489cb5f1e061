#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/economy/CurrencyCounter.h"

namespace engine {
class MethodTable;
}

namespace game {

// The ability-points counter. The game mode picks its wallet, tested at every read and write:
// "MultiplayerAbillityPoints" in "Multiplayer", "AbillityPoints" in any other mode; with no
// mode written it reads and writes nothing and shows 0 - cost.
class GlobalAbillityPoints : public CurrencyCounter {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // The wallet for the stored game mode, or none without a mode tag.
  static std::optional<std::string> KeyForMode();

  void CalcAbillityPoints(std::int32_t AbillityPoints_Cost);

  std::string AbillityPointsString;
  std::int32_t StringINt = 0;
  std::string showAbillityPoints;

 protected:
  Fields TextFields() override { return {AbillityPointsString, StringINt, showAbillityPoints}; }
  std::optional<std::string> WalletKey() const override { return KeyForMode(); }
  std::string WalletName() const override { return "AbillityPoints"; }
};

}  // namespace game
