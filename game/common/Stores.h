#pragma once

#include <string>

namespace engine {
class PreferenceStore;
class SaveFileStore;
}  // namespace engine

namespace game {

// The game's access to the run's tagged save files and preferences (the engine's stores).
class Stores {
 public:
  // The engine's stores are open.
  static bool Ready();
  static engine::SaveFileStore& Saves();
  static engine::PreferenceStore& Prefs();
  static engine::PreferenceStore& PlainPrefs();

  // "<file>?tag=<tag>".
  static std::string Address(const std::string& file, const std::string& tag);
  // True when the store accepts the name as a file directly in its folder.
  static bool ValidSaveName(const std::string& file);
};

}  // namespace game
