#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/common/ShownRecordScreen.h"

namespace game {

class FighterStats;

// The tale-of-the-tape panel: both fighters' stats before a fight. Labels hold the texts shown.
class FighterInfo : public engine::Component, public ShownRecordScreen {
 public:
  FighterStats* ShownFighterRecord() const override;
  void Start() override;
  void CheckGameMode(const std::string& gameMode);
  // Applies the fighter's save file onto the record of the given fighter object.
  void Load_Saved_PlayerStats_To_GO(engine::GameObject* fighter, const std::string& saveFileName);

  // A player stat as the panel shows it: v + v/100 + v * boosts/100.
  static float ShownPlayerValue(float v, std::int32_t boosts);

  engine::Ref<FighterStats> playerScript;
  engine::Ref<FighterStats> enemyScript;
  std::string playerHealth, playerStamina, playerPower, playerDefence, playerSpeed, playerTotal;
  std::string enemyHealth, enemyStamina, enemyPower, enemyDefence, enemySpeed, enemyTotal;
  std::string player1;
  std::string player2;
  std::int32_t Load_All_Boosts = 0;
};

}  // namespace game
