#pragma once

#include <functional>

namespace engine {

class Engine;

// Steps an engine with a fixed frame time, so that a run repeats exactly.
class HeadlessDriver {
 public:
  static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

  explicit HeadlessDriver(Engine& engine, float frameTime = kDefaultFrameTime);

  float FrameTime() const { return frameTime_; }
  void SetFrameTime(float frameTime);

  void StepFrame();
  void StepFrames(int count);
  // Whole frames covering this much real time (rounded to the nearest frame, at least one for
  // a positive time).
  void StepSeconds(float seconds);
  // Steps until the condition holds (checked before each frame) or the time runs out; true when
  // it held.
  bool StepUntil(const std::function<bool()>& condition, float maxSeconds);

 private:
  Engine& engine_;
  float frameTime_;
};

}  // namespace engine
