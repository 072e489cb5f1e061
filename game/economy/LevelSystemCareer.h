#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class MethodTable;
class Text;
}  // namespace engine

namespace game {

class CareerLadderPlace;

// The level gate of the career ladder's cities: a city whose required player level is above
// the player's shows the locked panel with that level.
class LevelSystemCareer : public engine::Component {
 public:
  static void RegisterMethods(engine::MethodTable& table);

  // Shows or hides the locked panel for the ladder's city on screen.
  void CheckUnlockedXP();
  // Moves the ladder back to the career fighter's next stage and its page.
  void ReturnToLastAvailableStage();

  engine::Ref<CareerLadderPlace> CSS;
  engine::Ref<engine::GameObject> lockedPanel;
  engine::Ref<engine::Text> requiredLevel;
  // One required player level per career city.
  std::vector<std::int32_t> stageLevelRequirement;
};

}  // namespace game
