#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

namespace game {

class CareerLadderPlace;

// The menu's earned-points border (points of the last advertisement reward, shown once) and
// the delayed hint of every tenth career stage (shown at most six times in the app's life).
class Hints_AbillityShow : public engine::Component {
 public:
  static constexpr int MaxHintShows = 6;

  static void RegisterMethods(engine::MethodTable& table);

  void Start() override;
  void CheckHints();
  engine::Routine StartDelayHints();

  engine::Ref<engine::GameObject> HintsGO;
  engine::Ref<CareerLadderPlace> careerScript;
  engine::Ref<engine::GameObject> Show_Abillity_earned_Border;
  engine::Ref<engine::Text> Coins_Text;
  engine::Ref<engine::Text> Ability_Text;
};

}  // namespace game
