#pragma once

namespace engine {
class GameObject;
}

namespace game {

class My_Reward_Server_System;

// The main menu's cross-promotion: the reward server's poll with its hidden reward panel
// (picture, video player and frame, store buttons), the inactive downloader template, and the
// installed-version report. Store ids come from "Scenes/RewardPanel.json".
class MenuRewardPanel {
 public:
  static My_Reward_Server_System* Build(engine::GameObject* canvas);
};

}  // namespace game
