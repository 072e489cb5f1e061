#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

// One row of the missions screen.
class achievment_select : public engine::Component {
 public:
  // The icon's tint by colour id (1 to 5); another id leaves the tint.
  static bool ColorOf(std::int32_t colorId, std::uint8_t& red, std::uint8_t& green, std::uint8_t& blue);

  // Fills the row; the lock object shows exactly when the entry is not unlocked.
  void set_select(std::shared_ptr<engine::Sprite> icon, const std::string& name, const std::string& desc,
                  const std::string& count, bool unlock, std::int32_t colorId, const std::string& gold,
                  const std::string& boost, const std::string& abilityPoints);

  engine::Ref<engine::Image> ui_archievment_icon;
  engine::Ref<engine::Text> ui_archievment_name, ui_archievment_desc, ui_archievment_counts;
  engine::Ref<engine::Text> GoldText, AbilityText, BoostText;
  engine::Ref<engine::GameObject> ui_archievment_unlock;
  engine::Ref<engine::GameObject> calcthis;
};

}  // namespace game
