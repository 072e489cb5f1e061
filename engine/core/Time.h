#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  double gameTime = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  double realtime = 0.0;
  float timeScale = 1.0f;
  int frameCount = 0;
  std::int64_t fixedSteps = 0;
  bool inFixedStep = false;
};

// Frame clock of the engine. Game code reads time only from here, never from the wall clock.
// Inside a fixed step DeltaTime() is the fixed step and GameTime() the fixed-step time.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // Fixed steps run per frame at most; the remaining backlog is dropped. Only a stalled clock
  // (a frame longer than 0.32 s of game time) reaches it.
  static constexpr int kMaxFixedStepsPerFrame = 16;

  static float DeltaTime() { return state_.inFixedStep ? kFixedDeltaTime : state_.deltaTime; }
  static float UnscaledDeltaTime() { return state_.unscaledDeltaTime; }
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  static float GameTime() { return static_cast<float>(state_.inFixedStep ? state_.fixedTime : state_.gameTime); }
  static float UnscaledTime() { return static_cast<float>(state_.unscaledTime); }
  static float FixedTime() { return static_cast<float>(state_.fixedTime); }
  static double RealtimeSinceStartup() { return state_.realtime; }
  static float TimeScale() { return state_.timeScale; }
  // Negative scales are treated as 0.
  static void SetTimeScale(float scale) { state_.timeScale = scale > 0.0f ? scale : 0.0f; }
  // Frames begun so far (1 during the first frame).
  static int FrameCount() { return state_.frameCount; }
  static bool InFixedStep() { return state_.inFixedStep; }

 private:
  friend class Engine;
  friend class RoutineScheduler;
  using State = TimeState;
  static inline State state_{};
};

}  // namespace engine
