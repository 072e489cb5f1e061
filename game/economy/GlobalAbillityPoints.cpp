/*
 * Chooses the ability-points wallet from the stored game mode and leaves spending and drawing to
 * the base counter.
 */
#include "game/economy/GlobalAbillityPoints.h"

#include "engine/core/MethodTable.h"
#include "engine/stores/SaveFileStore.h"
#include "game/common/GameModeFile.h"
#include "game/common/Stores.h"

namespace game {

void GlobalAbillityPoints::RegisterMethods(engine::MethodTable& table) {
  table.Add("CalcAbillityPoints", &GlobalAbillityPoints::CalcAbillityPoints);
}

std::optional<std::string> GlobalAbillityPoints::KeyForMode() {
  // Both tests come before the mode is read. No key makes the base counter skip the wallet
  // altogether.
  if (!Stores::Ready() || !Stores::Saves().Exists(GameModeFile::Address)) return std::nullopt;
  return GameModeFile::Read() == "Multiplayer" ? "MultiplayerAbillityPoints" : "AbillityPoints";
}

void GlobalAbillityPoints::CalcAbillityPoints(std::int32_t AbillityPoints_Cost) {
  SpendAndRender(AbillityPoints_Cost);
}

}  // namespace game
