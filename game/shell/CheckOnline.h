#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// While advertisements are on ("NoCommercial" 0), shows the scene's offline objects and the
// no-connection border when the device has no network, and hides the offline objects when it
// has one. Checked once, when the scene starts.
class CheckOnline : public engine::Component {
 public:
  void Start() override;
  // Advertisements on and the network not reachable.
  static bool OfflineWithAds();

  std::vector<engine::Ref<engine::GameObject>> OfflineGO;
  engine::Ref<engine::GameObject> NoInternetBorderGO;
};

}  // namespace game
