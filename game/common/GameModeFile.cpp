/*
 * Keeps the current mode as one tagged string in a save file; before the stores are ready, Exists
 * gives false and Read gives empty.
 */
#include "game/common/GameModeFile.h"

#include "engine/stores/SaveFileStore.h"
#include "game/common/Stores.h"

namespace game {

bool GameModeFile::Exists() {
  return Stores::Ready() && Stores::Saves().Exists(File);
}

std::string GameModeFile::Read() {
  if (!Stores::Ready()) {
    return {};
  }
  return Stores::Saves().LoadString(Address).ValueOr(std::string());
}

bool GameModeFile::Write(const std::string& mode) {
  return static_cast<bool>(Stores::Saves().Save(Address, mode));
}

}  // namespace game
