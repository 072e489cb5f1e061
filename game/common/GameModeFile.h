#pragma once

#include <string>

namespace game {

// The game-mode file "Current_GameMode.txt?tag=Name": the mode being played.
class GameModeFile {
 public:
  static constexpr const char* File = "Current_GameMode.txt";
  static constexpr const char* Address = "Current_GameMode.txt?tag=Name";

  // True when the file exists.
  static bool Exists();
  // The mode, or empty when the file or its tag is missing (no mode branch is taken then).
  static std::string Read();
  static bool Write(const std::string& mode);
};

}  // namespace game
