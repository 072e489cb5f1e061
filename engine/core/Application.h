#pragma once

namespace engine {

// The application's frame pacing. The target frame rate is what the game asks of the platform;
// headless runs step by their own clock and only record it. -1 (the default) leaves the
// platform's own rate.
class Application {
 public:
  static constexpr int kPlatformFrameRate = -1;
  static int TargetFrameRate();
  // Values below 1 select the platform's own rate.
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
