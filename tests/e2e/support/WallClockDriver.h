#pragma once

#include "engine/net/WallClockDriver.h"

namespace e2e {

// The end-to-end tests step their engines as the runner does, at 50 frames a second.
class WallClockDriver : public engine::WallClockDriver {
 public:
  explicit WallClockDriver(engine::Engine& engine, float frameTime = 0.02f)
      : engine::WallClockDriver(engine, frameTime) {}
};

}  // namespace e2e
