/*
 * Switches the creation screen between its main and looks pages by swapping one background sprite,
 * with object visibility changed just on the way in.
 */
#include "game/customization/PlayerLooks.h"

#include "engine/core/MethodTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace game {

void PlayerLooks::RegisterMethods(engine::MethodTable& table) {
  table.Add("Start_Looks", &PlayerLooks::Start_Looks);
  table.Add("Back_MainScene", &PlayerLooks::Back_MainScene);
}

void PlayerLooks::Start_Looks() {
  if (MainImage_BG) MainImage_BG->SetSprite(Looks_Sprite);
  // Hiding comes before showing, so an object in both lists ends up active. Unset references are
  // skipped.
  for (auto& object : Hide_ByStart) {
    if (object) object->SetActive(false);
  }
  for (auto& object : Show_ByStart) {
    if (object) object->SetActive(true);
  }
}

void PlayerLooks::Back_MainScene() {
  if (MainImage_BG) MainImage_BG->SetSprite(Main_Customize_Sprite);
}

}  // namespace game
