/*
 * Forwards a fighter's save to FighterSaveFile::Write and hands its result back unchanged.
 */
#include "game/common/SaveFighter.h"

#include "game/common/FighterSaveFile.h"

namespace game {

bool SaveFighter::Save_Custom_SaveFile(FighterStats& Fighter, const std::string& Fighter_File_Name, bool FinalValues) {
  return FighterSaveFile::Write(Fighter, Fighter_File_Name, FinalValues);
}

}  // namespace game
