#pragma once

#include <functional>

#include "engine/core/HeadlessDriver.h"

namespace engine {

class Engine;

// Steps an engine by fixed frames, as HeadlessDriver does; while an HTTP request is out, each
// frame also lasts at least its own length of wall time, so the engine's real-time timers keep
// pace with the transport's time-outs and a stalled server is met as a player would meet it.
class WallClockDriver {
 public:
  explicit WallClockDriver(Engine& engine, float frameTime = HeadlessDriver::kDefaultFrameTime);

  float FrameTime() const { return driver_.FrameTime(); }
  void StepFrame();
  void Frames(int count);
  // Steps until the condition holds (checked before each frame) or this much engine time has
  // passed; true when it held.
  bool Until(const std::function<bool()>& condition, float maxSeconds);

 private:
  HeadlessDriver driver_;
};

}  // namespace engine
