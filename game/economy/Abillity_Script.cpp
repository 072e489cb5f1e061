#include "game/economy/Abillity_Script.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/FighterStats.h"

namespace game {

void Abillity_Script::Re_Calc_Bars(engine::Image* Bar_Iamge, float Current_Attribute_Value) {
  if (Bar_Iamge == nullptr) return;
  auto* rect = Bar_Iamge->GetGameObject().GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  const FighterStats* shown = Script_Prefab_Player1.Get();
  const float full = shown != nullptr && shown->Name == "My_LW_Fighter" ? 2000.0f : 4000.0f;
  engine::Vector2 size = rect->SizeDelta();
  size.x = BarStartSize / full * Current_Attribute_Value;
  rect->SetSizeDelta(size);
}

}  // namespace game
