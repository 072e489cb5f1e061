/*
 * Connects the resource loader to the game's JSON records and hands out templates, copies,
 * textures and sprites by path. Register ties the record folders to one builder, so it has to run
 * before templates from them are loaded. The builder parses a file through ReadRecordFile and adds
 * a component for each entry it knows; paths inside fighter and style records are resolved through
 * LoadTemplate and LoadSprite. Bad content is logged and left out, so callers have to expect null
 * or a template without the component they want.
 */
#include "game/common/GameContent.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/data/Json.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/common/BodyModels.h"
#include "game/common/ContentAssets.h"
#include "game/common/FighterStats.h"
#include "game/common/Fighting_Styles.h"
#include "game/common/MissionPrefab.h"
#include "game/common/Moves.h"
#include "game/common/RecordJson.h"

namespace game {

namespace {

// Fills a template from its JSON file: one entry per component.
void BuildFromRecordFile(engine::GameObject& root, const engine::ResourceFile& file) {
  const std::string where = file.path + file.extension;
  const std::optional<nlohmann::json> read = GameContent::ReadRecordFile(file);
  // ReadRecordFile has already logged the reason; root simply gets no components.
  if (!read) {
    return;
  }
  const nlohmann::json& json = *read;
  RecordJson::Resolver resolver;
  resolver.object = [](const std::string& path) -> engine::Ref<engine::GameObject> {
    return GameContent::LoadTemplate(path);
  };
  resolver.sprite = [](const std::string& path) { return GameContent::LoadSprite(path); };
  // The JSON library keeps object keys sorted, so components are added in key order, not in the
  // order of the file.
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.key() == "FighterStats") {
      // The name keys the fighter's save files: a record under another file's name is refused.
      const std::string base = file.path.substr(file.path.rfind('/') + 1);
      // The const [] needs a key that exists, so contains is asked first. The pointer refers into
      // the parsed document, which lives until the function ends.
      const nlohmann::json* name =
          it.value().is_object() && it.value().contains("Name") ? &it.value()["Name"] : nullptr;
      if (name == nullptr || !name->is_string() || name->get<std::string>() != base) {
        engine::Log::Error("{0}: field \"Name\" is not the file's name \"{1}\"; the fighter record is refused", where,
                           base);
        // Drops only this entry. For "Fighters/RickyValdez" the Name must be exactly
        // "RickyValdez"; otherwise the template has no FighterStats, while its other entries are
        // still built.
        continue;
      }
      RecordJson::Apply(it.value(), *root.AddComponent<FighterStats>(), resolver, where);
    } else if (it.key() == "Moves") {
      RecordJson::Apply(it.value(), *root.AddComponent<Moves>(), where);
    } else if (it.key() == "Fighting_Styles") {
      RecordJson::Apply(it.value(), *root.AddComponent<Fighting_Styles>(), resolver, where);
    } else if (it.key() == "MissionPrefab") {
      RecordJson::Apply(it.value(), *root.AddComponent<MissionPrefab>(), where);
    } else {
      engine::Log::Warning("{0}: unknown component \"{1}\" skipped", where, it.key());
    }
  }
}

}  // namespace

void GameContent::Register() {
  static bool registered = false;
  if (registered) {
    return;
  }
  // Set before the work, so a call made during registration returns at once.
  registered = true;
  // All folders share one builder: the keys inside a file, not its folder, decide which components
  // it gets.
  for (const char* folder : {"Fighters", "MovesPrefab", "GroundPrefabs", "Styles", "IllegalMoves", "Missions"}) {
    engine::Resources::RegisterTemplateFolder(folder, ".json", &BuildFromRecordFile);
  }
  ContentAssets::Register();
  BodyModels::Register();
}

std::optional<nlohmann::json> GameContent::ReadRecordFile(const engine::ResourceFile& file) {
  const std::string where = file.path + file.extension;
  const std::uint64_t cap = engine::AppSettings::Current().maxRecordFileBytes;
  std::error_code sizeError;
  const std::uintmax_t size = std::filesystem::file_size(file.file, sizeError);
  // On failure file_size returns the largest possible number, which would look like an oversized
  // file. Such a file goes on to ReadText instead. Checking before reading keeps a file over the
  // cap out of memory; one exactly at the cap is accepted.
  if (!sizeError && size > cap) {
    engine::Log::Error("{0}: the content file is {1} bytes, over the cap of {2} bytes; not loaded", where, size, cap);
    return std::nullopt;
  }
  const std::optional<std::string> text = file.ReadText();
  if (!text) {
    engine::Log::Error("{0}: cannot read the content file", where);
    return std::nullopt;
  }
  // The false turns exceptions off, so malformed text gives a discarded value, which the next test
  // catches.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Error("{0}: not a JSON object", where);
    return std::nullopt;
  }
  // The parser drops repeated keys silently, so they can only be found by scanning the raw text
  // again.
  for (const std::string& key : engine::Json::DuplicateKeys(*text)) {
    engine::Log::Warning("{0}: \"{1}\" is given twice; the last value is kept", where, key);
  }
  return json;
}

engine::GameObject* GameContent::LoadTemplate(const std::string& path) {
  return engine::Resources::Load<engine::GameObject>(path);
}

std::vector<engine::GameObject*> GameContent::LoadAllTemplates(const std::string& folder) {
  return engine::Resources::LoadAll<engine::GameObject>(folder);
}

engine::GameObject* GameContent::CopyTemplate(const engine::GameObject* original) {
  // Lets the result of a failed LoadTemplate be passed straight in.
  if (original == nullptr) {
    return nullptr;
  }
  engine::GameObject* copy = engine::Object::Instantiate(original);
  if (copy != nullptr) {
    copy->SetName(WithoutClone(copy->Name()));
  }
  return copy;
}

std::string GameContent::WithoutClone(std::string name) {
  static const std::string suffix = "(Clone)";
  // Removes the mark wherever it stands, not just at the end, and searches from the start after
  // each removal: "Ring(Clone)(Clone)" becomes "Ring".
  for (std::size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix)) {
    name.erase(at, suffix.size());
  }
  return name;
}

std::shared_ptr<engine::Texture> GameContent::LoadTexture(const std::string& path) {
  engine::Texture2D* texture = engine::Resources::Load<engine::Texture2D>(path);
  if (texture == nullptr) {
    return nullptr;
  }
  // The resource cache owns the texture for the engine's lifetime.
  return std::shared_ptr<engine::Texture>(texture, [](engine::Texture*) {});
}

std::shared_ptr<engine::Sprite> GameContent::LoadSprite(const std::string& path) {
  engine::Texture2D* texture = engine::Resources::Load<engine::Texture2D>(path);
  if (texture == nullptr) {
    return nullptr;
  }
  // The empty deleter is needed for the same reason as in LoadTexture: the cache owns the texture,
  // and the sprite must not delete it.
  auto sprite = engine::Sprite::Create(std::shared_ptr<engine::Texture2D>(texture, [](engine::Texture2D*) {}));
  if (sprite) {
    const std::size_t slash = path.rfind('/');
    // The sprite is named by the last part of its path, or by the whole path when it has no slash.
    sprite->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
  }
  return sprite;
}

}  // namespace game
