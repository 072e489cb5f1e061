/*
 * Advances an engine in equal time steps: frame counts, spans of seconds and conditions all become
 * repeated Step calls with the one stored frame time. Nothing here reads a clock.
 */
#include "engine/core/HeadlessDriver.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

HeadlessDriver::HeadlessDriver(Engine& engine, float frameTime) : engine_(engine), frameTime_(kDefaultFrameTime) {
  SetFrameTime(frameTime);
}

void HeadlessDriver::SetFrameTime(float frameTime) {
  frameTime_ = frameTime > 0.0f ? frameTime : kDefaultFrameTime;
}

void HeadlessDriver::StepFrame() {
  engine_.Step(frameTime_);
}

void HeadlessDriver::StepFrames(int count) {
  for (int i = 0; i < count; ++i) engine_.Step(frameTime_);
}

void HeadlessDriver::StepSeconds(float seconds) {
  // Written as a negation so that NaN returns here too.
  if (!(seconds > 0.0f)) return;
  // At 1/60 s a frame, 0.02 s is 1.2 frames and runs one.
  long frames = std::lround(static_cast<double>(seconds) / static_cast<double>(frameTime_));
  if (frames < 1) frames = 1;
  for (long i = 0; i < frames; ++i) engine_.Step(frameTime_);
}

bool HeadlessDriver::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
  // A zero or negative limit steps no frames, leaving just the final check.
  long frames = std::lround(static_cast<double>(maxSeconds) / static_cast<double>(frameTime_));
  for (long i = 0; i < frames; ++i) {
    if (condition()) return true;
    engine_.Step(frameTime_);
  }
  return condition();
}

}  // namespace engine
