#pragma once

#include "engine/core/Component.h"

namespace game {

// Erases all saved progress when its scene starts: every save file, then every preference of
// both stores (written at once, so no later flush brings old values back). The device
// identifier, the server account's key, is kept. Then the intro starts as on a fresh install.
class Reset_SaveFiles : public engine::Component {
 public:
  void Start() override;
  // The erasure alone; false when a file could not be deleted or a store not written.
  static bool EraseAll();
};

}  // namespace game
