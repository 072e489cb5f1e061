/*
 * Builds reward components from JSON record files. RegisterTemplates hands BuildFromFile to the
 * resource system; it reads and parses a file, adds the component and lets Apply copy the fields.
 * Errors are logged and skipped rather than thrown, so a record with a bad field still yields a
 * reward.
 */
#include "game/economy/LevelRewards.h"

#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/AppSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResourceFile.h"
#include "engine/core/Resources.h"

namespace game {

namespace {

// Read as 64 bits first so the range can be tested before narrowing: 3000000000 is an integer but
// is refused, and 12.5 already fails the type test. On failure out keeps its value.
bool ReadInt(const nlohmann::json& value, std::int32_t& out) {
  if (!value.is_number_integer()) return false;
  const auto v = value.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

}  // namespace

void LevelRewards::RegisterTemplates() {
  engine::Resources::RegisterTemplateFolder(Folder, ".json", &LevelRewards::BuildFromFile);
}

// Walks the record's own fields, which is how unknown names come to light. Fields the record
// leaves out keep the values that out already had.
bool LevelRewards::Apply(const nlohmann::json& record, LevelRewards& out, const std::string& where) {
  bool clean = true;
  if (!record.is_object()) return false;
  struct IntField {
    const char* name;
    std::int32_t LevelRewards::*member;
  };
  // Pairs each JSON name with the member it fills. A new integer field needs an entry here, or its
  // name is reported as unknown.
  static constexpr IntField kInts[] = {
      {"level", &LevelRewards::level},
      {"goldAmount", &LevelRewards::goldAmount},
      {"silverAmount", &LevelRewards::silverAmount},
      {"boostAmount", &LevelRewards::boostAmount},
      {"trainingTicketsAmount", &LevelRewards::trainingTicketsAmount},
      {"permanentBoostAmount", &LevelRewards::permanentBoostAmount},
  };
  for (auto field = record.begin(); field != record.end(); ++field) {
    bool read = false;
    bool known = false;
    for (const IntField& f : kInts) {
      if (field.key() == f.name) {
        known = true;
        read = ReadInt(field.value(), out.*f.member);
      }
    }
    if (field.key() == "unlocked") {
      known = true;
      read = field.value().is_string();
      if (read) out.unlocked = field.value().get<std::string>();
    }
    // A name that matched but could not be read is reported separately, so the log tells a
    // misspelt field from a bad value.
    if (!known) {
      clean = false;
      engine::Log::Warning("{0}: LevelRewards has no field \"{1}\"; skipped", where, field.key());
    } else if (!read) {
      clean = false;
      engine::Log::Warning("{0}: field \"{1}\" has the wrong type or range; skipped", where, field.key());
    }
  }
  return clean;
}

void LevelRewards::BuildFromFile(engine::GameObject& root, const engine::ResourceFile& file) {
  const std::string where = file.path + file.extension;
  const std::optional<std::string> text = file.ReadText();
  // A text of exactly the cap still passes.
  if (!text || text->size() > engine::AppSettings::Current().maxRecordFileBytes) {
    engine::Log::Error("{0}: cannot read the content file, or it is over the record cap", where);
    return;
  }
  // The last argument turns parse exceptions off; malformed text comes back as a discarded value,
  // tested next.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    engine::Log::Error("{0}: not a JSON object", where);
    return;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    if (it.key() != "LevelRewards" || !it.value().is_object()) {
      engine::Log::Warning("{0}: unknown component \"{1}\" skipped", where, it.key());
      continue;
    }
    // The result is not needed: Apply has logged the skipped fields, and the partly filled
    // component stays on the object.
    Apply(it.value(), *root.AddComponent<LevelRewards>(), where);
  }
}

}  // namespace game
