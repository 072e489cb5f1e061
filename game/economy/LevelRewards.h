#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
struct ResourceFile;
}  // namespace engine

namespace game {

// The reward a player level pays, on a template object under "LevelRewardsPrefabs/". A level
// pays one kind: the first non-zero amount in the order Gold, Silver, boosts, training tickets,
// permanent boosts.
class LevelRewards : public engine::Component {
 public:
  static constexpr const char* Folder = "LevelRewardsPrefabs";

  // Registers the template folder: one JSON record file per reward (docs/content-format.md).
  static void RegisterTemplates();
  // Fills a template from its record file; a bad field is logged and keeps its default.
  // Fills a reward from its JSON form; false when a field was skipped (logged).
  static bool Apply(const nlohmann::json& record, LevelRewards& out, const std::string& where);
  static void BuildFromFile(engine::GameObject& root, const engine::ResourceFile& file);

  std::int32_t level = 0;
  std::int32_t goldAmount = 0;
  std::int32_t silverAmount = 0;
  std::int32_t boostAmount = 0;
  std::int32_t trainingTicketsAmount = 0;
  std::int32_t permanentBoostAmount = 0;
  std::string unlocked;
};

}  // namespace game
