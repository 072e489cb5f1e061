/*
 * Steps an engine in fixed frames and holds a frame to real time when an HTTP request was running
 * at its start; other frames run at full speed.
 */
#include "tests/e2e/support/WallClockDriver.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"

namespace e2e {

WallClockDriver::WallClockDriver(engine::Engine& engine, float frameTime) : engine_(engine), frameTime_(frameTime) {}

void WallClockDriver::Frame() {
  const auto start = std::chrono::steady_clock::now();
  // Asked before the step, so a frame in which the request finishes is still paced.
  const bool requestOut = engine::Network::Http().RunningCount() > 0;
  engine_.Step(frameTime_);
  if (requestOut) std::this_thread::sleep_until(start + std::chrono::duration<float>(frameTime_));
}

void WallClockDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

bool WallClockDriver::Until(const std::function<bool()>& condition, float maxSeconds) {
  for (float waited = 0.0f; waited < maxSeconds; waited += frameTime_) {
    if (condition()) return true;
    Frame();
  }
  // One last check counts the frame that used up the time.
  return condition();
}

}  // namespace e2e
