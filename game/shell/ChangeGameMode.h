#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class PanelSwitcher;

// The toggle between the quick fight ("QuickFight", regular arenas) and the quick brawl
// ("QuickBrawl", brawling places), with the picture of the mode shown.
class ChangeGameMode : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  // Cycles its own counter through the modes, whatever entry is shown.
  void ChangeQFMode();
  void ChangeQuickFightMode();
  void ChangeBRAWLINGMode();

  engine::Ref<engine::Image> gameMode;
  std::vector<std::string> gameModesString;
  std::vector<std::shared_ptr<engine::Sprite>> gameModesSprite;
  std::string currentGameMode;
  std::shared_ptr<engine::Sprite> currentGameModeSprite;
  engine::Ref<PanelSwitcher> GOS;
  std::int32_t counter = 0;

 private:
  // Shows entry `index` and writes its mode to the game-mode file.
  void ShowEntry(std::size_t index);
  void ShowBrawlingObjects(bool show);
};

}  // namespace game
