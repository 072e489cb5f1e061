#include "game/common/MoveLevels.h"

#include "engine/stores/SaveFileStore.h"
#include "game/common/Stores.h"

namespace game {

std::string MoveLevels::FileOf(const std::string& fighterName) {
  return "ALL_MY_MOVES" + fighterName + ".txt";
}

bool MoveLevels::TryGetLevel(const std::string& fighterName, const std::string& moveName, std::int32_t& level) {
  if (!Stores::Ready()) {
    return false;
  }
  const std::string file = FileOf(fighterName);
  if (!Stores::ValidSaveName(file)) {
    return false;
  }
  auto stored = Stores::Saves().LoadInt(Stores::Address(file, moveName));
  if (!stored) {
    return false;
  }
  level = stored.Value();
  return true;
}

std::int32_t MoveLevels::LevelOrOne(const std::string& fighterName, const std::string& moveName) {
  std::int32_t level = 1;
  return TryGetLevel(fighterName, moveName, level) ? level : 1;
}

bool MoveLevels::SetLevel(const std::string& fighterName, const std::string& moveName, std::int32_t level) {
  return static_cast<bool>(Stores::Saves().Save(Stores::Address(FileOf(fighterName), moveName), level));
}

}  // namespace game
