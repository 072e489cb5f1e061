/*
 * Fills one row's widgets from ready-made texts and an icon. set_select takes the tint from
 * ColorOf by colour id, and a widget reference that is empty is skipped while the others are still
 * filled.
 */
#include "game/economy/achievment_select.h"

#include "engine/core/Color32.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

void Set(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

// Ids count from 1 while the rows count from 0, so id 2 reads kRows[1], (255, 243, 83). A false
// return leaves the three outputs untouched, so the caller must test it before using them.
bool achievment_select::ColorOf(std::int32_t colorId, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue) {
  struct Row {
    std::uint8_t r, g, b;
  };
  static constexpr Row kRows[] = {{255, 255, 255}, {255, 243, 83}, {83, 205, 255}, {186, 110, 234}, {234, 195, 110}};
  if (colorId < 1 || colorId > 5) return false;
  const Row& row = kRows[colorId - 1];
  red = row.r;
  green = row.g;
  blue = row.b;
  return true;
}

void achievment_select::set_select(std::shared_ptr<engine::Sprite> icon, const std::string& name,
                                   const std::string& desc, const std::string& count, bool unlock, std::int32_t colorId,
                                   const std::string& gold, const std::string& boost,
                                   const std::string& abilityPoints) {
  if (engine::Image* image = ui_archievment_icon.Get()) {
    image->SetSprite(std::move(icon));
    std::uint8_t r = 0, g = 0, b = 0;
    if (ColorOf(colorId, r, g, b)) {
      // The bytes are scaled to the range 0 to 1: 83 becomes 83 / 255, about 0.325.
      image->SetColor(
          {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f});
    }
  }
  Set(ui_archievment_name, name);
  Set(ui_archievment_desc, desc);
  Set(ui_archievment_counts, count);
  Set(GoldText, gold);
  Set(BoostText, boost);
  Set(AbilityText, abilityPoints);
  if (engine::GameObject* lock = ui_archievment_unlock.Get()) lock->SetActive(!unlock);
}

}  // namespace game
