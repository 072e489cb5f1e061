#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The cosmetic record on the catalogue templates under "SkinsPrefab", "GlovesPrefab",
// "ShortsPrefab", "HairsPrefab", "BeardsPrefab", "TattoosPrefab" and "NormalMapPrefab".
class SkinScript : public engine::Component {
 public:
  static constexpr const char* Folders[] = {"SkinsPrefab",  "GlovesPrefab",  "ShortsPrefab",   "HairsPrefab",
                                            "BeardsPrefab", "TattoosPrefab", "NormalMapPrefab"};

  // Registers the catalogue folders (JSON files {"SkinScript": {...}}) once per process.
  static void RegisterCatalogue();

  std::string NameString;
  bool AvaibleByStart = false;
};

}  // namespace game
