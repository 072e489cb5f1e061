#pragma once

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class UploadDB;

// The one-time pre-registration gift (500 Gold, 100 ability points, 50 online points, then a
// cloud push), and a connectivity ping when its scene starts whose outcome is only logged.
class PreregisterScript : public engine::Component {
 public:
  static constexpr int GoldGift = 500, AbilityPointsGift = 100, MultiplayerPointsGift = 50;
  static constexpr int MaxPingFrames = 100;

  static void RegisterMethods(engine::MethodTable& table);
  void Start() override;
  void PreRegisterReward();

  engine::Ref<UploadDB> udb;
  int counter = 0;

 private:
  engine::Routine PingServer();
};

}  // namespace game
