#pragma once

#include <functional>

namespace engine {
class Engine;
}

namespace e2e {

// Steps an engine by fixed frames; while an HTTP request is out, each frame also waits for
// the wall clock, so the engine's real-time timers keep pace with the transport's time-outs.
class WallClockDriver {
 public:
  explicit WallClockDriver(engine::Engine& engine, float frameTime = 0.02f);

  void Frames(int count);
  // Steps until the condition holds or this much engine time has passed; true when it held.
  bool Until(const std::function<bool()>& condition, float maxSeconds);

 private:
  void Frame();
  engine::Engine& engine_;
  float frameTime_;
};

}  // namespace e2e
