#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// Layer numbers and their names. The names come from the content table "Layers.json":
// {"layers": ["Default", "TransparentFX", ...]}, the name of layer i at index i (at most 32,
// "" for an unnamed layer). Without the table the engine's own names hold: 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
class LayerMask {
 public:
  static constexpr int Layers = 32;
  using Names = std::array<std::string, Layers>;

  // The lowest layer with that name; -1 for none (and for "").
  static int NameToLayer(std::string_view name);
  // "" for an unnamed layer or a number outside 0..31.
  static std::string LayerToName(int layer);

  static Names BuiltInNames();
  // The table's text into names (a layer the list leaves out is unnamed).
  // False with the reason for text that is no such table (names is left as it was).
  static bool Parse(std::string_view text, Names& names, std::string& error);
};

}  // namespace engine
