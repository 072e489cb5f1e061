#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

// The main menu: puts an existing game mode back to "QuickFight" when the menu comes up, and
// reveals the quick-fight and quick-brawl buttons.
class MainMenu : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  void Awake() override;
  void SelectQFGameMode();
  engine::Routine SelectGameModeQF(float waitTime);

  engine::Ref<engine::GameObject> quickFightBtn;
  engine::Ref<engine::GameObject> quickBrawlBtn;
};

}  // namespace game
