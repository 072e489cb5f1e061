/*
 * Loads scenes by running builder functions registered under a name. Builders and first-scene
 * hooks sit in one process-wide registry, while listeners and queued loads belong to the current
 * engine. A load either goes straight to PerformLoad or is queued, with a callback left in the
 * engine's sceneActivation_ that drains the queue through ActivatePending. PerformLoad runs the
 * hooks once, clears old objects for a single load, runs the builder and then tells the listeners.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

struct SceneRegistry {
  // The transparent comparator allows lookups by string_view without building a string, and the
  // map's order is what makes ScenesInBuild sorted.
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::vector<std::function<void()>> beforeFirstScene;
};

// Built on first use, so scenes and hooks can be registered from static initializers in other
// source files, whatever order those run in.
SceneRegistry& Registry() {
  static SceneRegistry registry;
  return registry;
}

struct PendingLoad {
  std::string name;
  LoadSceneMode mode;
  // Null for loads queued by LoadScene, which hands nothing back to track.
  std::shared_ptr<SceneLoadOperation> operation;
};

// Per-engine scene state.
struct SceneState {
  struct Listener {
    int id;
    SceneManager::LoadedListener callback;
  };
  std::vector<Listener> listeners;
  std::vector<PendingLoad> pending;
  int nextListenerId = 1;
  bool firstSceneHooksRan = false;
};

// Needs a current engine. Code that may run without one has to test HasCurrent first, as
// RemoveSceneLoadedListener does.
SceneState& State() {
  return Engine::Current().Service<SceneState>();
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
  Registry().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsSceneInBuild(std::string_view name) {
  return Registry().builders.find(name) != Registry().builders.end();
}

std::vector<std::string> SceneManager::ScenesInBuild() {
  std::vector<std::string> names;
  for (const auto& entry : Registry().builders) names.push_back(entry.first);
  return names;
}

// Returns the number of hooks after adding, so the first gives 1. An engine that has already begun
// its first load does not run hooks added later.
int SceneManager::AddBeforeFirstSceneHook(std::function<void()> hook) {
  Registry().beforeFirstScene.push_back(std::move(hook));
  return static_cast<int>(Registry().beforeFirstScene.size());
}

int SceneManager::AddSceneLoadedListener(LoadedListener listener) {
  SceneState& state = State();
  int id = state.nextListenerId++;
  state.listeners.push_back({id, std::move(listener)});
  return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  if (!Engine::HasCurrent()) return;
  auto& listeners = State().listeners;
  std::erase_if(listeners, [id](const SceneState::Listener& l) { return l.id == id; });
}

Scene SceneManager::GetActiveScene() {
  return Scene{ActiveSceneName()};
}

std::string SceneManager::ActiveSceneName() {
  Engine& engine = Engine::Current();
  return engine.SceneNameOf(engine.activeScene_);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  if (!IsSceneInBuild(name)) {
    Log::Error("Scene \"{0}\" cannot be loaded: no scene of that name is registered", name);
    return;
  }
  Engine& engine = Engine::Current();
  // A load within a frame or a scene build is queued, so objects are not destroyed under the code
  // that asked for it.
  if (!engine.InFrame() && engine.buildDepth_ == 0) {
    PerformLoad(std::string(name), mode);
    return;
  }
  State().pending.push_back({std::string(name), mode, nullptr});
  engine.sceneActivation_ = [] { ActivatePending(); };
}

// Queues the load even outside a frame, where LoadScene would do it at once, so the returned
// operation is still pending when the caller receives it.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsSceneInBuild(name)) {
    Log::Error("Scene \"{0}\" cannot be loaded: no scene of that name is registered", name);
    return nullptr;
  }
  auto operation = std::make_shared<SceneLoadOperation>(std::string(name));
  State().pending.push_back({std::string(name), mode, operation});
  Engine::Current().sceneActivation_ = [] { ActivatePending(); };
  return operation;
}

void SceneManager::ActivatePending() {
  SceneState& state = State();
  // Taken out first, so a load queued by a builder or listener goes into a fresh list for a later
  // activation and does not disturb this loop.
  std::vector<PendingLoad> pending = std::move(state.pending);
  state.pending.clear();
  for (PendingLoad& load : pending) {
    PerformLoad(load.name, load.mode);
    // Set after PerformLoad returns, so scene-loaded listeners still see the operation as not
    // done. A builder that threw also ends up here, as its exception is caught and logged.
    if (load.operation) load.operation->done_ = true;
  }
}

void SceneManager::PerformLoad(const std::string& name, LoadSceneMode mode) {
  Engine& engine = Engine::Current();
  SceneState& state = State();
  if (!state.firstSceneHooksRan) {
    // Set before the hooks run, so a hook that loads a scene itself does not start them all again.
    // The list is copied because a hook may add another.
    state.firstSceneHooksRan = true;
    std::vector<std::function<void()>> hooks = Registry().beforeFirstScene;
    for (const auto& hook : hooks) {
      try {
        hook();
      } catch (const std::exception& e) {
        Log::Error("A before-first-scene hook threw: {0}", e.what());
      } catch (...) {
        Log::Error("A before-first-scene hook threw an unknown exception");
      }
    }
  }
  auto builder = Registry().builders.find(name);
  if (builder == Registry().builders.end()) return;

  if (mode == LoadSceneMode::Single) {
    for (GameObject* object : engine.LiveObjects(true)) {
      // The keep flag is tested on root objects only, which is where DontDestroyOnLoad sets it.
      if (object->GetTransform().Parent() == nullptr && !object->keepAcrossLoads_) engine.DestroyObjectNow(*object);
    }
  }
  // Each load appends a name, so loading the same scene twice gives two indices: with two names
  // present, the next load gets index 2.
  engine.sceneNames_.push_back(name);
  int sceneIndex = static_cast<int>(engine.sceneNames_.size()) - 1;
  if (mode == LoadSceneMode::Single) engine.activeScene_ = sceneIndex;

  int previousBuildScene = engine.buildScene_;
  engine.buildScene_ = sceneIndex;
  {
    Engine::BuildScope scope;
    try {
      // A builder that throws does not undo the load: what it created stays, the scene index
      // remains in use and the listeners are still called.
      builder->second();
    } catch (const std::exception& e) {
      Log::Error("Scene \"{0}\" builder threw: {1}", name, e.what());
    } catch (...) {
      Log::Error("Scene \"{0}\" builder threw an unknown exception", name);
    }
  }
  engine.buildScene_ = previousBuildScene;

  Scene scene{name};
  // Iterating over a copy lets listeners add or remove others safely. One added now is first
  // called for the next load, and one removed now is skipped by the check below.
  std::vector<SceneState::Listener> listeners = state.listeners;
  for (const auto& listener : listeners) {
    // An earlier listener may have removed it.
    auto registered = [&listener](const SceneState::Listener& l) { return l.id == listener.id; };
    if (std::none_of(state.listeners.begin(), state.listeners.end(), registered)) continue;
    try {
      listener.callback(scene, mode);
    } catch (const std::exception& e) {
      Log::Error("A scene-loaded listener threw: {0}", e.what());
    } catch (...) {
      Log::Error("A scene-loaded listener threw an unknown exception");
    }
  }
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (object == nullptr) return;
  if (object->GetTransform().Parent() != nullptr) {
    Log::Warning("DontDestroyOnLoad works on root objects only; \"{0}\" has a parent", object->Name());
    return;
  }
  object->keepAcrossLoads_ = true;
  std::vector<GameObject*> objects;
  object->CollectSubtree(objects, true);
  // The whole subtree is detached from its scene index, while the keep flag goes on the root
  // alone.
  for (GameObject* o : objects) o->sceneIndex_ = -1;
}

}  // namespace engine
