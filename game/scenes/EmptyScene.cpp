// "EmptyScene": the transit scene between the multiplayer event picker and the heavy scene
// that follows; it shows nothing but a camera.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/scenes/ShellScenes.h"
#include "game/shell/ContinuenExtScene.h"

namespace game::scenes {

void BuildEmptyScene() {
  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  engine::GameObject::Create("ContinueNextScene")->AddComponent<ContinuenExtScene>();
}

}  // namespace game::scenes
