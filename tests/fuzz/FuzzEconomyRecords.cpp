// Any text as a mission record and as a level reward. Oracle: enumerations stay inside their
// enumeration, and a record of the wrong shape changes nothing.
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "game/common/MissionPrefab.h"
#include "game/common/RecordJson.h"
#include "game/economy/LevelRewards.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::Engine engine;
  const nlohmann::json record = nlohmann::json::parse(data, data + size, nullptr, false);
  if (record.is_discarded()) return 0;
  engine::LogCapture quiet;
  game::MissionPrefab mission;
  game::RecordJson::Apply(record, mission, "Missions/Fuzzed.json");
  const auto category = static_cast<int>(mission.category);
  const auto mode = static_cast<int>(mission.gamemode);
  if (category < 0 || category > 4 || mode < 0 || mode > 11) __builtin_trap();
  mission.CatetegoryFunc();
  mission.Game_Modes();
  if (mission.CatergoryString.empty() || mission.GameModeString.empty()) __builtin_trap();
  game::LevelRewards reward;
  const bool clean = game::LevelRewards::Apply(record, reward, "LevelRewardsPrefabs/Fuzzed.json");
  if (!record.is_object() && (clean || reward.level != 0 || reward.goldAmount != 0)) __builtin_trap();
  return 0;
}
