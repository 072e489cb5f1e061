/*
 * Turns cosmetic JSON files into template objects carrying a SkinScript. RegisterCatalogue hands
 * BuildItem to the resource system for each catalogue folder; BuildItem reads a file and adds the
 * component, and Apply fills it through a table of field names.
 */
#include "game/customization/SkinScript.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceFile.h"
#include "engine/core/Resources.h"
#include "game/common/GameContent.h"
#include "game/common/RecordJson.h"

namespace game {

namespace {

// A file that yields no record leaves the root without components. A key other than "SkinScript"
// is reported and passed over, so the rest of the file still loads.
void BuildItem(engine::GameObject& root, const engine::ResourceFile& file) {
  const std::string where = file.path + file.extension;
  const std::optional<nlohmann::json> json = GameContent::ReadRecordFile(file);
  if (!json) return;
  for (auto it = json->begin(); it != json->end(); ++it) {
    if (it.key() == "SkinScript") {
      SkinScript::Apply(it.value(), *root.AddComponent<SkinScript>(), where);
    } else {
      engine::Log::Warning("{0}: unknown component \"{1}\" skipped", where, it.key());
    }
  }
}

}  // namespace

// Each entry pairs a JSON key with the address of a member of out, so the values land directly in
// the record. A new member needs an entry here to be read from JSON.
bool SkinScript::Apply(const nlohmann::json& record, SkinScript& out, const std::string& where) {
  const std::vector<RecordJson::NamedField> fields{
      {"hair", &out.hair},
      {"beard", &out.beard},
      {"Gold_PriceInt", &out.Gold_PriceInt},
      {"Silver_PriceInt", &out.Silver_PriceInt},
      {"AvaibleByStart", &out.AvaibleByStart},
      {"NotInStore", &out.NotInStore},
      {"MuayThai", &out.MuayThai},
      {"NameString", &out.NameString},
      {"Afrof", &out.Afrof},
      {"Chinesef", &out.Chinesef},
  };
  return RecordJson::Apply(record, fields, "SkinScript", where);
}

void SkinScript::RegisterCatalogue() {
  // The flag is set before the loop, so later calls return without registering the folders again.
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const char* folder : Folders) engine::Resources::RegisterTemplateFolder(folder, ".json", &BuildItem);
}

}  // namespace game
