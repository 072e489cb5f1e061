#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace game {

// Buys the fighter shown on the selection screen's side 1 for the older currency "Coins" and
// records it as owned. No save file is written: the screens and the fight show a fighter owned
// without one with its roster values.
class UnlockFighter : public engine::Component {
 public:
  // Needs Coins >= the fighter's Price: spends, shows the new balance, flashes the sequence,
  // plays the unlock sound, writes the ownership tag and shows the object lists. Too few Coins
  // sounds the refusal on this object and writes nothing.
  void UnlockFighterFunc();
  void Player_UnlockSound();

  engine::Ref<engine::Text> Coins_Text;
  engine::Ref<engine::GameObject> Selection_GO;
  engine::Ref<engine::GameObject> SequenceGO;
  std::shared_ptr<engine::AudioClip> Unlock_Sound;
};

}  // namespace game
