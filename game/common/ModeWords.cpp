/*
 * Holds the stored names of all challenge roads and tournament trees in one constant table, a row
 * for each mode. A caller finds its row with Find, or walks the rows with All, and takes file
 * names, keys and flags from it; the two address methods join a row's file with a tag. Both
 * lookups refer into the table itself, so results stay valid for the whole run and are not freed.
 */
#include "game/common/ModeWords.h"

#include <array>

#include "game/common/Stores.h"

namespace game {

namespace {

// Values are matched to the fields by position, and an empty string marks something the mode does
// not have. The size must equal the number of rows: a larger one would add blank rows, and Find
// would then match an empty mode.
constexpr std::array<ModeWords, 9> kModeWords{{
    {"LW_Challenge", "Lightweight", "LW", false, "MY_Challange_Lightweight.txt", "Challenge_Stage_LW.txt", "", "", "",
     "Complete_LW_Challenge", "Challange_LW_Once"},
    {"MW_Challenge", "Middleweight", "MW", false, "MY_Challange_Middleweight.txt", "Challenge_Stage_MW.txt",
     "MY_Challenge_MW_Opponents.txt", "Challenge_Brawling_Rings.txt", "MW_Challenge_StoredGold",
     "Complete_MW_Challenge", "Challange_MW_Once"},
    {"HW_Challenge", "Heavyweight", "HW", false, "MY_Challange_Heavyweight.txt", "Challenge_Stage_HW.txt", "", "", "",
     "Complete_HW_Challenge", "Challange_HW_Once"},
    {"Rumble_Challenge", "Rumble", "Rumble", false, "MY_Challange_Rumble.txt", "Challenge_Stage_Rumble.txt",
     "MY_Challenge_Rumble_Opponents.txt", "Challenge_Standard_Rings.txt", "Rumble_Challenge_StoredGold",
     "Complete_Rumble_Challenge", "Challange_Rumble_Once"},
    {"Prison_Challenge", "Prison", "Prison", false, "MY_Challange_Prison.txt", "Challenge_Stage_Prison.txt",
     "MY_Challenge_Prison_Opponents.txt", "Challenge_Prison_Rings.txt", "Prison_Challenge_StoredGold",
     "Complete_Prison_Challenge", "Challange_Prison_Once"},
    {"LW_Tournament", "Lightweight", "LW", true, "MY_Tournament_Lightweight.txt", "Tournament_Stage_LW.txt",
     "MY_Tournament_Lightweight_Opponents.txt", "", "", "Complete_Tournamnet_LW", "Tournament_LW_Once"},
    {"MW_Tournament", "Middleweight", "MW", true, "MY_Tournament_Middleweight.txt", "Tournament_Stage_MW.txt",
     "MY_Tournament_Middleweight_Opponents.txt", "", "", "Complete_Tournamnet_MW", ""},
    {"HW_Tournament", "Heavyweight", "HW", true, "MY_Tournament_Heavyweight.txt", "Tournament_Stage_HW.txt",
     "MY_Tournament_Heavyweight_Opponents.txt", "", "", "Complete_Tournamnet_HW", ""},
    {"Rumble_Tournament", "Rumble", "Rumble", true, "MY_Tournament_Rumble.txt", "Tournament_Stage_Rumble.txt",
     "MY_Tournament_Rumble_Opponents.txt", "", "", "Complete_Tournamnet_Rumble", ""},
}};

}  // namespace

std::string ModeWords::StageAddress() const {
  // The string_view needs the explicit conversion to std::string. The "LW_Challenge" row gives
  // "Challenge_Stage_LW.txt?tag=Stage".
  return Stores::Address(std::string(stageFile), "Stage");
}

std::string ModeWords::EntryNameAddress() const {
  return Stores::Address(std::string(entryFile), "Name");
}

const ModeWords* ModeWords::Find(std::string_view mode) {
  for (const ModeWords& words : kModeWords) {
    // The match is exact, case included, so "QuickFight" or an empty mode ends in nullptr.
    if (words.mode == mode) return &words;
  }
  return nullptr;
}

std::span<const ModeWords> ModeWords::All() {
  return kModeWords;
}

}  // namespace game
