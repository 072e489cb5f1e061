#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

struct Scene {
  std::string name;
  bool IsValid() const { return !name.empty(); }
};

// Progress of an asynchronous scene load; awaitable from a routine (IsDone).
class SceneLoadOperation {
 public:
  explicit SceneLoadOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}
  bool IsDone() const { return done_; }
  // 0 while waiting, 1 once the scene is active.
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  const std::string& SceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  bool done_ = false;
};

// Scenes are built by code registered under the scene's name. A single load destroys every object
// not kept across loads and builds the new scene; an additive load adds its objects and keeps
// the active scene. Loads asked for during a frame happen at its scene-activation point (after
// the deferred destroys, see docs/frame-order.md); outside a frame a synchronous load is done at
// once. All awake calls of a scene run before any of its start calls; scene-loaded listeners run
// after the awake calls.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedListener = std::function<void(const Scene&, LoadSceneMode)>;

  // Process-wide; registering a name again replaces its builder.
  static void RegisterScene(std::string name, Builder builder);
  static bool IsSceneInBuild(std::string_view name);
  // The registered names, sorted.
  static std::vector<std::string> ScenesInBuild();

  // An unknown name is logged as an error and nothing happens.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null for an unknown name.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name,
                                                            LoadSceneMode mode = LoadSceneMode::Single);

  static Scene GetActiveScene();
  static std::string ActiveSceneName();

  static int AddSceneLoadedListener(LoadedListener listener);
  static void RemoveSceneLoadedListener(int id);

  // Keeps a root object (and its children) across single loads.
  static void DontDestroyOnLoad(GameObject* object);

  // Process-wide hooks run once per engine, in the order added, before its first scene loads.
  static int AddBeforeFirstSceneHook(std::function<void()> hook);

 private:
  static void PerformLoad(const std::string& name, LoadSceneMode mode);
  static void ActivatePending();
};

}  // namespace engine
