/*
 * Finds cosmetic items by kind and keeps the player's ownership entries for them. The table in
 * Kinds ties each kind to its template folder and its list file, and the other methods look both
 * up through Of. The entry methods share EntryAddress, whose empty result stands for a kind
 * without a list.
 */
#include "game/customization/CosmeticCatalogue.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/Stores.h"
#include "game/customization/SkinScript.h"

namespace game {

const std::vector<CosmeticCatalogue::KindInfo>& CosmeticCatalogue::Kinds() {
  // The rows must stand in the order of the Kind enum, because Of uses the enum value as the
  // index: Gloves is 3 and takes the fourth row.
  static const std::vector<KindInfo> kinds{
      {Kind::Skin, "SkinsPrefab", "ALL_MY_SKINS.txt", "Skins"},
      {Kind::Hair, "HairsPrefab", "ALL_MY_HAIRS.txt", nullptr},
      {Kind::Beard, "BeardsPrefab", "ALL_MY_BEARDS.txt", nullptr},
      {Kind::Gloves, "GlovesPrefab", "ALL_MY_GLOVES.txt", "Gloves"},
      {Kind::Shorts, "ShortsPrefab", "ALL_MY_SHORTS.txt", "Shorts"},
      {Kind::Tattoo, "TattoosPrefab", "ALL_MY_TATTOO.txt", "Tattoos"},
      {Kind::NormalMap, "NormalMapPrefab", nullptr, "Normalmap"},
  };
  return kinds;
}

const CosmeticCatalogue::KindInfo& CosmeticCatalogue::Of(Kind kind) {
  return Kinds()[static_cast<std::size_t>(kind)];
}

const std::vector<std::string>& CosmeticCatalogue::BeardList() {
  static const std::vector<std::string> names{
      "Beard",       "Beard 2",       "Beard Full", "Beard Goatie", "Beard Goatie Small", "Beard Short",
      "Beard Style", "Beard Stylish", "Beard Wood", "NoBeard",      "Mostacio",           "Mostacio Long",
      "Mask Demon",  "Mask Clown",    "Beard 1",    "Beard_Goatee", "Mask_Luchador"};
  return names;
}

bool CosmeticCatalogue::IsBeard(const std::string& objectName) {
  for (const std::string& name : BeardList()) {
    // The match is exact, including case, spaces and underscores: "Beard 1" is a beard, "Beard_1"
    // is not.
    if (name == objectName) return true;
  }
  return false;
}

std::vector<SkinScript*> CosmeticCatalogue::Items(Kind kind) {
  // Registration comes before the load and is repeated on each call here and in Find, so it must
  // bear being repeated.
  SkinScript::RegisterCatalogue();
  return engine::Resources::LoadAll<SkinScript>(Of(kind).folder);
}

SkinScript* CosmeticCatalogue::Find(Kind kind, const std::string& name) {
  SkinScript::RegisterCatalogue();
  const std::string path = std::string(Of(kind).folder) + "/" + name;
  // The template is tested before loading, so an unknown name gives null without a load attempt.
  if (name.empty() || !engine::Resources::TemplateExists(path)) return nullptr;
  return engine::Resources::Load<SkinScript>(path);
}

std::string CosmeticCatalogue::EntryAddress(Kind kind, const std::string& name) {
  const char* list = Of(kind).ownershipList;
  return list == nullptr ? std::string() : Stores::Address(list, name);
}

std::optional<std::string> CosmeticCatalogue::Entry(Kind kind, const std::string& name) {
  const std::string address = EntryAddress(kind, name);
  // The empty address is tested first, so a kind without a list never reaches the store.
  if (address.empty() || !Stores::Saves().Exists(address)) return std::nullopt;
  auto value = Stores::Saves().LoadString(address);
  // An entry that exists but cannot be read as a string gives an empty value instead of no value:
  // HasEntry still reports it, while Owns denies it for a non-empty name.
  if (!value) return std::string();
  return value.Value();
}

bool CosmeticCatalogue::HasEntry(Kind kind, const std::string& name) {
  const std::string address = EntryAddress(kind, name);
  return !address.empty() && Stores::Saves().Exists(address);
}

bool CosmeticCatalogue::Owns(Kind kind, const std::string& name) {
  const std::optional<std::string> entry = Entry(kind, name);
  // Stricter than HasEntry: an entry with a different value does not count as owned.
  return entry && *entry == name;
}

bool CosmeticCatalogue::Grant(Kind kind, const std::string& name) {
  const std::string address = EntryAddress(kind, name);
  // A kind without a list fails here as a refused write does, and the message then names its
  // folder in place of the missing list.
  if (address.empty() || !Stores::Saves().Save(address, name)) {
    engine::Log::Error("Cosmetics: the entry \"{0}\" of {1} could not be written", name,
                       Of(kind).ownershipList ? Of(kind).ownershipList : Of(kind).folder);
    return false;
  }
  return true;
}

}  // namespace game
