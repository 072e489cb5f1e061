#pragma once

#include "engine/core/Component.h"

namespace game {

// Applies the sound option when its scene comes up: "Options_SoundSetting" 0 sets the listener
// volume to 1, 1 to 0.
class Sound_ON_OFF : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
