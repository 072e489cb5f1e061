#include "game/customization/SkinScript.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceFile.h"
#include "engine/core/Resources.h"

namespace game {

namespace {

void BuildItem(engine::GameObject& root, const engine::ResourceFile& file) {
  const std::string where = file.path + file.extension;
  const std::optional<std::string> text = file.ReadText();
  const nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  const nlohmann::json* record = json.is_object() && json.contains("SkinScript") ? &json["SkinScript"] : nullptr;
  if (record == nullptr || !record->is_object()) {
    engine::Log::Error("{0}: not a cosmetic record", where);
    return;
  }
  SkinScript* item = root.AddComponent<SkinScript>();
  if (auto it = record->find("NameString"); it != record->end() && it->is_string()) {
    item->NameString = it->get<std::string>();
  }
  if (auto it = record->find("AvaibleByStart"); it != record->end() && it->is_boolean()) {
    item->AvaibleByStart = it->get<bool>();
  }
}

}  // namespace

void SkinScript::RegisterCatalogue() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  for (const char* folder : Folders) engine::Resources::RegisterTemplateFolder(folder, ".json", &BuildItem);
}

}  // namespace game
