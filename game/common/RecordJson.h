#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/MissionPrefab.h"

namespace engine {
class Sprite;
}

namespace game {

class FighterStats;
class Moves;
class Fighting_Styles;

// Fills the game's content records from their JSON form (docs/content-format.md).
// A field of the wrong type or an unknown field is logged and skipped; the record keeps
// its value for it, as it does for a fighter's stat outside its range (1 to 4000).
// Each Apply returns false when something was skipped.
class RecordJson {
 public:
  // Resolves "MovesPrefab/..." style references and sprite names of a record.
  struct Resolver {
    std::function<engine::Ref<engine::GameObject>(const std::string& path)> object;
    std::function<std::shared_ptr<engine::Sprite>(const std::string& path)> sprite;
  };

  static bool Apply(const nlohmann::json& record, FighterStats& out, const Resolver& resolver,
                    const std::string& where);
  static bool Apply(const nlohmann::json& record, Moves& out, const std::string& where);
  static bool Apply(const nlohmann::json& record, Fighting_Styles& out, const Resolver& resolver,
                    const std::string& where);
  static bool Apply(const nlohmann::json& record, MissionPrefab& out, const std::string& where);

  // A record of another game folder, read by the same rules from a table of its fields.
  using FieldRef =
      std::variant<bool*, std::int32_t*, float*, std::string*, MissionPrefab::Catetegory*, MissionPrefab::GameMode*>;
  struct NamedField {
    const char* name;
    FieldRef field;
  };
  static bool Apply(const nlohmann::json& record, const std::vector<NamedField>& fields, const std::string& typeName,
                    const std::string& where);

  // The FighterStats field names in declaration order (115 names).
  static const std::vector<std::string>& FighterStatsFieldNames();
};

}  // namespace game
