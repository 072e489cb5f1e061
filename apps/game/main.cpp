// Game runner, headless placeholder: loads the first scene, steps one second of frames, prints
// what happened and exits.
//
//   game [--content DIR] [--scene NAME] [--seconds S]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/NetworkImages.h"

namespace {

constexpr const char* kBootScene = "Boot";

// content/ next to the repository the runner was built in (build/<preset>/bin/game), else the
// working directory's.
std::filesystem::path FindContent(const char* argv0) {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::weakly_canonical(std::filesystem::path(argv0), ec);
  for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (std::filesystem::is_directory(dir / "content", ec)) return dir / "content";
    if (dir == dir.parent_path()) break;
  }
  return "content";
}

// Stand-in first scene until the game registers its own.
void BuildBootScene() {
  engine::GameObject* root = engine::GameObject::Create("Boot");
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->GetTransform().SetParent(&root->GetTransform());
  camera->GetTransform().SetPosition({0.0f, 1.5f, -5.0f});
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path content = FindContent(argv[0]);
  std::string scene = kBootScene;
  float seconds = 1.0f;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--content" && i + 1 < argc) {
      content = argv[++i];
    } else if (arg == "--scene" && i + 1 < argc) {
      scene = argv[++i];
    } else if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::strtof(argv[++i], nullptr);
    } else {
      std::fprintf(stderr, "usage: game [--content DIR] [--scene NAME] [--seconds S]\n");
      return 2;
    }
  }

  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  engine::Resources::SetContentRoot(content);
  engine::NetworkImages::Install();  // image downloads arrive as textures
  if (!engine::SceneManager::IsSceneInBuild(kBootScene))
    engine::SceneManager::RegisterScene(kBootScene, BuildBootScene);
  if (!engine::SceneManager::IsSceneInBuild(scene)) {
    std::fprintf(stderr, "game: no scene named \"%s\"\n", scene.c_str());
    return 1;
  }

  engine::SceneManager::LoadScene(scene);
  std::printf("Content root: %s\n", engine::Resources::ContentRoot().string().c_str());
  std::printf("Loaded scene \"%s\" with %zu objects\n", engine::SceneManager::ActiveSceneName().c_str(),
              engine.ObjectCount());
  driver.StepSeconds(seconds);
  std::printf("Ran %d frames (%.2f s of game time)\n", engine::Time::FrameCount(),
              static_cast<double>(engine::Time::GameTime()));
  engine.Quit();
  return 0;
}
