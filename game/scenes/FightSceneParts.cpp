/*
 * Matches the move templates to the attack table and gives a fighter the resulting list. MoveList
 * registers the content, loads the templates once and searches them for each index's attack id;
 * FillMoveList stores the result in the fighter's input script.
 */
#include "game/scenes/FightSceneParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/common/GameContent.h"
#include "game/common/Moves.h"
#include "game/fight/InputScript.h"

namespace game {

std::vector<engine::Ref<Moves>> FightSceneParts::MoveList() {
  GameContent::Register();
  const std::vector<engine::GameObject*> templates = GameContent::LoadAllTemplates("MovesPrefab");
  // Full size from the start, so positions match the table even where a slot stays empty; slot 0
  // is never filled.
  std::vector<engine::Ref<Moves>> list(InputScript::MoveListSize);
  for (std::size_t index = 1; index < list.size(); ++index) {
    const std::int32_t id = InputScript::AttackIdOfMove(index);
    // An id of 0 marks an index without an attack, so it is passed over without a warning.
    if (id == 0) {
      continue;
    }
    for (engine::GameObject* moveTemplate : templates) {
      Moves* move = moveTemplate != nullptr ? moveTemplate->GetComponent<Moves>() : nullptr;
      if (move != nullptr && move->Attack_Int == id) {
        list[index] = move;
        // The first template with the id wins; later duplicates are ignored.
        break;
      }
    }
    if (!list[index]) {
      engine::Log::Warning("MovesPrefab holds no move with attack id {0} (move list index {1}).", id, index);
    }
  }
  return list;
}

void FightSceneParts::FillMoveList(InputScript& input) {
  input.MoveList = MoveList();
}

}  // namespace game
