#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class FighterStats;

// Attribute training with ability points. So far only the bars: each stat bar's width follows
// the shown fighter's stat, full at 4000 (2000 for "My_LW_Fighter").
class Abillity_Script : public engine::Component {
 public:
  void Re_Calc_Bars(engine::Image* Bar_Iamge, float Current_Attribute_Value);

  engine::Ref<FighterStats> Script_Prefab_Player1;  // the shown fighter's record
  float BarStartSize = 0.0f;                        // the width of a full bar
  engine::Ref<engine::Image> Defence_Image;
  engine::Ref<engine::Image> SpeedBar_Image;
  engine::Ref<engine::Image> PowerBar_Image;
  engine::Ref<engine::Image> HealthBar_Image;
  engine::Ref<engine::Image> StaminaBar_Image;
};

}  // namespace game
