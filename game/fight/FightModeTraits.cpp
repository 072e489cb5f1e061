/*
 * Answers what a game mode switches on in the fight by searching one constant table.
 */
#include "game/fight/FightModeTraits.h"

namespace game {

namespace {

// The rows are filled by position, so the four values must follow the field order of
// FightModeTraits; reordering those fields would silently change every mode.
struct ModeRow {
  const char* mode;
  FightModeTraits traits;
};

constexpr bool Y = true;
constexpr bool N = false;

// mode: set-up brawling, director brawling, big arena intro, survival.
constexpr ModeRow kModes[] = {
    {"QuickBrawl", {Y, Y, N, N}},
    {"MW_Challenge", {Y, Y, Y, N}},
    {"MW_Tournament", {Y, Y, Y, N}},
    {"CyberLeague", {Y, Y, Y, N}},
    {"CyberLeague_PlayOffs", {Y, Y, Y, N}},
    {"Prison_Challenge", {Y, N, Y, N}},
    {"Rumble_Challenge", {Y, N, Y, N}},
    {"Survival", {N, Y, N, Y}},
    {"Career", {N, N, Y, N}},
    {"QuickFight", {N, N, Y, N}},
    {"LW_Tournament", {N, N, Y, N}},
    {"HW_Tournament", {N, N, Y, N}},
    {"Rumble_Tournament", {N, N, Y, N}},
    {"LW_Challenge", {N, N, Y, N}},
    {"HW_Challenge", {N, N, Y, N}},
};

}  // namespace

FightModeTraits FightModeTraits::Of(const std::string& mode) {
  for (const ModeRow& row : kModes) {
    // The match is exact, including upper and lower case.
    if (mode == row.mode) return row.traits;
  }
  return {};
}

}  // namespace game
