#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class FighterStats;

// Saves a fighter record as its save file.
class SaveFighter : public engine::Component {
 public:
  // Writes the 32 tags into "<Fighter_File_Name>.txt"; the stats divided by 10 unless
  // FinalValues. False when the name is refused or a write failed (logged).
  bool Save_Custom_SaveFile(FighterStats& Fighter, const std::string& Fighter_File_Name, bool FinalValues);

  // The scene object of the challenge selection screen.
  engine::Ref<engine::GameObject> selection;
};

}  // namespace game
