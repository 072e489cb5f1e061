/*
 * Counts the enabled instances in a record held by the current engine, and touches the cameras
 * only when that count leaves 0 or returns to it.
 */
#include "game/shell/RequiresDepthTexture.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

namespace {

struct DepthUsers {
  int activeCount = 0;
};

void SetEveryCamera(engine::CameraDepthTexture mode) {
  for (engine::Camera* camera : engine::Object::FindObjectsOfType<engine::Camera>(true)) camera->SetDepthTexture(mode);
}

}  // namespace

int RequiresDepthTexture::ActiveCount() {
  return engine::Engine::CurrentService<DepthUsers>().activeCount;
}

void RequiresDepthTexture::OnEnable() {
  if (engine::Engine::CurrentService<DepthUsers>().activeCount++ == 0) SetEveryCamera(engine::CameraDepthTexture::On);
}

void RequiresDepthTexture::OnDisable() {
  // The old count is compared, so 1 means this was the last instance. Each decrement relies on an
  // earlier OnEnable.
  if (engine::Engine::CurrentService<DepthUsers>().activeCount-- == 1) {
    SetEveryCamera(engine::CameraDepthTexture::AsPipeline);
  }
}

}  // namespace game
