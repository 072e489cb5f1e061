#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
}

namespace game {

class FighterStats;

// Colouring of the creation screen's hair and beard objects: a colour index 0..15 becomes a colour
// through a dummy fighter record's hair-colour table; "Santa Hat" and every beard whose name holds
// "Mask" are set to white instead.
class HairTint {
 public:
  static engine::Color ColourOf(FighterStats& dummy, std::int32_t index);
  // The object is never tinted, only set to white.
  static bool StaysWhite(const std::string& objectName);
  // Sets the colour (white for the exceptions) on the material of the object's mesh renderer or
  // skinned mesh renderer, whichever it has. Returns the colour set.
  static engine::Color Paint(engine::GameObject& object, FighterStats& dummy, std::int32_t index);
  // Sets a colour on the object's renderer material.
  static void SetColour(engine::GameObject& object, const engine::Color& colour);
};

}  // namespace game
