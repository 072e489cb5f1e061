#include "game/common/MoveLevels.h"

#include <algorithm>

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
  // The shop writes 1 to 10; anything else in the file is clamped (a stored 1000 would multiply
  // the move's damage about 150 times, a 0 would skip its factor).
  level = std::clamp(stored.Value(), std::int32_t{1}, std::int32_t{10});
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
