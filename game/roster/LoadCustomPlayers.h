#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/OwnedRoster.h"

namespace game {

// The owned roster of a fighter-choosing screen. When created it lists every roster template
// under "Fighters/", keeps the owned ones (a tag in "ALL_MY_FIGHTERS.txt"; never the online
// fighter, never a heavyweight), makes one scene copy of each dressed from its save file, hands
// the copies to the screen component on the same object and switches that component on. It
// does so on its awake, so every start of the scene (the other screens' ones too) sees the list.
class LoadCustomPlayers : public engine::Component, public OwnedRoster {
 public:
  void Awake() override;

  // Applies "<Player_SaveFileName>.txt" to the object's fighter record: the fight's reader that
  // also reads the tattoo, takes "NoShorts" for no shorts and leaves the online fighters unowned.
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* PrefabGO, const std::string& Player_SaveFileName);

  // Every roster template, in the resource loader's order.
  std::vector<engine::Ref<engine::GameObject>> All_MY_Fighters;
  // The owned templates, in that order.
  std::vector<engine::Ref<engine::GameObject>> All_MY_Avaible_Fighters;
  // One dressed scene copy per owned template, same order and index.
  std::vector<engine::Ref<engine::GameObject>> All_MY_Avaible_CustomFighters;

  const std::vector<engine::Ref<engine::GameObject>>& OwnedFighterCopies() const override {
    return All_MY_Avaible_CustomFighters;
  }
};

}  // namespace game
