/*
 * Fills a fighter screen's texts and sprites from one record. Each stat passes through Boosted and
 * Format before Show writes it, and every view may be absent, in which case its step does nothing.
 * ShowIdentity takes the record as non-const because it runs two of the record's own methods
 * before reading the strings shown.
 */
#include "game/common/FighterCard.h"

#include "engine/data/NumberFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"
#include "game/common/GameContent.h"

namespace game {

float FighterCard::Boosted(float value, float permanent, float applied) {
  // Both percentages are taken from the unboosted value, so they add up and do not compound: 80
  // with 10 and 5 gives 80 + 8 + 4 = 92.
  return value + value * permanent / 100.0f + value * applied / 100.0f;
}

float FighterCard::Total(const FighterStats& record) {
  return record.Health + record.Stamina + record.Power + record.Defense + record.Speed;
}

std::string FighterCard::Format(float value, const char* format) {
  return engine::NumberFormat::Format(value, format);
}

void FighterCard::Show(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* shown = text.Get()) shown->SetText(value);
}

void FighterCard::ShowSprite(const engine::Ref<engine::Image>& image, const std::string& path) {
  if (engine::Image* shown = image.Get()) shown->SetSprite(GameContent::LoadSprite(path));
}

float FighterCard::ShowStats(const StatTexts& texts, const FighterStats& record, float permanent, float applied,
                             const char* format) {
  auto show = [&](const engine::Ref<engine::Text>& text, float value) {
    Show(text, Format(Boosted(value, permanent, applied), format));
  };
  show(texts.health, record.Health);
  show(texts.stamina, record.Stamina);
  show(texts.power, record.Power);
  show(texts.defence, record.Defense);
  show(texts.speed, record.Speed);
  // Boosts the raw sum, not the printed stats, so the total can differ from what a player adds up:
  // five stats of 10.4 print as 10 each in format "0", yet the total prints 52.
  const float total = Boosted(Total(record), permanent, applied);
  Show(texts.total, Format(total, "0"));
  return total;
}

void FighterCard::ShowIdentity(const IdentityViews& views, FighterStats& record) {
  Show(views.country, record.CountryName);
  record.Fighting_Style();
  Show(views.style, record.FightinStyle_String);
  Show(views.name, record.ShownName);
  Show(views.surname, record.Surname);
  ShowSprite(views.flag, "Flags/" + record.CountryName);
  record.Weight_Classes();
  ShowSprite(views.weightClass, "Weights/" + record.WeightClassString);
  // The second weight-class image copies the first one's sprite.
  if (engine::Image* second = views.weightClass2.Get()) {
    const engine::Image* first = views.weightClass.Get();
    // Without a first image there is no sprite to copy, so the same path is loaded here.
    second->SetSprite(first != nullptr ? first->GetSprite()
                                       : GameContent::LoadSprite("Weights/" + record.WeightClassString));
  }
}

}  // namespace game
