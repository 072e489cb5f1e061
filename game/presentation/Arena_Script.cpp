#include "game/presentation/Arena_Script.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"
#include "game/fight/StartScript.h"

namespace game {

bool Arena_Script::DressesRegularArena(const std::string& mode) {
  for (const char* m : {"Career", "QuickFight", "Multiplayer", "LW_Challenge", "HW_Challenge", "LW_Tournament",
                        "HW_Tournament", "Rumble_Tournament"}) {
    if (mode == m) return true;
  }
  return false;
}

void Arena_Script::Awake() {
  engine::GameObject* location = currentLocation.Get();
  // The modes fought in a regular arena get the default big arena; the brawling places, the
  // survival and prison places and a training fight are no big arenas.
  bigArena = location != nullptr && location->Name() == DefaultArena && DressesRegularArena(GameModeFile::Read());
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
