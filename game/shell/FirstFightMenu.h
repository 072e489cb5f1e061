#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class SyncPanel;

// The main menu's first-launch pop-ups: the tutorial offer after the first-launch fight and the
// multiplayer question; while either is due the other start-up pop-ups stay away.
class FirstFightMenu : public engine::Component {
 public:
  // Per engine: true from the creation of a menu with a pop-up due until that menu ends.
  static bool HoldPopups();
  static void SetHoldPopups(bool hold);

  void Awake() override;
  void OnDestroy() override;
  // A pop-up's button was pressed (after its own actions closed the pop-up).
  void Answered(const std::string& key, int answeredValue);

  engine::Ref<engine::GameObject> tutorialPanel;
  engine::Ref<engine::GameObject> multiplayerPanel;
  engine::Ref<SyncPanel> syncPrompt;

 private:
  void OpenPanel(engine::GameObject& panel, const std::string& key, int answeredValue);
};

}  // namespace game
