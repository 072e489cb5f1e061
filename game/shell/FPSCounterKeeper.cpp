/*
 * Makes the first counter object outlive scene changes and re-applies its display setting after
 * each load. Awake decides whether this copy stays and, if so, registers the listener that leads
 * to SceneLoaded; OnDestroy removes it again.
 */
#include "game/shell/FPSCounterKeeper.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

void FPSCounterKeeper::Awake() {
  if (engine::GameObject::FindGameObjectsWithTag(Tag).size() >= 2) {
    engine::Object::Destroy(&GetGameObject());
    // Leaving before registration keeps listener_ at 0, so OnDestroy has nothing to remove for the
    // extra copy.
    return;
  }
  engine::SceneManager::DontDestroyOnLoad(&GetGameObject());
  // The listener holds a reference it can test rather than a raw pointer, so a call after the
  // keeper is gone does nothing.
  engine::Ref<FPSCounterKeeper> self = this;
  listener_ = engine::SceneManager::AddSceneLoadedListener([self](const engine::Scene&, engine::LoadSceneMode) {
    if (FPSCounterKeeper* keeper = self.Get()) keeper->SceneLoaded();
  });
}

void FPSCounterKeeper::OnDestroy() {
  if (listener_ != 0) engine::SceneManager::RemoveSceneLoadedListener(listener_);
  listener_ = 0;
}

void FPSCounterKeeper::SceneLoaded() {
  engine::Transform& transform = GetGameObject().GetTransform();
  if (transform.ChildCount() == 0) return;
  engine::GameObject& display = transform.GetChild(0)->GetGameObject();
  display.SetActive(true);
  fpsHUD = &display;
  if (GetGameObject().Name() == ObjectName) {
    // Readiness is tested first, so preferences are not read before the stores are ready; until
    // then the display is hidden. Objects with another name keep it shown.
    display.SetActive(Stores::Ready() && Stores::Prefs().GetInt("Options_FPSSettings") == 2);
  }
}

}  // namespace game
