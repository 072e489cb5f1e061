#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The round scoring: 10-9 per round into five slots per fighter, added to the decision's
// totals.
class RoundPoints : public engine::Component {
 public:
  static constexpr int kSlots = 5;

  void CalcRoundText3(bool Player1WinTheRoundBool, std::int32_t KOPlayer1, std::int32_t KOPlayer2);

  std::array<engine::Ref<engine::Text>, kSlots> RoundsTextPlayer1;
  std::array<engine::Ref<engine::Text>, kSlots> RoundsTextPlayer2;
  std::int32_t RoundCounter = 0;
  engine::Ref<engine::GameObject> ScoreBoardGO;
  std::int32_t ExtraMinuesPlayer1 = 0;
  std::int32_t ExtraMinuesPlayer2 = 0;
};

}  // namespace game
