#pragma once

#include <cstdint>
#include <string>

namespace game {

// The move-level file "ALL_MY_MOVES<fighter>.txt": one int tag per upgraded move, named by the
// move's Name, holding its level 1 to 10.
class MoveLevels {
 public:
  static std::string FileOf(const std::string& fighterName);
  // True (and the level) when the fighter's file holds a level for the move.
  static bool TryGetLevel(const std::string& fighterName, const std::string& moveName, std::int32_t& level);
  // The level the move shop shows: the stored level, 1 without one.
  static std::int32_t LevelOrOne(const std::string& fighterName, const std::string& moveName);
  static bool SetLevel(const std::string& fighterName, const std::string& moveName, std::int32_t level);
};

}  // namespace game
