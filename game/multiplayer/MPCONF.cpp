/*
 * Keeps a single instance alive across scenes and clears two preference flags when the app quits,
 * pauses or loses focus.
 */
#include "game/multiplayer/MPCONF.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

namespace {

struct MPCONFState {
  engine::Ref<MPCONF> instance;
};

}  // namespace

MPCONF* MPCONF::Instance() {
  return engine::Engine::CurrentService<MPCONFState>().instance.Get();
}

void MPCONF::ClearOnlineState() {
  // Does nothing until the stores are ready, so callers need no check of their own.
  if (!Stores::Ready()) return;
  Stores::Prefs().SetInt(WelcomeBackKey, 0);
  Stores::Prefs().SetInt(ConnectedKey, 0);
}

void MPCONF::Awake() {
  MPCONFState& state = engine::Engine::CurrentService<MPCONFState>();
  // The first copy to wake stays; a later one destroys its whole game object, including other
  // components on it.
  if (MPCONF* kept = state.instance.Get(); kept != nullptr && kept != this) {
    engine::Object::Destroy(&GetGameObject());
    return;
  }
  state.instance = this;
  engine::SceneManager::DontDestroyOnLoad(&GetGameObject());
}

void MPCONF::OnDestroy() {
  MPCONFState& state = engine::Engine::CurrentService<MPCONFState>();
  // A removed duplicate also gets here and must not clear the reference to the kept copy.
  if (state.instance.Get() == this) state.instance = {};
}

void MPCONF::OnApplicationQuit() {
  ClearOnlineState();
}

void MPCONF::OnApplicationPause(bool paused) {
  if (paused) ClearOnlineState();
}

void MPCONF::OnApplicationFocus(bool focused) {
  if (!focused) ClearOnlineState();
}

}  // namespace game
