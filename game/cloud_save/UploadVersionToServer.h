#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class MethodTable;
}

namespace game {

// Tells the reward server that this version is installed, once the player is signed in to the
// platform's game services: the reward of a promoted version goes to the signed-in player.
class UploadVersionToServer : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  engine::Routine Poll();
  // Button: sends the installed-version report.
  void Upate_CollectedVersion();

  std::string android_id;
  int THIS_GAME_VERSION = 0;
  int collectedVersion = 0;
  int DownloadCounterInt = 0;
  int ServerVersion = 0;
};

}  // namespace game
