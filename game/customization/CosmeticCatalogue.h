#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

class SkinScript;

// The cosmetic catalogues (one template folder per kind, each template carrying a SkinScript)
// and the player's ownership lists "ALL_MY_<kind>.txt", one entry per owned item whose tag and
// value are the item's NameString.
class CosmeticCatalogue {
 public:
  enum class Kind { Skin, Hair, Beard, Gloves, Shorts, Tattoo, NormalMap };

  struct KindInfo {
    Kind kind;
    const char* folder;         // "SkinsPrefab"
    const char* ownershipList;  // "ALL_MY_SKINS.txt"; null for the normal maps, which have none
    const char* textures;       // "Skins" (null when the name selects a head object)
  };
  static const std::vector<KindInfo>& Kinds();
  static const KindInfo& Of(Kind kind);

  // The names that mark a head object as a beard (every other child of the hair container is a
  // hair).
  static const std::vector<std::string>& BeardList();
  static bool IsBeard(const std::string& objectName);

  // Every item of the kind, in load order.
  static std::vector<SkinScript*> Items(Kind kind);
  // The item loaded as "<folder>/<name>", or null.
  static SkinScript* Find(Kind kind, const std::string& name);

  // "ALL_MY_<kind>.txt?tag=<name>".
  static std::string EntryAddress(Kind kind, const std::string& name);
  // The stored value of the item's ownership entry, when there is one.
  static std::optional<std::string> Entry(Kind kind, const std::string& name);
  static bool HasEntry(Kind kind, const std::string& name);
  // The entry exists and holds the name.
  static bool Owns(Kind kind, const std::string& name);
  // Writes the entry; false when the store refuses it (logged).
  static bool Grant(Kind kind, const std::string& name);
};

}  // namespace game
