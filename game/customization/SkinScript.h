#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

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

  // Fills the record from its JSON form with the content rules (docs/content-format.md): a field
  // of the wrong type or an unknown one is logged and skipped. False when something was skipped.
  static bool Apply(const nlohmann::json& record, SkinScript& out, const std::string& where);

  bool hair = false;                 // marks a hair item; nothing reads it
  bool beard = false;                // marks a beard item; nothing reads it
  std::int32_t Gold_PriceInt = 0;    // 0: not sold for Gold
  std::int32_t Silver_PriceInt = 0;  // 0: not sold for Silver
  bool AvaibleByStart = false;       // every player has it; no store offers it
  bool NotInStore = false;           // left out of the shorts and gloves stores and the skin and hair offers
  bool MuayThai = false;             // gloves: a Muay Thai kit, the second glove set
  // The key: the texture or head object's name, the value a fighter file stores, the tag and
  // value of the ownership entry.
  std::string NameString;
  float Afrof = 0.0f;     // skins: the first face shape ("Afro")
  float Chinesef = 0.0f;  // skins: the second face shape ("Chinese")
};

}  // namespace game
