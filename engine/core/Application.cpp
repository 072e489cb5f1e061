/*
 * Stores the requested frame rate as a service of the current engine, so it is not shared between
 * engines; 0 and -5 are both stored as -1.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct ApplicationState {
  int targetFrameRate = Application::kPlatformFrameRate;
};

}  // namespace

int Application::TargetFrameRate() {
  return Engine::CurrentService<ApplicationState>().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
  Engine::CurrentService<ApplicationState>().targetFrameRate =
      framesPerSecond > 0 ? framesPerSecond : kPlatformFrameRate;
}

}  // namespace engine
