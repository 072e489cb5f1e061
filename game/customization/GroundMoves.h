#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class FighterStats;
class Moves_Custom;

// The move shop's ground panel: the ground moves of one style for the fighter the shop shows,
// each with its level, the Gold price of the next level and its damage from the fighter's
// authored power and speed. It writes nothing; its upgrade and style swipes do nothing.
class GroundMoves : public engine::Component {
 public:
  // Each time the panel opens: the shop's shown fighter and style, and their levels.
  void OnEnable() override;

  void Move_StandUp_Btn_Pressed(std::int32_t n);
  void UpgradeMove() {}
  void SwipeStyleL() {}
  void SwipeStyleR() {}

  engine::Ref<FighterStats> Script_Prefab_Player1;
  std::vector<engine::Ref<engine::GameObject>> All_Moves;
  std::vector<std::shared_ptr<engine::Sprite>> All_Move_Images;
  std::int32_t StyleCounterInt = 0;
  std::vector<engine::Ref<engine::GameObject>> AllStyles;
  std::vector<engine::Ref<engine::Image>> All_Ground_Btns;
  std::vector<std::int32_t> All_Moves_Level_int;
  std::vector<engine::Ref<engine::Text>> All_Moves_LevelText;
  engine::Ref<engine::GameObject> UpgradeBtnGO;
  engine::Ref<engine::GameObject> Max_Upgrade_GO;
  engine::Ref<engine::Text> Base_Damage_Text;
  engine::Ref<engine::Text> Move_Name_Text;
  engine::Ref<engine::Text> GoldPrice_Move;
  std::int32_t Selected_StandupBtn = 0;
  std::int32_t load_Level_Move_Int = 0;
  // The shop whose shown style the panel follows (scene).
  engine::Ref<Moves_Custom> MoveShop;

 private:
  std::vector<engine::GameObject*> GroundList() const;
};

}  // namespace game
