#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A placeholder of the advertising set-up: nothing happens at its start or frame, and nothing
// uses its banner object.
class InappAdvertising : public engine::Component {
 public:
  engine::Ref<engine::GameObject> BannerGO;
};

}  // namespace game
