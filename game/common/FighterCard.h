#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class FighterStats;

// The texts and images a fighter screen fills for its shown fighter: the five stats and the
// total with the boosts added, and the names, country, style, flag and weight class.
class FighterCard {
 public:
  struct StatTexts {
    engine::Ref<engine::Text> health, stamina, power, defence, speed, total;
  };
  struct IdentityViews {
    engine::Ref<engine::Text> name, surname, country, style;  // each optional
    engine::Ref<engine::Image> flag, weightClass, weightClass2;
  };

  // v + v x permanent / 100 + v x applied / 100, in single precision.
  static float Boosted(float value, float permanent, float applied = 0.0f);
  // Health + Stamina + Power + Defense + Speed, in that order.
  static float Total(const FighterStats& record);
  // The stats with the boosts, each in `format` ("0" whole, "0.0" one decimal); the total
  // always whole. Returns the raised total.
  static float ShowStats(const StatTexts& texts, const FighterStats& record, float permanent, float applied,
                         const char* format);
  // Country code, style (runs Fighting_Style), names as they are, the flag "Flags/<code>" and
  // the weight class "Weights/<class>" (runs Weight_Classes) on both weight-class images.
  static void ShowIdentity(const IdentityViews& views, FighterStats& record);

  static void Show(const engine::Ref<engine::Text>& text, const std::string& value);
  static void ShowSprite(const engine::Ref<engine::Image>& image, const std::string& path);
  static std::string Format(float value, const char* format);
};

}  // namespace game
