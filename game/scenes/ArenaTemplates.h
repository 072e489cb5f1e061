#pragma once

#include <string>
#include <vector>

namespace game {

// The location templates "Arenas/<name>" the arena dressing creates, built by code: every place
// carries the children the options, the director and the ending look up by name ("CROWD" with
// "HDCrowd", "LOW_POLY_CROWD", "_PROPS", "2D_ARENA_CROWD", "MAIN_ARENA_DIRECTIONAL_LIGHT",
// "_DISABLED_DURING_FIGHT"); the arenas also hold their crowd playback with its not-in-game crowd,
// and the World Tour final its torches and flames.
class ArenaTemplates {
 public:
  struct Place {
    const char* name;
    bool crowd;  // a crowd around the ring
    bool arena;  // a regular arena (its crowd playback, its props)
  };
  static const std::vector<Place>& Places();
  static void Register();
};

}  // namespace game
