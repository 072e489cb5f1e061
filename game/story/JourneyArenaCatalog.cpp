/*
 * Holds the arena table and the lookups over it. The rows are built on the first call of All and
 * shared from then on, and the other methods scan them in table order. TryGet copies out the row
 * it finds and DisplayName builds on it, while Selectable filters by rule set and by the flag that
 * keeps aliases and arenas without a prefab out of the choices.
 */
#include "game/story/JourneyArenaCatalog.h"

namespace game {

namespace {

constexpr const char* kNoPrefab = "No prefab in Resources/Arenas.";

std::vector<JourneyArenaCatalog::Entry> MakeEntries() {
  using R = JourneyRuleSet;
  // Selectable returns rows in this order, so moving a row also moves it in the list of choices. A
  // row that is not selectable is still found by TryGet: the key BigArena resolves, and its prefab
  // is ArenaSOLVANE.
  return {
      {"SmallArena", "SmallArena", R::Boxing, "Small Arena", true, ""},
      {"MediumArena", "MediumArena", R::Boxing, "Medium Arena", true, ""},
      {"MidArena", "MidArena", R::Boxing, "Mid Arena", true, ""},
      {"ViperArena", "ViperArena", R::Boxing, "Viper Arena", true, ""},
      {"RipperArena", "RipperArena", R::Boxing, "Ripper Arena", true, ""},
      {"MegaArena", "MegaArena", R::Boxing, "Mega Arena", true, ""},
      {"ArenaSOLVANE", "ArenaSOLVANE", R::Boxing, "Solvane Centre", true, ""},
      {"BigArenaEUROPE", "BigArenaEUROPE", R::Boxing, "Europe Arena", true, ""},
      {"BigArena", "ArenaSOLVANE", R::Boxing, "Big Arena (alias of Solvane Centre)", false,
       "Arena_Script maps BigArena to ArenaSOLVANE; use ArenaSOLVANE."},
      {"BigArenaHOF", "BigArenaHOF", R::Boxing, "Big Arena HOF", false, kNoPrefab},
      {"ToroArena", "ToroArena", R::Boxing, "Toro Arena", false, kNoPrefab},
      {"Mexico", "Mexico", R::Brawling, "Mexico", true, ""},
      {"Favela", "Favela", R::Brawling, "Favela", true, ""},
      {"Brooklyn", "Brooklyn", R::Brawling, "Brooklyn", true, ""},
      {"Moscow", "Moscow", R::Brawling, "Moscow", true, ""},
      {"Beijing", "Beijing", R::Brawling, "Beijing", true, ""},
      {"Dubai", "Dubai", R::Brawling, "Dubai", true, ""},
      {"Belgrade", "Belgrade", R::Brawling, "Belgrade", true, ""},
      {"Dublin", "Dublin", R::Brawling, "Dublin", true, ""},
      {"Zirer", "Zirer", R::Brawling, "Zirer", true, "Also the Survival location."},
      {"WarZone", "WarZone", R::Brawling, "War Zone", true, ""},
      {"Prison", "Prison", R::Brawling, "Prison", true, ""},
      {"XMAS", "XMAS", R::Brawling, "XMAS", true, "Seasonal location."},
      {"Brawling_WorldTour", "Brawling_WorldTour", R::Brawling, "World Tour Final", true, ""},
      {"MadDog", "MadDog", R::Brawling, "Mad Dog", false, kNoPrefab},
      {"BackyardNight", "BackyardNight", R::Brawling, "Backyard Night", false, kNoPrefab},
  };
}

}  // namespace

const std::vector<JourneyArenaCatalog::Entry>& JourneyArenaCatalog::All() {
  // Immutable after its first use: a constant table, not module state.
  static const std::vector<Entry> entries = MakeEntries();
  return entries;
}

bool JourneyArenaCatalog::TryGet(const std::string& mapId, Entry& entry) {
  for (const Entry& e : All()) {
    if (e.mapId == mapId) {
      entry = e;
      return true;
    }
  }
  // Clears the caller's entry, so a variable used for several lookups cannot keep the row of an
  // earlier one.
  entry = Entry{};
  return false;
}

// Gives copies that the caller may change without touching the table: 8 of the 11 boxing rows, or
// 13 of the 15 brawling ones.
std::vector<JourneyArenaCatalog::Entry> JourneyArenaCatalog::Selectable(JourneyRuleSet ruleSet) {
  std::vector<Entry> out;
  for (const Entry& e : All()) {
    if (e.selectable && e.ruleSet == ruleSet) out.push_back(e);
  }
  return out;
}

std::string JourneyArenaCatalog::DisplayName(const std::string& mapId) {
  Entry entry;
  return TryGet(mapId, entry) ? entry.displayName : mapId;
}

}  // namespace game
