#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/MethodTable.h"

namespace game {

// A link button's handler: opens the address with the platform (browser or store page). The
// rate-the-game link also records that the player opened it ("RateIt" 1).
class OpenUrl : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);
  // A link the platform refuses changes nothing ("RateIt" stays as it was).
  void OpenURL_Func(const std::string& url);

  // Set in the scene: this is the rate-the-game link.
  bool RateBannerBool = false;
};

}  // namespace game
