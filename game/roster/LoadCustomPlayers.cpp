/*
 * Builds the owned roster for the screens on the same object. Awake filters the templates by
 * ownership, makes a scene copy of each usable one, applies its save file and gives it to the
 * selection scene and the roster screens. Those components are switched on after the loop, and the
 * finished list is announced last.
 */
#include "game/roster/LoadCustomPlayers.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/FighterSaveFile.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"
#include "game/common/RosterServices.h"
#include "game/common/Stores.h"
#include "game/roster/OwnedRosterScreen.h"
#include "game/roster/SelectionScene.h"

namespace game {

namespace {

constexpr const char* kMultiplayerFighter = "My_Multiplayer_Fighter";

}  // namespace

void LoadCustomPlayers::Awake() {
  for (engine::GameObject* fighter : GameContent::LoadAllTemplates("Fighters")) {
    All_MY_Fighters.push_back(fighter);
    FighterStats* record = fighter->GetComponent<FighterStats>();
    // The record test here is what lets the loop below use the record of an owned template without
    // checking it again.
    if (record != nullptr && RosterServices::InOwnedRoster(*record)) All_MY_Avaible_Fighters.push_back(fighter);
  }

  SelectionScene* selection = GetComponent<SelectionScene>();
  std::vector<OwnedRosterScreen*> screens;
  for (engine::Component* component : GetGameObject().Components()) {
    // OwnedRosterScreen is reached by a cast across from Component, so any component that also
    // implements it takes part.
    if (auto* screen = dynamic_cast<OwnedRosterScreen*>(component)) screens.push_back(screen);
  }
  const engine::Vector3 position = GetTransform().Position();
  const engine::Quaternion rotation = GetTransform().Rotation();
  for (const engine::Ref<engine::GameObject>& owned : All_MY_Avaible_Fighters) {
    const std::string name = owned->GetComponent<FighterStats>()->Name;
    // Loaded again by the record's Name, which must therefore match the template's name directly
    // under the folder.
    engine::GameObject* templ = GameContent::LoadTemplate("Fighters/" + name);
    if (templ == nullptr || templ->GetComponent<FighterStats>() == nullptr) {
      // An owned fighter kept in a sub-folder, or a broken record: left out, not a crash.
      engine::Log::Error("Owned fighter \"{0}\" has no template directly under Fighters/; not listed", name);
      continue;
    }
    engine::GameObject* copy = GameContent::CopyTemplate(templ);
    copy->GetTransform().SetPositionAndRotation(position, rotation);
    // The online fighter is left out of the reading, and a fighter without a save file keeps its
    // template's values.
    if (name != kMultiplayerFighter && Stores::Saves().Exists(FighterSaveFile::FileOf(name))) {
      Load_Saved_PlayerStats_To_GO(copy, name);
    }
    All_MY_Avaible_CustomFighters.push_back(copy);
    if (selection != nullptr) {
      // Called after the save file was applied, so it works on the saved values.
      copy->GetComponent<FighterStats>()->Weight_Classes();
      selection->Light_Weight_list.push_back(copy);
    }
    for (OwnedRosterScreen* screen : screens) screen->TakeOwnedFighter(*copy);
  }
  // The pickers start only now, with the owned roster in their lists.
  if (selection != nullptr) selection->SetEnabled(true);
  for (OwnedRosterScreen* screen : screens) {
    // The cast back cannot give null, because each screen was found among the object's components.
    if (screen->SwitchedOnByRoster()) dynamic_cast<engine::Component*>(screen)->SetEnabled(true);
  }
  for (OwnedRosterScreen* screen : screens) screen->OwnedRosterMade(All_MY_Avaible_CustomFighters);
}

void LoadCustomPlayers::Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO,
                                                     const std::string& Player_SaveFileName) {
  // The record is changed in place, so pass a scene copy and not a shared template.
  FighterStats* record = PrefabGO != nullptr ? PrefabGO->GetComponent<FighterStats>() : nullptr;
  if (record == nullptr) {
    engine::Log::Warning("No fighter record to read \"{0}\" into", Player_SaveFileName);
    return;
  }
  FighterSaveFile::Read(*record, Player_SaveFileName, FighterSaveFile::RosterReading());
}

}  // namespace game
