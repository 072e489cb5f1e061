#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The map pages of the current quick mode: regular arenas for "QuickFight", brawling places
// for "QuickBrawl"; the arrows page through them with one counter shared by both lists.
class MapGameModes : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Shows the map panel of the stored quick mode (nothing changes for another mode).
  void Start() override;
  void ShowModePanel();
  void SwitchLeft();
  void SwitchRight();

  std::string currentGameMode;
  // [0] the regular map panel, [1] the brawling map panel.
  std::vector<engine::Ref<engine::GameObject>> mapList;
  std::int32_t mapCounter = 0;
  std::vector<engine::Ref<engine::GameObject>> regularMapPages;
  std::vector<engine::Ref<engine::GameObject>> brawlingMapPages;

 private:
  // Hides every page, reloads the mode and returns the pages of a quick mode (none otherwise).
  const std::vector<engine::Ref<engine::GameObject>>* HideAllAndPickPages();
};

}  // namespace game
