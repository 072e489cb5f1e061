#pragma once

#include "engine/core/Component.h"

namespace game {

// Makes every camera render a depth texture while any enabled instance exists: the first one
// enabled switches them on, the last one disabled returns them to the pipeline's setting. The
// count is kept per engine.
class RequiresDepthTexture : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  static int ActiveCount();
};

}  // namespace game
