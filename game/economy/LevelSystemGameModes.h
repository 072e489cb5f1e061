#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Level gates of menu entries: when its scene starts, each entry whose required level the
// player has reached loses its lock object; the others stay as the scene shows them.
class LevelSystemGameModes : public engine::Component {
 public:
  struct UnlockableStage {
    // The lock object over a menu entry.
    engine::Ref<engine::GameObject> UIGO;
    std::int32_t levelRequired = 0;
  };

  void Start() override;

  std::vector<UnlockableStage> stages;
};

}  // namespace game
