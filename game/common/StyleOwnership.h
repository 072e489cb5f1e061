#pragma once

#include <string>

namespace game {

class Fighting_Styles;

// Which fighting styles (coaches) a fighter owns: a tag per bought style, named and valued by the
// style's template name, in "ALL_MY_COACHES<fighter>.txt" (the move shop) or
// "ALL_MY_COACHES_Multiplayer<fighter>.txt" (its multiplayer variant). Starter styles
// (AvaibleOnStart) are owned without an entry. The coach store keeps its own store-wide list.
class StyleOwnership {
 public:
  enum class Variant { Ordinary, Multiplayer };

  static constexpr const char* StoreWideFile = "ALL_MY_COACHES.txt";

  static std::string FileOf(const std::string& fighterName, Variant variant);
  // The style's tag is in the variant's file, or the style is a starter.
  static bool Owns(const std::string& fighterName, const Fighting_Styles& style, Variant variant);
  // Writes the style's tag; false (logged) when the store refuses the write.
  static bool Record(const std::string& fighterName, const Fighting_Styles& style, Variant variant);
};

}  // namespace game
