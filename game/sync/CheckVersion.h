#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class Button;
class Text;
}  // namespace engine

namespace game {

// The main menu's version check: asks the game server for the game's current version and lets
// the player into multiplayer only when the installed build is not older. One plain request,
// no status chip, no retry.
class CheckVersion : public engine::Component {
 public:
  struct DB_MISC {
    std::string type;
    std::string value;
  };

  static constexpr const char* UpdateOutText =
      "An updated version of the game is out! Please download it to get bugfixes and new features...";
  static constexpr const char* UpdateNeededText = "You need to update to the latest version to play multiplayer!";

  // A version text without its dots read as a decimal integer; nothing for anything but digits
  // and dots, or for more than 9 digits.
  static std::optional<std::int32_t> VersionInt(const std::string& version);
  // The rows of an mp_misc.php reply; nothing when it is not a JSON array of objects with
  // text fields "type" and "value".
  static std::optional<std::vector<DB_MISC>> ReadReply(const std::string& body);

  void Start() override;
  // The multiplayer entry's button handler.
  void CheckBuildVersion(const std::string& sceneName);
  void LogPanel(const std::string& logMessage, bool isCloseable);

  engine::Ref<engine::Animator> mainMenu;
  engine::Ref<engine::GameObject> cancelBtn;
  engine::Ref<engine::Text> currentVersion;
  engine::Ref<engine::Text> updatedVersion;
  std::int32_t currentVersionInt = 0;
  std::int32_t buildVersionInt = 0;
  std::string android_id;
  bool latestVersion = false;
  std::vector<DB_MISC> db_misc;
  engine::Ref<engine::GameObject> logPanel;
  engine::Ref<engine::Text> log;
  engine::Ref<engine::Button> logPanelButton;
  // The installed build's version text; the app's version when empty.
  std::string appVersion;

 private:
  engine::Routine CheckInternet();
  engine::Routine EnterMultiplayer(std::string sceneName);
};

}  // namespace game
