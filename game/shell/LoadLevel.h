#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The scene router.
class LoadLevel : public engine::Component {
 public:
  // Writes the mode string to the game-mode file.
  void SaveGameMode(const std::string& GameModeS);
  // Writes the preference "Map" unchanged.
  void SetLocation(const std::string& locName);
  // Writes the integer preference named panelName as 1.
  void OpenPanel(const std::string& panelName);

  bool Connected_Bool = false;
  bool BackBtn = false;
  bool DelayBool = false;
  engine::Ref<engine::GameObject> UIBlockerGO;
  engine::Ref<engine::GameObject> LoadingScreen;
  bool SelectionSceneBool = false;
  std::string currentLevelName;
  bool DoNotCalcLooseBool = false;
  std::vector<engine::Ref<engine::GameObject>> mmb;
  engine::Ref<engine::GameObject> FlashLightsGO;
  engine::Ref<engine::GameObject> PleaseConnectToGoogleplayBorder;
  std::int32_t YourStageInt = 0;
  bool isQuitting = false;
};

}  // namespace game
