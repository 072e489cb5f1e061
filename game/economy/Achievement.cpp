/*
 * Holds one missions row's data and pushes its progress into the row's widgets. The constructor
 * copies the mission's values and loads the shared icon; ui_this is not a constructor argument, so
 * it has to be set before unlockthis can draw anything.
 */
#include "game/economy/Achievement.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/common/GameContent.h"
#include "game/economy/achievment_select.h"
#include "game/economy/calcprozent.h"

namespace game {

Achievement::Achievement(std::string name, std::int32_t id, std::string desc, std::int32_t counts_,
                         std::int32_t maxCounts_, bool unlocked_, AchievmentType type, std::int32_t colorId,
                         std::string gold_, std::string boost_, std::string abilityPoints)
    : archievmentName(std::move(name)),
      archievmentID(id),
      archievmentDesc(std::move(desc)),
      archievmentIcon(GameContent::LoadSprite(IconPath)),
      counts(counts_),
      maxCounts(maxCounts_),
      unlocked(unlocked_),
      gold(std::move(gold_)),
      boost(std::move(boost_)),
      abillitypoints(std::move(abilityPoints)),
      colorid(colorId),
      archievment_Type(type) {}

std::string Achievement::CountText() const {
  return std::to_string(counts) + "/" + std::to_string(maxCounts);
}

// Stores the percentage before looking for the row, so procent is current even when no widget is
// attached. With counts 3 and maxCounts 4 it becomes 75; a maxCounts of 0 gives 100, which avoids
// a division by zero.
void Achievement::unlockthis() {
  procent = maxCounts != 0 ? static_cast<float>(counts) / static_cast<float>(maxCounts) * 100.0f : 100.0f;
  engine::GameObject* row = ui_this.Get();
  if (row == nullptr) return;
  auto* select = row->GetComponent<achievment_select>();
  if (select == nullptr) return;
  if (engine::GameObject* widget = select->calcthis.Get()) {
    if (auto* progress = widget->GetComponent<calcprozent>()) progress->refresh(procent);
  }
  if (engine::Text* count = select->ui_archievment_counts.Get()) count->SetText(CountText());
  // Nothing here turns the lock back on when counts is below maxCounts.
  if (counts >= maxCounts) {
    if (engine::GameObject* lock = select->ui_archievment_unlock.Get()) lock->SetActive(false);
  }
}

}  // namespace game
