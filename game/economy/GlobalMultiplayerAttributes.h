#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/economy/CurrencyCounter.h"

namespace engine {
class MethodTable;
}

namespace game {

// The multiplayer fighter's ability-points counter ("MultiplayerAbillityPoints"), with the
// purchase of points for Gold. Its object also carries the refusal sound (PlaySingleAudio).
class GlobalMultiplayerAttributes : public CurrencyCounter {
 public:
  static constexpr const char* Key = "MultiplayerAbillityPoints";
  // Gold taken by one purchase, whatever the amount bought.
  static constexpr std::int32_t PointsPrice = 2000;

  static void RegisterMethods(engine::MethodTable& table);

  void CalcAbillityPoints(std::int32_t AbillityPoints_Cost);
  // With at least PointsPrice Gold: adds the amount to the wallet, redraws this display and
  // FakeGO's, then takes PointsPrice Gold (the Gold counter is the caller's to redraw).
  // Otherwise only plays the sound of this object.
  void Fake_Buy_Points(std::int32_t Amount_That_You_Buy);

  std::string AbillityPointsString;
  std::int32_t StringINt = 0;
  std::string showAbillityPoints;
  // A second display of the same wallet, redrawn with this one by Fake_Buy_Points.
  engine::Ref<engine::GameObject> FakeGO;

 protected:
  Fields TextFields() override { return {AbillityPointsString, StringINt, showAbillityPoints}; }
  std::optional<std::string> WalletKey() const override { return Key; }
  std::string WalletName() const override { return Key; }
};

}  // namespace game
