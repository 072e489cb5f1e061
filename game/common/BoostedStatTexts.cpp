/*
 * Raises each stat by the percentage, writes it to its label if one is set, and returns the raised
 * sum.
 */
#include "game/common/BoostedStatTexts.h"

#include "engine/data/NumberFormat.h"
#include "engine/ui/Text.h"
#include "game/common/FighterStats.h"

namespace game {

float BoostedStatTexts::Show(const FighterStats& record, float percent) const {
  auto boosted = [percent](float v) { return v + v * percent / 100.0f; };
  auto write = [](const engine::Ref<engine::Text>& label, float value) {
    if (engine::Text* t = label.Get()) t->SetText(engine::NumberFormat::Format(value, "0"));
  };
  write(health, boosted(record.Health));
  write(stamina, boosted(record.Stamina));
  write(power, boosted(record.Power));
  write(defence, boosted(record.Defense));
  write(speed, boosted(record.Speed));
  // The sum is raised unrounded: at 10 percent, five stats of 14 each show 15, but the total shows
  // 77.
  const float raised = boosted(record.Health + record.Stamina + record.Power + record.Defense + record.Speed);
  write(total, raised);
  return raised;
}

}  // namespace game
