/*
 * Wraps HeadlessDriver and stretches a frame to real time only when a request was out as the frame
 * began.
 */
#include "engine/net/WallClockDriver.h"

#include <chrono>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"

namespace engine {

WallClockDriver::WallClockDriver(Engine& engine, float frameTime) : driver_(engine, frameTime) {}

void WallClockDriver::StepFrame() {
  const auto start = std::chrono::steady_clock::now();
  // Read before the step, so a request that ends within this frame still gets it paced.
  const bool requestOut = Network::Http().OnTheWireCount() > 0;
  driver_.StepFrame();
  if (requestOut) std::this_thread::sleep_until(start + std::chrono::duration<float>(driver_.FrameTime()));
}

void WallClockDriver::Frames(int count) {
  for (int i = 0; i < count; ++i) StepFrame();
}

bool WallClockDriver::Until(const std::function<bool()>& condition, float maxSeconds) {
  for (float waited = 0.0f; waited < maxSeconds; waited += driver_.FrameTime()) {
    if (condition()) return true;
    StepFrame();
  }
  // Looks once more, since the last step may have met the condition.
  return condition();
}

}  // namespace engine
