#pragma once

namespace game {

// The cinematic scenes "Cinematics" and "LockerRoom": a camera on the player's own fighter
// model, dressed by `CinematicScript` from his save file.
class CinematicScenes {
 public:
  static constexpr const char* CinematicsName = "Cinematics";
  static constexpr const char* LockerRoomName = "LockerRoom";

  static void Register();
  static void Build();
};

}  // namespace game
