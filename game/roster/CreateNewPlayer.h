#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class FighterStats;

// The player's own fighters on the menu scenes: the first-run grant and defaults once per
// installation, and on every visit the multiplayer fighter when it is missing, the repair of
// both custom fighters' save files and their ownership when their file exists.
class CreateNewPlayer : public engine::Component {
 public:
  static constexpr const char* LightweightFighter = "My_LW_Fighter";
  static constexpr const char* MultiplayerFighter = "My_Multiplayer_Fighter";
  // The first run's stats, as stored.
  static constexpr float DefaultStat = 160.0f;
  static constexpr std::int32_t FirstRunSilver = 2500;
  static constexpr std::int32_t FirstRunGold = 100;

  // The creation sequence: the first run, then CreateMultiplayerFighter and the lightweight's
  // repair.
  void Awake() override;

  // Writes "My_Multiplayer_Fighter.txt" from the multiplayer template when it is missing (a
  // file that exists keeps its values and only gains the missing tags), repairs it, then lists
  // it in "ALL_MY_FIGHTERS.txt" when the file exists. The online lobby calls it too.
  void CreateMultiplayerFighter();
  // The lightweight custom fighter's default file from a template; false when the template has
  // no fighter record or the store refused (logged).
  bool Save_Custom_SaveFile(engine::GameObject* Fighter, const std::string& Fighter_File_Name);
  // The multiplayer fighter's default file: the lightweight's with "Tattoo 0", one random hair
  // colour 0..13 and the style pair (0, "STANDARD").
  bool Save_Custom_SaveFile_Multiplayer(engine::GameObject* Fighter, const std::string& Fighter_File_Name);
  // Adds to an existing save file only the tags it lacks: "Tattoo_Name" "Tattoo 0", "Afro" and
  // "Chinese" 0, then, for the two custom fighters, every other tag of their default file.
  // Stored values never change; a missing file is left missing.
  void Repair_Custom_SaveFile(const std::string& Fighter_File_Name);
  // Finds the custom templates by their flags, writes "My_LW_Fighter" and its ownership tag when
  // its file is missing, and sets "Created_Fighter".
  void CreateNewFighters();

  std::vector<engine::Ref<engine::GameObject>> AllFighters;
  engine::Ref<engine::GameObject> Light_Weight;
  engine::Ref<engine::GameObject> Middle_Weight;
  engine::Ref<engine::GameObject> Heavy_Weight;
  engine::Ref<engine::GameObject> Multiplayer;
  engine::Ref<engine::Text> SilverText_global;
  engine::Ref<engine::Text> GoldText;

 private:
  // Every template under "Fighters/" into AllFighters, the flagged ones into the four slots.
  void FindTemplates();
  // Step 8 of the first run: the lightweight's defaults and ownership when its file is missing.
  void WriteLightweightWhenMissing();
  // Records a custom fighter as owned when its file exists and it is not (a start killed
  // between the file's write and its ownership tag).
  void OwnWhenFileExists(const std::string& fighter);
  // The template behind a custom fighter's file (searched by flag when the slot is unset).
  FighterStats* TemplateOf(const std::string& fileName);
};

}  // namespace game
