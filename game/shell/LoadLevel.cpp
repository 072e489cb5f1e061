#include "game/shell/LoadLevel.h"

#include "engine/stores/PreferenceStore.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"

namespace game {

void LoadLevel::SaveGameMode(const std::string& GameModeS) {
  GameModeFile::Write(GameModeS);
}

void LoadLevel::SetLocation(const std::string& locName) {
  Stores::Prefs().SetString("Map", locName);
}

void LoadLevel::OpenPanel(const std::string& panelName) {
  Stores::Prefs().SetInt(panelName, 1);
}

}  // namespace game
