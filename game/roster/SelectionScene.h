#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/common/FighterStats.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The fighter selection and versus screens (the roster builds it).
class SelectionScene : public engine::Component {
 public:
  // The fighter shown on the player's side.
  engine::Ref<FighterStats> Script_Prefab_Player1;
  // The multiplayer versus screen: the opponent's user name, country and flag, and the switch
  // that makes it load "MultiplayerOpponent.txt" as the opponent.
  bool MultiplayerBool = false;
  engine::Ref<engine::Text> Player2SurName, Player2Country;
  engine::Ref<engine::Image> Player2FlagImage;
};

}  // namespace game
