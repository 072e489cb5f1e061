#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace game {

class LoadLevel;
class MultiplayerOnlineStats;
class MultiplayerStats;
class UploadDB;

// "Multiplayer": the online lobby. The profile and rewards, the energy and streak panel, the
// account screen, the flag picker, the training tab, the cloud-save runner and the scene
// router. Its values come from "Scenes/Multiplayer.json". Other builders add their panels to
// the lobby through `Lobby`, from Build().
class MultiplayerScene {
 public:
  static constexpr const char* Name = "Multiplayer";

  // What the lobby's builder made, for the builders that add to the scene.
  struct Lobby {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* screen = nullptr;       // the lobby's main panel
    engine::GameObject* lobbyObject = nullptr;  // carries the lobby, its panel and the router
    LoadLevel* router = nullptr;
    MultiplayerOnlineStats* stats = nullptr;
    MultiplayerStats* panel = nullptr;
    UploadDB* cloudSave = nullptr;
  };

  static void Register();
  static void Build();
};

}  // namespace game
