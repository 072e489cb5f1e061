#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Sprite;
}  // namespace engine

namespace game {

// The lobby panel: the energy squares and the countdown to the next bar, the multiplayer
// fighter's record, the win-streak slots with the belt-fight look at a streak of 10, the belts
// won, and the start button, usable while a bar is left.
class MultiplayerStats : public engine::Component {
 public:
  static constexpr int BeltFightStreak = 10;
  static constexpr float CooldownPollSeconds = 0.25f;
  static constexpr const char* FighterTemplate = "Fighters/My_Multiplayer_Fighter";

  // Button handler: adds bars.
  void GetEnergySlot(int count);
  void CheckSlots();
  void CheckWinStreakSlots();
  // The panel's win rate as a whole number ("67%"), or "-" with no fights.
  static std::string WholePercent(int wins, int losses);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  int fightEnergy = 0;
  std::vector<engine::Ref<engine::GameObject>> energySquares;
  engine::Ref<engine::Text> LoosesText;
  engine::Ref<engine::Text> Wins_Text;
  engine::Ref<engine::Text> TotalFights_Text;
  engine::Ref<engine::Text> Percentage_Text;
  engine::Ref<engine::GameObject> startFightBtn;
  engine::Ref<engine::Text> energyCooldownCounter;
  engine::Ref<engine::GameObject> storePanel;
  engine::Ref<engine::GameObject> trainPanel;
  engine::Ref<engine::GameObject> mpAbilityBorder;
  engine::Ref<engine::Text> mpAbilityBorderText;
  engine::Ref<engine::GameObject> beltIcon;
  engine::Ref<engine::GameObject> beltbiggerIcon;
  engine::Ref<engine::GameObject> beltStreakText;
  int winStreak = 0;
  std::vector<engine::Ref<engine::GameObject>> winStreaks;
  engine::Ref<engine::GameObject> beltFightBG;
  engine::Ref<engine::Text> wonBeltsText;
  std::shared_ptr<engine::Sprite> normalRing;
  std::shared_ptr<engine::Sprite> beltRing;
  int shownCooldownSeconds = -1;
  double nextCooldownCheck = 0.0;

 private:
  int energyListener_ = -1;
};

}  // namespace game
