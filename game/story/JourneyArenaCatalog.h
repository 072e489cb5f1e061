#pragma once

#include <string>
#include <vector>

#include "game/story/JourneyEnums.h"

namespace game {

// The fixed table of the arena keys the game's arena set-up knows, with the template that
// builds each arena, its rule set and the name shown to the player.
class JourneyArenaCatalog {
 public:
  struct Entry {
    std::string mapId;
    std::string prefabName;  // the arena's template under "Arenas/"
    JourneyRuleSet ruleSet = JourneyRuleSet::Boxing;
    std::string displayName;
    bool selectable = false;  // offered when an author picks an arena
    std::string note;

    std::string ResourcesPath() const { return "Arenas/" + prefabName; }
    std::string AssetPath() const { return "Assets/Resources/Arenas/" + prefabName + ".prefab"; }
  };

  // The 26 entries: 11 boxing arenas, then 15 brawling places.
  static const std::vector<Entry>& All();
  // Exact, case-sensitive; false with an empty entry when unknown.
  static bool TryGet(const std::string& mapId, Entry& entry);
  static std::vector<Entry> Selectable(JourneyRuleSet ruleSet);
  // The entry's name, else the key itself.
  static std::string DisplayName(const std::string& mapId);
};

}  // namespace game
