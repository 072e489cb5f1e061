/*
 * Forwards the game's store access to the engine's stores and forms the tagged addresses that
 * callers hand to them.
 */
#include "game/common/Stores.h"

#include "engine/stores/SaveAddress.h"
#include "engine/stores/Stores.h"

namespace game {

bool Stores::Ready() {
  return engine::Stores::IsOpen();
}

engine::SaveFileStore& Stores::Saves() {
  return engine::Stores::SaveFiles();
}

engine::PreferenceStore& Stores::Prefs() {
  return engine::Stores::Prefs();
}

engine::PreferenceStore& Stores::PlainPrefs() {
  return engine::Stores::PlainPrefs();
}

std::string Stores::Address(const std::string& file, const std::string& tag) {
  return file + "?tag=" + tag;
}

// A name containing "?tag=" is refused as well, because Address appends that same marker and the
// file part would no longer be clear.
bool Stores::ValidSaveName(const std::string& file) {
  return engine::SaveAddress::CheckFileName(file) == engine::SaveNameProblem::None &&
         file.find("?tag=") == std::string::npos;
}

}  // namespace game
