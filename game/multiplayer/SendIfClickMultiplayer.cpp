/*
 * Registers one click handler, which writes the name of the object it sits on, as a string, to the
 * "MultiplayerEvent" preference.
 */
#include "game/multiplayer/SendIfClickMultiplayer.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/Stores.h"

namespace game {

void SendIfClickMultiplayer::RegisterMethods(engine::MethodTable& table) {
  table.Add("MultiplayerPressed", &SendIfClickMultiplayer::MultiplayerPressed);
}

void SendIfClickMultiplayer::MultiplayerPressed() {
  Stores::Prefs().SetString("MultiplayerEvent", GetGameObject().Name());
}

}  // namespace game
