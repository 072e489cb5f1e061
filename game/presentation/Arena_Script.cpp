#include "game/presentation/Arena_Script.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"
#include "game/fight/StartScript.h"

namespace game {

void Arena_Script::Awake() {
  engine::GameObject* location = currentLocation.Get();
  bigArena = location != nullptr && location->Name() == DefaultArena;
  if (location != nullptr && Stores::Ready()) {
    Stores::Prefs().SetString("Map", location->Name());
  }
  if (StartScript* director = GetGameObject().GetComponent<StartScript>()) {
    director->FirstStartCam = FirstStartCam;
    director->Crowd3D = Crowd3D;
    director->Crowd2D = Crowd2D;
    if (brawlingRing) {
      director->brawlingBoxingRing = brawlingRing;
    }
  }
}

}  // namespace game
