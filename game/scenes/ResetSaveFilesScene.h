#pragma once

namespace game {

// "ResetSaveFiles": a maintenance scene that nothing in the game leads to; starting it erases
// every save file and preference and goes on to the intro (`Reset_SaveFiles`).
class ResetSaveFilesScene {
 public:
  static constexpr const char* Name = "ResetSaveFiles";

  static void Register();
  static void Build();
};

}  // namespace game
